#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Json.h"
#include "engine/base/Ref.h"

#include <deque>
#include <string>

namespace Vorlan::Http {
class Client;
}

namespace Vorlan::Aws {

/// Puts records into a Kinesis stream with credentials that Cognito hands an unauthenticated
/// identity. Requests are signed with SigV4. Records wait in a bounded queue while there are no
/// credentials; the oldest are dropped when it is full. Keys never reach the log.
class KinesisClient : public Tracked {
public:
    struct Settings {
        std::string cognitoEndpoint; ///< "https://cognito-identity.<region>.amazonaws.com"
        std::string kinesisEndpoint; ///< "https://kinesis.<region>.amazonaws.com"
        std::string region;
        std::string identityPoolId;
        std::string streamName;
        double timeoutSeconds = 15;
        size_t maxQueued = 200;
    };

    KinesisClient(Http::Client& http, Settings settings);

    /// Sends one record (its JSON text, base64 in the request). `onDone` gets whether it went in.
    void PutRecord(const Json& record, const std::string& partitionKey,
                   Callback<bool> onDone = nullptr);
    size_t Queued() const { return _queue.size(); }
    /// The sequence number of the last record that went in, for the caller's log.
    const std::string& LastSequenceNumber() const { return _lastSequenceNumber; }
    const std::string& IdentityId() const { return _identityId; }

private:
    struct Pending {
        std::string data;
        std::string partitionKey;
        Callback<bool> onDone;
    };

    void Pump();
    void FetchIdentity();
    void FetchCredentials();
    void Put(Pending pending);
    void Fail(const std::string& why);

    Http::Client& _http;
    Settings _settings;
    std::deque<Pending> _queue;
    bool _fetching = false;
    std::string _identityId;
    std::string _accessKey, _secretKey, _sessionToken;
    std::string _lastSequenceNumber;
    double _expiresAt = 0; ///< Unix seconds.
};

} // namespace Vorlan::Aws
