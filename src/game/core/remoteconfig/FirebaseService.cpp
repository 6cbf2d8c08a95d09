#include "game/core/remoteconfig/FirebaseService.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Localization.h"
#include "game/core/AppVersion.h"
#include "game/core/ConfigFinder.h"
#include "game/core/Service.h"
#include "game/core/remoteconfig/FirebaseSyncedScriptableObject.h"
#include "services/ServiceHub.h"
#include "services/remoteconfig/RemoteConfigClient.h"

namespace Vorlan {

VORLAN_COMPONENT(FirebaseService);

namespace {

constexpr std::string_view cInstanceIdKey = "remoteconfig_instance_id";
constexpr std::string_view cCacheKey = "remoteconfig_values";

/// The install's own 22-character id, made once.
std::string InstanceId() {
    std::string id = Preferences::GetString(cInstanceIdKey);
    if (id.size() == 22)
        return id;
    static constexpr std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    id.clear();
    for (int i = 0; i < 22; ++i)
        id += alphabet[size_t(Random::Range(0, int(alphabet.size())))];
    Preferences::SetString(cInstanceIdKey, id);
    return id;
}

/// The values of the last fetch that brought any, which an unchanged template keeps.
std::map<std::string, std::string> CachedValues() {
    std::map<std::string, std::string> values;
    try {
        if (const std::string cached = Preferences::GetString(cCacheKey); !cached.empty())
            ReadJson(values, Json::Parse(cached));
    } catch (const JsonError& error) {
        Log::Error("[Firebase Service] The cached values do not read: {}", error.what());
    }
    return values;
}

/// Asks the service layer's remote-config client; without one the fetch fails at once.
void FetchFromService(Callback<RemoteConfigFetch> done) {
    if (!ServiceHub::Exists()) {
        done(RemoteConfigFetch());
        return;
    }
    const std::string language = Localization::Exists() ? Localization::CurrentLanguage() : "en";
    ServiceHub::Get().RemoteConfig().Fetch(
        InstanceId(), std::string(AppVersion()), language,
        {&ServiceHub::Get(), [done](const RemoteConfig::FetchResult& result) {
             using State = RemoteConfig::FetchResult::State;
             RemoteConfigFetch fetch;
             fetch.fetchTime = Clock::UtcNow();
             fetch.outcome = result.state == State::Failed ? RemoteConfigFetch::Outcome::Failure
                                                           : RemoteConfigFetch::Outcome::Success;
             if (result.state == State::Update) {
                 Preferences::SetString(cCacheKey, ToJson(result.entries).Dump());
                 fetch.values = result.entries;
             } else if (result.state == State::NoChange) {
                 fetch.values = CachedValues();
             }
             done(std::move(fetch));
         }});
}

FirebaseService::Fetcher& CurrentFetcher() {
    static FirebaseService::Fetcher fetcher = &FetchFromService;
    return fetcher;
}

} // namespace

void FirebaseService::SetFetcher(Fetcher fetcher) {
    CurrentFetcher() = fetcher ? std::move(fetcher) : &FetchFromService;
}

void FirebaseService::Describe(Fields& fields) { fields("timeout", _timeout); }

void FirebaseService::OnCreate() { Service<FirebaseService>::Register(this); }

void FirebaseService::OnDestroy() { Service<FirebaseService>::Unregister(this, true); }

void FirebaseService::Init() {
    Log::Info("[Firebase Service] Fetching data...");
    _fetching = true;
    _fetchStarted = Time::Now();
    CurrentFetcher()({this, &FirebaseService::Fetched});
}

void FirebaseService::Update() {
    if (!_fetching || _isReady || Time::Since(_fetchStarted) < _timeout)
        return;
    // The fetch goes on, and its values still land when it answers; start-up stops waiting.
    Log::Error("[Firebase Service] Fetch did not answer in {} s, going on with the app defaults",
               _timeout);
    _isReady = true;
}

void FirebaseService::Fetched(RemoteConfigFetch fetch) {
    _fetching = false;
    using Outcome = RemoteConfigFetch::Outcome;
    switch (fetch.outcome) {
    case Outcome::Success: Log::Info("[Firebase Service] Fetch completed successfully!"); break;
    case Outcome::Cancelled: Log::Info("[Firebase Service] Fetch cancelled."); break;
    default: Log::Error("[Firebase Service] Fetch encountered an error."); break;
    }
    switch (fetch.outcome) {
    case Outcome::Success:
        Log::Info("[Firebase Service] Remote data loaded and ready (last fetch time {}).",
                  fetch.fetchTime.ToString());
        Sync(fetch.values);
        break;
    case Outcome::Throttled:
        Log::Error("[Firebase Service] Fetch throttled until {}", fetch.throttledUntil.ToString());
        break;
    case Outcome::Failure:
        Log::Error("[Firebase Service] Fetch failed for unknown reason, probably offline");
        break;
    case Outcome::Pending: Log::Error("[Firebase Service] Latest Fetch call still pending."); break;
    case Outcome::Cancelled: break;
    }
    _isReady = true;
}

void FirebaseService::Sync(const std::map<std::string, std::string>& values) {
    const ConfigFinder* finder = ConfigFinder::Instance();
    FirebaseSyncedScriptableObject* config =
        finder ? finder->MonetizationConfig<FirebaseSyncedScriptableObject>() : nullptr;
    if (!config)
        return;
    std::set<std::string> fieldsToCheck;
    config->SyncWithFirebase(fieldsToCheck, values);
}

} // namespace Vorlan
