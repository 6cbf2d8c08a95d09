/*
 * Queues records and sends them to Kinesis once Cognito has given temporary credentials.
 * `PutRecord` queues and calls `Pump`, which either empties the queue through `Put` or starts a
 * fetch: `FetchIdentity` leads to `FetchCredentials`, whose answer calls `Pump` again. `_fetching`
 * keeps that chain to one request at a time, and an empty `_accessKey` means that there are no
 * usable credentials. A failure in the chain ends in `Fail`, which empties the queue, and a later
 * `PutRecord` starts the chain again.
 */
#include "services/aws/KinesisClient.h"

#include "services/http/HttpClient.h"

#include "shared/Messaging/SharedMessagingUtils.h"

#include "engine/base/Log.h"

#include <ctime>
#include <optional>

namespace Vorlan::Aws {
namespace {

/// Credentials are renewed this long before they run out.
constexpr double renewSeconds = 60;

// Both services take every operation as a POST to the root path and tell them apart by the
// X-Amz-Target header. The request is unsigned as it leaves here, which is what the two Cognito
// calls need; `Put` adds the signing fields.
Http::Request AwsRequest(const std::string& endpoint, const std::string& target, const Json& body,
                         double timeout) {
    Http::Request request{.method = "POST", .url = endpoint + "/"};
    request.headers = {{"Content-Type", "application/x-amz-json-1.1"}, {"X-Amz-Target", target}};
    request.body = body.Dump();
    request.timeoutSeconds = timeout;
    // Records go out for the analysts: the game never waits for their answers.
    request.inBackground = true;
    return request;
}

/// Longer answers are cut short in the log.
constexpr size_t maxLoggedAnswer = 4096;

/// A copy of an answer with its credentials taken out, so that it may be logged.
Json WithoutCredentials(Json answer) {
    // `answer` is a copy, so the caller's reply keeps the credentials that `FetchCredentials`
    // reads from it.
    if (answer.IsObject() && answer.Has("Credentials"))
        answer.Set("Credentials", "(hidden)");
    return answer;
}

/// The reply's JSON, or none for a failure. Every answer is logged without its credentials; of a
/// failure only the error's type goes to the log, never the body.
std::optional<Json> ReadReply(const Http::Response& response, std::string_view what) {
    // A success whose body is not JSON falls through to the failure path below, so a returned
    // value always means a good status and a parsed body.
    if (response.Succeeded()) {
        try {
            Json reply = Json::Parse(response.body);
            Log::Filtered("Network", "[Kinesis] {} answered {}: {}", what, response.status,
                          WithoutCredentials(reply).Dump().substr(0, maxLoggedAnswer));
            return reply;
        } catch (const JsonError&) {
        }
    }
    // The transport's error stands unless the body names an AWS error in "__type", which tells
    // more. A body that is not JSON just leaves the first one in place.
    std::string type = response.error;
    try {
        const Json error = Json::Parse(response.body);
        if (error["__type"].IsString())
            type = error["__type"].AsString();
    } catch (const JsonError&) {
    }
    Log::Error("[Kinesis] {} failed: {} {}", what, response.status, type);
    return std::nullopt;
}

} // namespace

KinesisClient::KinesisClient(Http::Client& http, Settings settings)
    : _http(http), _settings(std::move(settings)) {}

void KinesisClient::PutRecord(const Json& record, const std::string& partitionKey,
                              Callback<bool> onDone) {
    // With the default limit of 200, the 201st waiting record pushes out the oldest, whose caller
    // hears false at once.
    if (_queue.size() >= _settings.maxQueued) {
        _queue.front().onDone(false);
        _queue.pop_front();
    }
    // Kinesis takes partition keys of up to 256 characters, so a key of 300 bytes goes out as its
    // first 256. The record is encoded now, so later changes to the caller's JSON don't reach it.
    _queue.push_back(
        {ClientServerShared::Messaging::SharedMessagingUtils::EncodeMessage(record.Dump()),
         partitionKey.substr(0, 256), std::move(onDone)});
    Pump();
}

void KinesisClient::Pump() {
    // The answer to the running fetch calls `Pump` or `Fail`, so records queued meanwhile are
    // dealt with then.
    if (_fetching)
        return;
    // Credentials that expire at 10000 count as stale once the clock passes 9940, which leaves a
    // request time to arrive before they lapse.
    if (_accessKey.empty() || double(std::time(nullptr)) > _expiresAt - renewSeconds) {
        _accessKey.clear();
        // The identity is kept once known, so a renewal asks only for new credentials and the
        // player's device stays the same identity for the life of this client.
        _identityId.empty() ? FetchIdentity() : FetchCredentials();
        return;
    }
    while (!_queue.empty()) {
        Pending pending = std::move(_queue.front());
        _queue.pop_front();
        Put(std::move(pending));
    }
}

void KinesisClient::FetchIdentity() {
    _fetching = true;
    _http.Send(AwsRequest(_settings.cognitoEndpoint, "AWSCognitoIdentityService.GetId",
                          {{"IdentityPoolId", _settings.identityPoolId}}, _settings.timeoutSeconds),
               {this, [this](const Http::Response& response) {
                    // Cleared before anything else, so that `Fail`'s callbacks may queue new
                    // records and start another fetch; `FetchCredentials` sets it again.
                    _fetching = false;
                    const std::optional<Json> reply = ReadReply(response, "GetId");
                    if (!reply || !(*reply)["IdentityId"].IsString())
                        return Fail("no identity");
                    _identityId = (*reply)["IdentityId"].AsString();
                    FetchCredentials();
                }});
}

void KinesisClient::FetchCredentials() {
    _fetching = true;
    _http.Send(
        AwsRequest(_settings.cognitoEndpoint, "AWSCognitoIdentityService.GetCredentialsForIdentity",
                   {{"IdentityId", _identityId}}, _settings.timeoutSeconds),
        {this, [this](const Http::Response& response) {
             _fetching = false;
             const std::optional<Json> reply = ReadReply(response, "GetCredentialsForIdentity");
             const Json& credentials = reply ? (*reply)["Credentials"] : Json();
             if (!credentials["AccessKeyId"].IsString() || !credentials["SecretKey"].IsString() ||
                 !credentials["SessionToken"].IsString())
                 return Fail("no credentials");
             _accessKey = credentials["AccessKeyId"].AsString();
             _secretKey = credentials["SecretKey"].AsString();
             _sessionToken = credentials["SessionToken"].AsString();
             // Cognito gives the expiry in Unix seconds. Without a number there, an hour from now
             // is assumed.
             _expiresAt = credentials["Expiration"].IsNumber()
                              ? credentials["Expiration"].AsDouble()
                              : double(std::time(nullptr)) + 3600;
             Pump();
         }});
}

// Sends one record without waiting for those before it, so several may be under way together. The
// record has already left the queue: a failure is reported through `onDone`, and sending it again
// is up to the caller.
void KinesisClient::Put(Pending pending) {
    Http::Request request = AwsRequest(_settings.kinesisEndpoint, "Kinesis_20131202.PutRecord",
                                       {{"StreamName", _settings.streamName},
                                        {"Data", pending.data},
                                        {"PartitionKey", pending.partitionKey}},
                                       _settings.timeoutSeconds);
    request.headers.emplace_back("X-Amz-Security-Token", _sessionToken);
    // A SigV4 signature covers the region and the service name, so the region here has to be the
    // one the endpoint belongs to.
    request.awsScope = _settings.region + ":kinesis";
    request.awsAccessKey = _accessKey;
    request.awsSecretKey = _secretKey;
    _http.Send(std::move(request),
               {this, [this, onDone = pending.onDone](const Http::Response& response) {
                    const std::optional<Json> reply = ReadReply(response, "PutRecord");
                    const bool sent = reply.has_value();
                    if (sent && (*reply)["SequenceNumber"].IsString())
                        _lastSequenceNumber = (*reply)["SequenceNumber"].AsString();
                    // The service may reject credentials before `_expiresAt` says so, for instance
                    // when this machine's clock is slow. Clearing the key makes the next `Pump`
                    // fetch new ones. The body is searched because `ReadReply` returns nothing for
                    // a failure.
                    if (!sent && response.Answered() && response.status == 400 &&
                        response.body.find("ExpiredToken") != std::string::npos)
                        _accessKey.clear();
                    onDone(sent);
                }});
}

/// Without credentials the queued records cannot go; they are dropped rather than kept.
void KinesisClient::Fail(const std::string& why) {
    Log::Filtered("Network", "[Kinesis] Dropping {} records: {}", _queue.size(), why);
    // The queue is emptied before the callbacks run, so a record that one of them puts in lands in
    // the fresh queue and is not dropped with these. The `clear` is there because a moved-from
    // deque has no guaranteed content.
    std::deque<Pending> dropped = std::move(_queue);
    _queue.clear();
    for (Pending& pending : dropped)
        pending.onDone(false);
}

} // namespace Vorlan::Aws
