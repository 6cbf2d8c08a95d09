#pragma once

#include "engine/base/Callback.h"
#include "engine/base/DateTime.h"
#include "engine/base/Ref.h"

#include <map>
#include <optional>
#include <string>

namespace Vorlan::Http {
class Client;
}

namespace Vorlan::RemoteConfig {

/// What a fetch found. `Update`, `NoChange` and `Cached` carry the entries in force: the new
/// ones, or the last ones kept.
struct FetchResult {
    enum class State { Failed, Update, NoChange, NoTemplate, EmptyConfig, Cached, Throttled };
    State state = State::Failed;
    std::map<std::string, std::string> entries;
    DateTime fetchTime;      ///< When the entries were fetched.
    DateTime throttledUntil; ///< `Throttled`: no fetch is sent before then.
};

/// Fetches the remote-config template for this install, sending the last ETag so that an
/// unchanged template costs nothing. The last entries are kept in a file, so that a fetch
/// within the cache time answers from them without asking, and a service that asks us to slow
/// down is not asked again until it said. The API key goes only to the config endpoint.
class Client : public Tracked {
public:
    struct Settings {
        std::string endpoint; ///< "https://firebaseremoteconfig.googleapis.com"
        std::string project, apiKey, appId;
        double timeoutSeconds = 15;
        std::string cacheFile; ///< Where the last entries are kept; none keeps them in memory.
    };

    Client(Http::Client& http, Settings settings);

    /// `appInstanceId` is the install's 22-character id. Entries fetched less than
    /// `cacheExpirationSeconds` ago answer at once, without a request.
    void Fetch(const std::string& appInstanceId, const std::string& appVersion,
               const std::string& languageCode, Callback<const FetchResult&> onDone,
               double cacheExpirationSeconds = 0);

private:
    struct Cache {
        std::string etag;
        std::map<std::string, std::string> entries;
        std::optional<DateTime> fetchTime;
        std::optional<DateTime> throttledUntil;
    };

    void LoadCache();
    void SaveCache() const;
    FetchResult Answer(const std::string& body, int status, std::string_view etag,
                       std::string_view retryAfter);

    Http::Client& _http;
    Settings _settings;
    Cache _cache;
    bool _cacheLoaded = false;
};

} // namespace Vorlan::RemoteConfig
