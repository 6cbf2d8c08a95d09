#include "game/device/SceneLook.h"

#include "game/device/GraphicsConfig.h"

namespace Vorlan::SceneLook {
namespace {
int quality = 2;
}

int Quality() { return quality; }

void SetQuality(int level) { quality = level; }

void ApplyFogAndAmbient(const GraphicsConfig&) {}

void ApplyToCamera(const GraphicsConfig&, SceneObject&) {}

} // namespace Vorlan::SceneLook
