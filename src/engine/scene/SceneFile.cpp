/*
 * Ties `SceneFile` to the `scenes` folder and the `.json` extension.
 */
#include "engine/scene/SceneFile.h"

namespace Vorlan {

VORLAN_ASSET(SceneFile, "scenes", ".json");

} // namespace Vorlan
