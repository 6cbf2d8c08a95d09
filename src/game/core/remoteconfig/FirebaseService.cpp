/*
 * Turns the answer, the failure or the silence of a remote-config fetch into one ready flag.
 * `Init` starts the fetch with `Fetched` as its callback, `Update` watches the clock meanwhile,
 * and `Fetched` passes successful values on to `Sync`. The fetcher is shared by all instances and
 * must be set before `Init`, which looks for it once.
 */
#include "game/core/remoteconfig/FirebaseService.h"

#include "engine/base/Log.h"
#include "game/core/ConfigFinder.h"
#include "game/core/Service.h"
#include "game/core/remoteconfig/FirebaseSyncedScriptableObject.h"

namespace Vorlan {

VORLAN_COMPONENT(FirebaseService);

namespace {

// A function-local static is built on first use, so the fetcher can be set whatever the order in
// which other statics are initialised.
FirebaseService::Fetcher& CurrentFetcher() {
    static FirebaseService::Fetcher fetcher;
    return fetcher;
}

} // namespace

void FirebaseService::SetFetcher(Fetcher fetcher) { CurrentFetcher() = std::move(fetcher); }

void FirebaseService::Describe(Fields& fields) { fields("timeout", _timeout); }

void FirebaseService::OnCreate() { Service<FirebaseService>::Register(this); }

void FirebaseService::OnDestroy() { Service<FirebaseService>::Unregister(this, true); }

void FirebaseService::Init() {
    // Without the service layer there is no remote config to ask, and nothing to wait for.
    if (!CurrentFetcher()) {
        Log::Error("[Firebase Service] Could not resolve all Firebase dependencies: {}",
                   "Unavailable");
        _isReady = true;
        return;
    }
    Log::Info("[Firebase Service] Fetching data...");
    // Set before the call, because a fetcher may answer at once: set afterwards, this would undo
    // the false that `Fetched` had just written.
    _fetching = true;
    _fetchStarted = Time::Now();
    CurrentFetcher()(cCacheExpirationSeconds, {this, &FirebaseService::Fetched});
}

void FirebaseService::Update() {
    // With a timeout of 4, a wait of 3.9 s returns here and one of 4 s goes on. After a timeout
    // `_fetching` is still true, so the `_isReady` test is what keeps the error from being logged
    // on every update.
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
    // The first switch logs how the request ended, this one acts on it. A throttled fetch
    // therefore logs twice, and a cancelled one has nothing left to do.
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
    // Reached for every outcome, so no failure can hold up start-up. It comes after `Sync`, so
    // when the answer is in time, the new values are in place before anyone sees ready.
    _isReady = true;
}

void FirebaseService::Sync(const std::map<std::string, std::string>& values) {
    const ConfigFinder* finder = ConfigFinder::Instance();
    FirebaseSyncedScriptableObject* config =
        finder ? finder->MonetizationConfig<FirebaseSyncedScriptableObject>() : nullptr;
    if (!config)
        return;
    // A new set for each pass; a kept one would report every name as a duplicate the second time.
    std::set<std::string> fieldsToCheck;
    config->SyncWithFirebase(fieldsToCheck, values);
}

} // namespace Vorlan
