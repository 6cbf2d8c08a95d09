/*
 * Answers a fetch from the kept entries, from a running wait or by a POST, tried in that order.
 * `Fetch` first has `LoadCache` fill `_cache` from disk, and `Answer` turns the reply into a
 * result while updating that same `_cache`. `SaveCache` writes it out after a 429 or a recognised
 * state, so entries and wait outlast a restart when a cache file is set. A failed or unreadable
 * reply leaves `_cache` as it was.
 */
#include "services/remoteconfig/RemoteConfigClient.h"

#include "services/http/HttpClient.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <algorithm>

namespace Vorlan::RemoteConfig {
namespace {

/// How long a service that asks us to slow down is left alone when it does not say.
constexpr double cThrottleSeconds = 60;
/// The longest that we leave the service alone, whatever it asks.
constexpr double cLongestThrottleSeconds = 12 * 3600;

} // namespace

Client::Client(Http::Client& http, Settings settings)
    : _http(http), _settings(std::move(settings)) {}

// Does its work at most once per client: the flag is set before the file is looked for, so a
// missing or broken file is not tried again, and a later fetch cannot overwrite newer entries in
// memory with older ones from disk.
void Client::LoadCache() {
    if (std::exchange(_cacheLoaded, true) || _settings.cacheFile.empty())
        return;
    const std::optional<std::string> text = Files::Read(_settings.cacheFile);
    if (!text)
        return;
    try {
        const Json cache = Json::Parse(*text);
        // Filled aside and moved into `_cache` only at the end, so a `JsonError` halfway cannot
        // leave an ETag there without the entries it belongs to.
        Cache read;
        if (cache["etag"].IsString())
            read.etag = cache["etag"].AsString();
        for (const Json::Member& entry : cache["entries"].Members())
            if (entry.value.IsString())
                read.entries[entry.key] = entry.value.AsString();
        if (cache["fetchTime"].IsString())
            read.fetchTime = DateTime::Parse(cache["fetchTime"].AsString());
        if (cache["throttledUntil"].IsString())
            read.throttledUntil = DateTime::Parse(cache["throttledUntil"].AsString());
        // No answer of the service holds us back that long: the file is not the one we wrote.
        if (read.throttledUntil &&
            *read.throttledUntil > Clock::UtcNow() + TimeSpan::Seconds(cLongestThrottleSeconds)) {
            Log::Error("[RemoteConfig] The kept wait until {} is too long, fetching anew",
                       read.throttledUntil->ToString());
            read.throttledUntil.reset();
        }
        _cache = std::move(read);
    } catch (const JsonError& error) {
        Log::Error("[RemoteConfig] The kept entries are not read, fetching anew: {}", error.what());
    }
}

// The times are written only when set, and as text, the one form in which `LoadCache` accepts
// them. A failed write is just logged; the entries in memory stay in use.
void Client::SaveCache() const {
    if (_settings.cacheFile.empty())
        return;
    Json entries = Json::Object();
    for (const auto& [key, value] : _cache.entries)
        entries.Set(key, value);
    Json cache = {{"etag", _cache.etag}, {"entries", entries}};
    if (_cache.fetchTime)
        cache.Set("fetchTime", _cache.fetchTime->ToString());
    if (_cache.throttledUntil)
        cache.Set("throttledUntil", _cache.throttledUntil->ToString());
    if (!Files::Write(_settings.cacheFile, cache.DumpIndented() + "\n"))
        Log::Error("[RemoteConfig] The entries could not be kept in {}", _settings.cacheFile);
}

void Client::Fetch(const std::string& appInstanceId, const std::string& appVersion,
                   const std::string& languageCode, Callback<const FetchResult&> onDone,
                   double cacheExpirationSeconds) {
    LoadCache();
    const DateTime now = Clock::UtcNow();
    // With 3600 seconds, entries fetched at 12:00 answer until just before 13:00; with the default
    // of 0 this branch is never taken. A fetch time ahead of the clock, as after the clock was set
    // back, does not count as fresh: its negative age would otherwise pass the comparison.
    if (_cache.fetchTime && now >= *_cache.fetchTime &&
        now - *_cache.fetchTime < TimeSpan::Seconds(cacheExpirationSeconds)) {
        return onDone({.state = FetchResult::State::Cached,
                       .entries = _cache.entries,
                       .fetchTime = *_cache.fetchTime});
    }
    // Comes after the cache check, so entries that are still fresh are given out even during a
    // wait. As there, `onDone` runs before `Fetch` returns.
    if (_cache.throttledUntil && now < *_cache.throttledUntil)
        return onDone(
            {.state = FetchResult::State::Throttled, .throttledUntil = *_cache.throttledUntil});
    Http::Request request{.method = "POST",
                          .url = _settings.endpoint + "/v1/projects/" +
                                 Http::Escape(_settings.project) + "/namespaces/firebase:fetch"};
    request.headers = {{"Content-Type", "application/json"}, {"X-Goog-Api-Key", _settings.apiKey}};
    if (!_cache.etag.empty())
        request.headers.emplace_back("If-None-Match", _cache.etag);
    request.body = Json{{"appId", _settings.appId},
                        {"appInstanceId", appInstanceId},
                        {"appVersion", appVersion},
                        {"languageCode", languageCode},
                        {"packageName", "com.vorlan.bakery"}}
                       .Dump();
    request.timeoutSeconds = _settings.timeoutSeconds;
    _http.Send(std::move(request),
               {this, [this, onDone](const Http::Response& response) {
                    // A 429 is no error here, since `Answer` turns it into a wait.
                    if (!response.Succeeded() && response.status != 429)
                        Log::Error("[RemoteConfig] The fetch failed: {} {}", response.status,
                                   response.error);
                    // An unsuccessful response hands on an empty body, so that an error page is
                    // not parsed as a reply.
                    onDone(Answer(response.Succeeded() ? response.body : "", response.status,
                                  response.Header("ETag"), response.Header("Retry-After")));
                }});
}

FetchResult Client::Answer(const std::string& body, int status, std::string_view etag,
                           std::string_view retryAfter) {
    const DateTime now = Clock::UtcNow();
    FetchResult result;
    if (status == 429) {
        // "120" waits 120 seconds, "0" is raised to 1, "100000" is cut to 43200, and a header that
        // gives no number counts as 60.
        const double wait = std::clamp(Strings::ParseDouble(retryAfter).value_or(cThrottleSeconds),
                                       1.0, cLongestThrottleSeconds);
        _cache.throttledUntil = now + TimeSpan::Seconds(wait);
        SaveCache();
        result.state = FetchResult::State::Throttled;
        result.throttledUntil = *_cache.throttledUntil;
        return result;
    }
    Json reply;
    try {
        if (!body.empty())
            reply = Json::Parse(body);
    } catch (const JsonError& error) {
        Log::Error("[RemoteConfig] The answer is not read: {}", error.what());
        return result;
    }
    const std::string state = reply["state"].IsString() ? reply["state"].AsString() : "";
    if (state == "UPDATE" && reply["entries"].IsObject()) {
        result.state = FetchResult::State::Update;
        // Emptied first, so that keys no longer in the template disappear instead of lingering
        // beside the new ones.
        _cache.entries.clear();
        for (const Json::Member& entry : reply["entries"].Members())
            if (entry.value.IsString())
                _cache.entries[entry.key] = entry.value.AsString();
        _cache.etag = std::string(etag);
    } else if (state == "NO_CHANGE") {
        // Entries and ETag stay, but the fetch time below still moves to now, so the cache time
        // starts over.
        result.state = FetchResult::State::NoChange;
    } else if (state == "NO_TEMPLATE" || state == "EMPTY_CONFIG") {
        result.state = state == "NO_TEMPLATE" ? FetchResult::State::NoTemplate
                                              : FetchResult::State::EmptyConfig;
        // The ETag goes together with the entries, so the next request carries no `If-None-Match`
        // for a template that is no longer kept.
        _cache.entries.clear();
        _cache.etag.clear();
    } else {
        if (status >= 200 && status < 300)
            Log::Error("[RemoteConfig] The answer has no state that we know: {}", state);
        // Leaves before the fetch time is touched, so a failure does not make old entries look
        // fresh.
        return result;
    }
    _cache.fetchTime = now;
    _cache.throttledUntil.reset();
    SaveCache();
    result.entries = _cache.entries;
    result.fetchTime = now;
    return result;
}

} // namespace Vorlan::RemoteConfig
