/*
 * Gives the scene this volume's graphics settings while the game camera is inside the object's
 * box, and the map's own settings once it is not. The test runs anew each late update. `_applied`
 * records that this volume has changed the look, so a restore happens once per visit, on leaving
 * or on being disabled, whichever comes first.
 */
#include "game/world/camera/CameraVisualsVolume.h"

#include "game/core/Service.h"
#include "game/device/GraphicsConfig.h"
#include "game/device/GraphicsController.h"
#include "game/world/GameController.h"

#include <cmath>

namespace Vorlan {

VORLAN_COMPONENT(CameraVisualsVolume);

void CameraVisualsVolume::Describe(Fields& fields) { fields("volumeConfig", _volumeConfig); }

bool CameraVisualsVolume::IsMainCameraInsideVolume() const {
    const Ref<GameController> game = Service<GameController>::Get();
    if (!game || !game->IsGameInProgress() || !game->CameraObject())
        return false;
    // In the object's own space the box reaches 0.5 each way, so scale and rotation are already
    // allowed for: with an x scale of 10, a camera 4 units along that axis gives 0.4 and is
    // inside, while 6 units gives 0.6 and is outside.
    const Vector3 local = Object().InverseTransformPoint(game->CameraObject()->Position());
    return std::abs(local.x) <= 0.5f && std::abs(local.y) <= 0.5f && std::abs(local.z) <= 0.5f;
}

void CameraVisualsVolume::LateUpdate() {
    const Ref<GraphicsController> graphics = Service<GraphicsController>::Get();
    if (!graphics || !_volumeConfig)
        return;
    // The test also fails once the game is no longer in progress, so the map's look returns then
    // even if the camera has not moved.
    if (IsMainCameraInsideVolume()) {
        const Ref<GameController> game = Service<GameController>::Get();
        graphics->UpdateGraphicsSettings(_volumeConfig, false, game->CameraObject().Get());
        _applied = true;
    } else if (_applied) {
        Restore();
    }
}

void CameraVisualsVolume::OnDisable() {
    if (_applied)
        Restore();
}

void CameraVisualsVolume::Restore() {
    _applied = false;
    const Ref<GraphicsController> graphics = Service<GraphicsController>::Get();
    const Ref<GameController> game = Service<GameController>::Get();
    if (graphics)
        graphics->UpdateGraphicsSettings(graphics->GetVisualsConfigForMap(), true,
                                         game ? game->CameraObject().Get() : nullptr);
}

} // namespace Vorlan
