/*
 * Adds the outfit's model and preview camera to the shared catalog fields, and inherits the import
 * unchanged.
 */
#include "game/economy/CatalogCharacterConfig.h"

#include "game/world/camera/CameraConfig.h"

namespace Vorlan {

VORLAN_CONFIG(CatalogCharacterConfig);

void CatalogCharacterConfig::Describe(Fields& fields) {
    CatalogBaseConfig::Describe(fields);
    fields("Prefab", Prefab);
    fields("PreviewCameraConfig", PreviewCameraConfig);
}

} // namespace Vorlan
