#include "game/analytics/AnalyticsPlatformMixpanel.h"

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "services/ServiceHub.h"
#include "services/analytics/MixpanelClient.h"

namespace Vorlan::Analytics {

VORLAN_COMPONENT(AnalyticsPlatformMixpanel);

std::string PropertyText(const Json& value) {
    return value.IsString() ? value.AsString() : value.Dump();
}

void AnalyticsPlatformMixpanel::SetSuperProperties(const Json& properties) {
    if (!properties.IsObject())
        return;
    for (const Json::Member& member : properties.Members())
        _registered.Set(member.key, PropertyText(member.value));
}

Json AnalyticsPlatformMixpanel::BuildEvent(const std::string& eventName,
                                           const Json& properties) const {
    Json wire = {{"distinct_id", AnalyticsDeviceId()},
                 {"time", Clock::UtcNow().SinceEpoch().microseconds / 1000}};
    MergeProperties(wire, _registered);
    if (properties.IsObject())
        for (const Json::Member& member : properties.Members())
            wire.Set(member.key, PropertyText(member.value));
    return {{"event", eventName}, {"properties", std::move(wire)}};
}

void AnalyticsPlatformMixpanel::TrackEvent(const std::string& eventName, const Json& properties) {
    if (!ServiceHub::Exists())
        return;
    std::vector<Json> events;
    events.push_back(BuildEvent(eventName, properties));
    ServiceHub::Get().Mixpanel().Track(std::move(events),
                                       {this, [eventName](bool sent) {
                                            if (!sent)
                                                Log::Error("Error tracking event '{}' "
                                                           "in mixpanel",
                                                           eventName);
                                        }});
}

} // namespace Vorlan::Analytics
