/*
 * Collects events in `_waiting` and sends them to Mixpanel in batches. `TrackEvent` adds an event
 * and calls `Flush`, which does nothing while a request is under way; the answer calls `Flush`
 * again, so the events gathered meanwhile leave together.
 */
#include "game/analytics/AnalyticsPlatformMixpanel.h"

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "services/ServiceHub.h"
#include "services/analytics/MixpanelClient.h"

namespace Vorlan::Analytics {

VORLAN_COMPONENT(AnalyticsPlatformMixpanel);

namespace {
/// Events that wait while a request is on its way; Mixpanel takes up to 2000 in one.
constexpr size_t cMaxWaiting = 500;
} // namespace

// The number 5 becomes "5", while a text keeps its form without added quotes.
std::string PropertyText(const Json& value) {
    return value.IsString() ? value.AsString() : value.Dump();
}

// Adds to what is registered: keys from earlier calls stay unless named again, and null changes
// nothing.
void AnalyticsPlatformMixpanel::SetSuperProperties(const Json& properties) {
    if (!properties.IsObject())
        return;
    for (const Json::Member& member : properties.Members())
        _registered.Set(member.key, PropertyText(member.value));
}

Json AnalyticsPlatformMixpanel::BuildEvent(const std::string& eventName,
                                           const Json& properties) const {
    // The time, in milliseconds, is taken now, so waiting in the queue does not shift it.
    // Registered properties and then the event's own are set on top, and replace a field of the
    // same name.
    Json wire = {{"distinct_id", AnalyticsDeviceId()},
                 {"time", Clock::UtcNow().SinceEpoch().microseconds / 1000}};
    MergeProperties(wire, _registered);
    if (properties.IsObject())
        for (const Json::Member& member : properties.Members())
            wire.Set(member.key, PropertyText(member.value));
    return {{"event", eventName}, {"properties", std::move(wire)}};
}

void AnalyticsPlatformMixpanel::TrackEvent(const std::string& eventName, const Json& properties) {
    if (_waiting.size() >= cMaxWaiting) {
        Log::Error("Error tracking event '{}' in mixpanel: too many events wait",
                   _waiting.front()["event"].AsString());
        _waiting.erase(_waiting.begin());
    }
    _waiting.push_back(BuildEvent(eventName, properties));
    Flush();
}

void AnalyticsPlatformMixpanel::Flush() {
    if (_sending || _waiting.empty() || !ServiceHub::Exists())
        return;
    _sending = true;
    // Counted before `std::exchange` empties `_waiting`, for the log line. A failed batch is not
    // put back.
    const size_t count = _waiting.size();
    ServiceHub::Get().Mixpanel().Track(std::exchange(_waiting, {}),
                                       {this, [this, count](bool sent) {
                                            _sending = false;
                                            if (!sent)
                                                Log::Error("Error tracking {} events in mixpanel",
                                                           count);
                                            Flush();
                                        }});
}

} // namespace Vorlan::Analytics
