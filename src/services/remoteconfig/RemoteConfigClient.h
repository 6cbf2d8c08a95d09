#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

#include <map>
#include <string>

namespace Vorlan::Http {
class Client;
}

namespace Vorlan::RemoteConfig {

/// What a fetch found. Only `Update` carries entries; `NoChange` means keep the last ones.
struct FetchResult {
    enum class State { Failed, Update, NoChange, NoTemplate, EmptyConfig };
    State state = State::Failed;
    std::map<std::string, std::string> entries;
};

/// Fetches the remote-config template for this install, sending the last ETag so that an
/// unchanged template costs nothing. The API key goes only to the config endpoint.
class Client : public Tracked {
public:
    struct Settings {
        std::string endpoint; ///< "https://firebaseremoteconfig.googleapis.com"
        std::string project, apiKey, appId;
        double timeoutSeconds = 15;
    };

    Client(Http::Client& http, Settings settings);

    /// `appInstanceId` is the install's 22-character id.
    void Fetch(const std::string& appInstanceId, const std::string& appVersion,
               const std::string& languageCode, Callback<const FetchResult&> onDone);

private:
    Http::Client& _http;
    Settings _settings;
    std::string _etag;
};

} // namespace Vorlan::RemoteConfig
