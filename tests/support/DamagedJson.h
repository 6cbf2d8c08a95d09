#pragma once

#include "support/JsonTree.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace Vorlan::Testing {

/// Values of every kind, and numbers that no field can hold.
inline std::vector<Json> WrongValues() {
    return {Json(),         Json(true),
            Json(-1),       Json(1e300),
            Json(-1e300),   Json(int64_t(1) << 40),
            Json(""),       Json("x"),
            Json::Array(),  Json::Array({1, "a"}),
            Json::Object(), Json{{"a", 1}}};
}

/// Calls `visit` with a copy of `json` in which one value, somewhere down its tree, is replaced
/// by each of the wrong values in turn.
inline void EachDamagedValue(const Json& json, const std::function<void(const Json&)>& visit) {
    Json copy = json;
    auto damage = [&](Json& value) {
        const Json kept = value;
        for (const Json& wrong : WrongValues()) {
            value = wrong;
            visit(copy);
        }
        value = kept;
        return false;
    };
    VisitTree(copy, damage);
}

/// Each start of the text, cut at a few dozen places.
inline std::vector<std::string> Truncations(const std::string& text) {
    std::vector<std::string> cuts;
    const size_t step = std::max<size_t>(1, text.size() / 40);
    for (size_t length = 0; length < text.size(); length += step)
        cuts.push_back(text.substr(0, length));
    return cuts;
}

} // namespace Vorlan::Testing
