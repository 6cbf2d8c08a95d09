#pragma once

#include "engine/base/Json.h"
#include "engine/scene/Component.h"
#include "game/analytics/AnalyticsConfig.h"

#include <vector>

namespace Vorlan::Analytics {

class AnalyticsPlatform;

/// Sends each analytics event to every platform in its list, in list order. `AnalyticsService`
/// names the events; this is where they fan out.
class Analytics : public Component {
public:
    void Describe(Fields& fields) override;

    /// `properties` is an object, or null for an event without any.
    void TrackEvent(const std::string& name, const Json& properties);
    void SetSuperProperties(const Json& properties);
    void SetNickname(const std::string& userID);

private:
    void OnCreate() override;

    Asset<AnalyticsConfig> _analyticsConfig;
    std::vector<Ref<AnalyticsPlatform>> _platforms;
};

} // namespace Vorlan::Analytics
