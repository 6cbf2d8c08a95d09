#pragma once

#include "game/analytics/AnalyticsPlatform.h"

namespace Vorlan::Analytics {

/// Tracks events in Mixpanel, every property value as text. Super properties ride along with
/// every later event, as Mixpanel's own libraries register them.
class AnalyticsPlatformMixpanel : public AnalyticsPlatform {
public:
    void SetNickname(const std::string&) override {}
    void TrackEvent(const std::string& eventName, const Json& properties) override;
    void SetSuperProperties(const Json& properties) override;

    /// The event as it goes on the wire, before the client adds the project token.
    Json BuildEvent(const std::string& eventName, const Json& properties) const;

private:
    Json _registered = Json::Object();
};

/// A property value as Mixpanel gets it here: texts as they are, anything else as its JSON.
std::string PropertyText(const Json& value);

} // namespace Vorlan::Analytics
