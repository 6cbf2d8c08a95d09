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
} // namespace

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

Json AnalyticsPlatformAWS::BuildRecord(const std::string& eventName, const Json& properties) const {
    Json merged = Json::Object();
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
    Aws::KinesisClient* client = Client();
    if (!client) {
        Log::Error("Error when sending event '{}' to aws kinesis", eventName);
        return;
    }
    ++_inFlight;
    client->PutRecord(record, cPartitionKey,
                      {this, [this, eventName](bool sent) {
                           --_inFlight;
                           if (!sent)
                               Log::Error("Error when sending event '{}' "
                                          "to aws kinesis",
                                          eventName);
                           else
                               Log::Info("Successfully send event '{}' to "
                                         "kinesis with sequence number {}",
                                         eventName, _kinesisClient->LastSequenceNumber());
                       }});
}

size_t AnalyticsPlatformAWS::Pending() const { return _inFlight; }

} // namespace Vorlan::Analytics
