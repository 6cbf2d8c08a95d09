#pragma once

#include <string>
#include <vector>

namespace Vorlan {
class Fields;

/// Where each outside service is reached and what the game calls itself there. An endpoint of
/// "embedded" means the backend inside the game; `ServiceHub` puts its address in.
struct ServiceSettings {
    struct PlayFab {
        void Describe(Fields& fields);
        std::string endpoint, titleId;
    };
    struct PubNub {
        void Describe(Fields& fields);
        std::string endpoint, publishKey, subscribeKey;
    };
    struct Cognito {
        void Describe(Fields& fields);
        std::string endpoint, identityPoolId;
    };
    struct Kinesis {
        void Describe(Fields& fields);
        std::string endpoint, region, streamName;
    };
    struct Mixpanel {
        void Describe(Fields& fields);
        std::string endpoint, token;
    };
    struct RemoteConfig {
        void Describe(Fields& fields);
        std::string endpoint, project, apiKey, appId;
    };
    struct FacebookGraph {
        void Describe(Fields& fields);
        std::string endpoint, version;
    };
    struct Connectivity {
        void Describe(Fields& fields);
        std::string url, expectedBody;
    };

    void Describe(Fields& fields);

    /// Reads "config/services.json" of the content, then the file of that name in the data
    /// directory over it, member by member. A file that does not read is logged and skipped.
    static ServiceSettings Load(const std::string& contentDirectory,
                                const std::string& dataDirectory);
    /// Puts `address` (such as "http://127.0.0.1:4000") where an endpoint says "embedded".
    void ResolveEmbedded(const std::string& address);
    /// Whether any endpoint says "embedded".
    bool UsesEmbedded() const;

    double timeoutSeconds = 15;
    /// Answers from this machine come in step with the frames, as the embedded backend's always
    /// do, so that scripted runs against a backend on loopback play the same each time.
    bool waitForLocalAnswers = false;
    PlayFab playFab;
    PubNub pubNub;
    Cognito cognito;
    Kinesis kinesis;
    Mixpanel mixpanel;
    RemoteConfig remoteConfig;
    FacebookGraph facebookGraph;
    Connectivity connectivity;

private:
    std::vector<std::string*> Endpoints();
};

} // namespace Vorlan
