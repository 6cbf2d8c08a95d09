#pragma once

#include <string>
#include <string_view>

namespace Vorlan {
class SceneObject;
}

namespace Vorlan::Playtest {

/// The object that a script names by its path ("UIGameMenu/Canvas/Play") or by any tail of it
/// that no other object shares ("Canvas/Play", "Play"). Active objects win over inactive ones of
/// the same name. Null, with `why` set, when there is none or more than one.
SceneObject* FindObject(std::string_view name, std::string& why);

} // namespace Vorlan::Playtest
