#pragma once

#include "game/analytics/AnalyticsPlatform.h"

#include <deque>
#include <memory>

namespace Vorlan::Aws {
class KinesisClient;
}

namespace Vorlan::Analytics {

/// Puts one JSON record for each event into a Kinesis stream, with the credentials that Cognito
/// gives an unauthenticated identity. Where the two services are reached comes from the service
/// settings; the pool, the regions and the stream are this component's. Records go one at a
/// time, so that the stream holds them in the order of the game.
class AnalyticsPlatformAWS : public AnalyticsPlatform {
public:
    AnalyticsPlatformAWS();
    ~AnalyticsPlatformAWS() override;

    void Describe(Fields& fields) override;

    void Init(AnalyticsConfig* analyticsConfig) override;
    void SetNickname(const std::string&) override {}
    void TrackEvent(const std::string& eventName, const Json& properties) override;
    void SetSuperProperties(const Json& properties) override { _superProperties = properties; }

    /// The record of one event, as it goes into the stream.
    Json BuildRecord(const std::string& eventName, const Json& properties) const;
    void PutRecord(const std::string& eventName, const Json& record);

    /// Records sent and not yet answered, or waiting for credentials.
    size_t Pending() const;

private:
    Aws::KinesisClient* Client();
    void SendNext();

    /// Empty takes the pool of the service settings.
    std::string _identityPoolId;
    std::string _cognitoIdentityRegion = "us-west-2";
    std::string _kinesisRegion = "us-west-2";
    std::string _streamName = "GameEvents";
    Json _trackingProperties = Json::Object();
    Json _superProperties = Json::Object();
    std::unique_ptr<Aws::KinesisClient> _kinesisClient;
    std::deque<std::pair<std::string, Json>> _waiting;
    bool _sending = false;
};

} // namespace Vorlan::Analytics
