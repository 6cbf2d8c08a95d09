#pragma once

#include "game/analytics/AnalyticsPlatform.h"

#include <vector>

namespace Vorlan::Analytics {

/// Tracks events in Mixpanel, every property value as text. Super properties ride along with
/// every later event, as Mixpanel's own libraries register them. One request is on its way at a
/// time, carrying every event that waited for it; while Mixpanel does not answer, at most a few
/// hundred events wait, and the oldest are dropped.
class AnalyticsPlatformMixpanel : public AnalyticsPlatform {
public:
    void SetNickname(const std::string&) override {}
    void TrackEvent(const std::string& eventName, const Json& properties) override;
    void SetSuperProperties(const Json& properties) override;

    /// The event as it goes on the wire, before the client adds the project token.
    Json BuildEvent(const std::string& eventName, const Json& properties) const;

    size_t Waiting() const { return _waiting.size(); }

private:
    void Flush();

    Json _registered = Json::Object();
    std::vector<Json> _waiting;
    bool _sending = false;
};

/// A property value as Mixpanel gets it here: texts as they are, anything else as its JSON.
std::string PropertyText(const Json& value);

} // namespace Vorlan::Analytics
