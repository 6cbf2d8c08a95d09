#pragma once

#include "engine/scene/Component.h"

namespace Vorlan::Analytics {

/// Integer counters kept in the preferences, for analytics that need a running count.
class AnalyticsValueStore : public Component {
public:
    /// 0 when the counter was never set.
    int GetValue(const std::string& key) const;
    void SetValue(const std::string& key, int value);
    void IncrementValue(const std::string& key);
    /// The preferences key of a counter.
    static std::string GetKey(const std::string& key) { return "vs-" + key; }
};

} // namespace Vorlan::Analytics
