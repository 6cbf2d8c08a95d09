/*
 * Passes each call on to the platforms in `_platforms`, in list order and before it returns,
 * skipping empty entries. `OnCreate` first hands them the config; the tracking calls that follow
 * do not depend on that having worked.
 */
#include "game/analytics/Analytics.h"

#include "engine/base/Log.h"
#include "game/analytics/AnalyticsConfig.h"
#include "game/analytics/AnalyticsPlatform.h"

namespace Vorlan::Analytics {

VORLAN_COMPONENT(Analytics);

void Analytics::Describe(Fields& fields) {
    fields("analyticsConfig", _analyticsConfig);
    fields("platforms", _platforms);
}

void Analytics::OnCreate() {
    // Without a config no platform gets its `Init`, yet events still reach them, so a platform has
    // to cope with a null `_analyticsConfig`.
    AnalyticsConfig* config = _analyticsConfig.Get();
    if (!config) {
        Log::Error("Cant find Analytics Config, analytics not initiating.");
        return;
    }
    for (const Ref<AnalyticsPlatform>& platform : _platforms)
        if (platform)
            platform->Init(config);
}

void Analytics::TrackEvent(const std::string& name, const Json& properties) {
    // Null properties are logged as the word "null", to tell them from an empty object.
    Log::Filtered("AnalyticsEvent", "AnalyticsEvent: name = '{}', properties = {}", name,
                  properties.IsNull() ? std::string("null") : properties.DumpIndented());
    for (const Ref<AnalyticsPlatform>& platform : _platforms)
        if (platform)
            platform->TrackEvent(name, properties);
}

void Analytics::SetSuperProperties(const Json& properties) {
    for (const Ref<AnalyticsPlatform>& platform : _platforms)
        if (platform)
            platform->SetSuperProperties(properties);
}

void Analytics::SetNickname(const std::string& userID) {
    for (const Ref<AnalyticsPlatform>& platform : _platforms)
        if (platform)
            platform->SetNickname(userID);
}

} // namespace Vorlan::Analytics
