/*
 * Keeps named integer counters in the preferences, where the counter "hires" is stored under
 * "vs-hires".
 */
#include "game/analytics/AnalyticsValueStore.h"

#include "engine/platform/Preferences.h"

namespace Vorlan::Analytics {

VORLAN_COMPONENT(AnalyticsValueStore);

int AnalyticsValueStore::GetValue(const std::string& key) const {
    return Preferences::GetInt(GetKey(key), 0);
}

void AnalyticsValueStore::SetValue(const std::string& key, int value) {
    Preferences::SetInt(GetKey(key), value);
}

// Reads, adds one and writes back, so an unset counter becomes 1.
void AnalyticsValueStore::IncrementValue(const std::string& key) {
    SetValue(key, GetValue(key) + 1);
}

} // namespace Vorlan::Analytics
