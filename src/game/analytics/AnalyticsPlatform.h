#pragma once

#include "engine/base/Json.h"
#include "engine/scene/Component.h"

#include <string>

namespace Vorlan {
class AnalyticsConfig;
}

namespace Vorlan::Analytics {

/// One place that analytics events go to. The hub hands every event to each platform in its
/// list. Properties are a JSON object; a null stands for an event that has no properties at all,
/// which some platforms send differently from an empty map.
class AnalyticsPlatform : public Component {
public:
    virtual void Init(AnalyticsConfig* analyticsConfig) { _analyticsConfig = analyticsConfig; }
    virtual void SetNickname(const std::string& userID) = 0;
    virtual void TrackEvent(const std::string& eventName, const Json& properties) = 0;
    virtual void SetSuperProperties(const Json& properties) = 0;

protected:
    /// Null until `Init`, or when the game has no analytics config.
    AnalyticsConfig* _analyticsConfig = nullptr;
};

/// Copies the members of `source` into `target`, a later key replacing an earlier one. A null
/// source adds nothing. `stripSpaces` removes every space from the keys.
void MergeProperties(Json& target, const Json& source, bool stripSpaces = false);

/// Who this device is to the analytics platforms: its lasting random id and a generic name.
std::string AnalyticsDeviceId();
std::string AnalyticsDeviceName();

} // namespace Vorlan::Analytics
