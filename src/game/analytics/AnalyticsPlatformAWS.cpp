/*
 * Turns each event into a JSON record and puts it into a Kinesis stream, one request at a time.
 * `TrackEvent` builds the record, `PutRecord` queues it in `_waiting`, and `SendNext` takes the
 * front one whenever `_sending` is false. The answer to a request starts the next, so the queue
 * drains by itself once it is moving.
 */
#include "game/analytics/AnalyticsPlatformAWS.h"

#include "engine/base/Log.h"
#include "game/analytics/AnalyticsConfig.h"
#include "services/ServiceHub.h"
#include "services/aws/KinesisClient.h"

namespace Vorlan::Analytics {

VORLAN_COMPONENT(AnalyticsPlatformAWS);

namespace {
/// Every record goes to one partition: the stream's order is the game's order.
constexpr const char* cPartitionKey = "partitionKey";
/// Records that wait while one is on its way; beyond this many the oldest is dropped, so that a
/// stream that hangs costs no memory.
constexpr size_t cMaxWaiting = 200;
} // namespace

// Constructor and destructor are defined here because the header merely declares `KinesisClient`,
// and the `unique_ptr` needs the full type to delete it.
AnalyticsPlatformAWS::AnalyticsPlatformAWS() = default;
AnalyticsPlatformAWS::~AnalyticsPlatformAWS() = default;

void AnalyticsPlatformAWS::Describe(Fields& fields) {
    fields("identityPoolId", _identityPoolId);
    fields("cognitoIdentityRegion", _cognitoIdentityRegion);
    fields("kinesisRegion", _kinesisRegion);
    fields("streamName", _streamName);
    fields("trackingProperties", _trackingProperties);
}

void AnalyticsPlatformAWS::Init(AnalyticsConfig* analyticsConfig) {
    AnalyticsPlatform::Init(analyticsConfig);
}

// Later merges win: if the tracking, super and event properties all set one key, the event's value
// stays.
Json AnalyticsPlatformAWS::BuildRecord(const std::string& eventName, const Json& properties) const {
    Json merged = Json::Object();
    // Null properties leave "Properties" an empty object without the tracking and super
    // properties; an empty object passed in does receive them.
    if (!properties.IsNull()) {
        MergeProperties(merged, _trackingProperties);
        MergeProperties(merged, _superProperties);
        MergeProperties(merged, properties);
    }
    return {{"Event Name", eventName},
            {"Game ID", _analyticsConfig ? _analyticsConfig->GameID : 0},
            {"Device ID", AnalyticsDeviceId()},
            {"Nickname", AnalyticsDeviceName()},
            {"Properties", std::move(merged)}};
}

void AnalyticsPlatformAWS::TrackEvent(const std::string& eventName, const Json& properties) {
    PutRecord(eventName, BuildRecord(eventName, properties));
}

// Creates the client at first use, with the settings of that moment, and keeps it. While there is
// no hub it returns null and tries again at the next call.
Aws::KinesisClient* AnalyticsPlatformAWS::Client() {
    if (!_kinesisClient && ServiceHub::Exists()) {
        ServiceHub& hub = ServiceHub::Get();
        const ServiceSettings& settings = hub.Settings();
        _kinesisClient = std::make_unique<Aws::KinesisClient>(
            hub.Http(),
            Aws::KinesisClient::Settings{.cognitoEndpoint = settings.cognito.endpoint,
                                         .kinesisEndpoint = settings.kinesis.endpoint,
                                         .region = _kinesisRegion,
                                         .identityPoolId = _identityPoolId.empty()
                                                               ? settings.cognito.identityPoolId
                                                               : _identityPoolId,
                                         .streamName = _streamName,
                                         .timeoutSeconds = settings.timeoutSeconds});
    }
    return _kinesisClient.get();
}

void AnalyticsPlatformAWS::PutRecord(const std::string& eventName, const Json& record) {
    // Makes room before adding, so `_waiting` holds at most 200 records. The one being sent is not
    // among them, so `Pending` can reach 201.
    if (_waiting.size() >= cMaxWaiting) {
        Log::Error("Error when sending event '{}' to aws kinesis", _waiting.front().first);
        _waiting.pop_front();
    }
    _waiting.emplace_back(eventName, record);
    SendNext();
}

void AnalyticsPlatformAWS::SendNext() {
    Aws::KinesisClient* client = Client();
    // Without a client the records stay queued until a later `PutRecord` comes here again.
    if (_sending || _waiting.empty() || !client)
        return;
    _sending = true;
    // Moved into locals before `pop_front` destroys the queue's element.
    auto [eventName, record] = std::move(_waiting.front());
    _waiting.pop_front();
    client->PutRecord(record, cPartitionKey,
                      {this, [this, eventName](bool sent) {
                           // Must be cleared before `SendNext` below, which would otherwise return
                           // at once and stall the queue. A record that failed is logged and not
                           // sent again.
                           _sending = false;
                           if (!sent)
                               Log::Error("Error when sending event '{}' to aws kinesis",
                                          eventName);
                           else
                               Log::Info("Successfully send event '{}' to kinesis with sequence "
                                         "number {}",
                                         eventName, _kinesisClient->LastSequenceNumber());
                           SendNext();
                       }});
}

size_t AnalyticsPlatformAWS::Pending() const { return _waiting.size() + (_sending ? 1 : 0); }

} // namespace Vorlan::Analytics
