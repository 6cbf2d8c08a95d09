/*
 * Finds the one scene object that a script means by a full path or the tail of one, and otherwise
 * explains why the name does not settle on a single object.
 */
#include "ObjectNames.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <fmt/core.h>

namespace Vorlan::Playtest {
namespace {

// A tail counts only from a path separator on: "Play" names "Canvas/Play" but not
// "Canvas/FastPlay".
bool Names(const std::string& path, std::string_view name) {
    return path.size() >= name.size() && path.ends_with(name) &&
           (path.size() == name.size() || path[path.size() - name.size() - 1] == '/');
}

} // namespace

SceneObject* FindObject(std::string_view name, std::string& why) {
    std::vector<SceneObject*> active, inactive;
    for (SceneObject* object : Scenes::AllObjects())
        if (Names(object->Path(), name))
            (object->IsActive() ? active : inactive).push_back(object);
    if (active.size() == 1)
        return active[0];
    if (active.empty() && inactive.size() == 1)
        return inactive[0];
    // Reached with no match or several. Inactive objects are listed only when no active one
    // matches, and four paths at most keep the message short.
    const std::vector<SceneObject*>& matches = active.empty() ? inactive : active;
    if (matches.empty()) {
        why = fmt::format("no object is named \"{}\"", name);
        return nullptr;
    }
    std::string paths;
    for (size_t i = 0; i < matches.size() && i < 4; ++i)
        paths += fmt::format("{}\"{}\"", i ? ", " : "", matches[i]->Path());
    why = fmt::format("{} objects are named \"{}\": {}{}; name one by more of its path",
                      matches.size(), name, paths, matches.size() > 4 ? ", ..." : "");
    return nullptr;
}

} // namespace Vorlan::Playtest
