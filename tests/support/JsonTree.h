#pragma once

#include "engine/base/Json.h"

namespace Vorlan::Testing {

/// Calls `visit` on each value of the tree below `json`, parents before their children. A visit
/// that returns true has replaced the value, whose old children are then left alone.
template <class Visit> void VisitTree(Json& json, Visit& visit) {
    if (json.IsObject()) {
        for (Json::Member& member : json.Members())
            if (!visit(member.value))
                VisitTree(member.value, visit);
    } else if (json.IsArray()) {
        for (Json& item : json.Items())
            if (!visit(item))
                VisitTree(item, visit);
    }
}

} // namespace Vorlan::Testing
