/*
 * Helpers shared by the analytics platforms: merging property objects and naming the device.
 */
#include "game/analytics/AnalyticsPlatform.h"

#include "engine/Engine.h"
#include "services/device/DeviceIdentity.h"

#include <algorithm>

namespace Vorlan::Analytics {

void MergeProperties(Json& target, const Json& source, bool stripSpaces) {
    if (!source.IsObject())
        return;
    for (const Json::Member& member : source.Members()) {
        std::string key = member.key;
        // "Level Name" becomes "LevelName"; keys that differ just in spaces fall together, and the
        // later value stays.
        if (stripSpaces)
            std::erase(key, ' ');
        target.Set(key, member.value);
    }
}

// Empty while no engine exists, as the data directory comes from it.
std::string AnalyticsDeviceId() {
    return Engine::Exists() ? DeviceIdentity::UniqueId(Engine::DataDirectory()) : std::string();
}

std::string AnalyticsDeviceName() { return DeviceIdentity::DeviceName(); }

} // namespace Vorlan::Analytics
