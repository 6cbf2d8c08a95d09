/*
 * Gives the audio listener, and this object with it, the camera's pose on each late update. The
 * camera is looked up until one is found and then kept.
 */
#include "game/device/AudioListenerObject.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "game/core/Service.h"
#include "game/world/GameController.h"

namespace Vorlan {

VORLAN_COMPONENT(AudioListenerObject);

void AudioListenerObject::Describe(Fields& fields) { fields("mainCamera", _mainCamera); }

void AudioListenerObject::LateUpdate() {
    // The camera lives in the main scene, beside which this scene loads.
    if (!_mainCamera)
        if (const Ref<GameController> game = Service<GameController>::Get())
            _mainCamera = game->CameraObject();
    if (!_mainCamera) {
        // `exchange` returns the old flag while setting it, so the error is logged once, though
        // the lookup is tried again on later updates.
        if (!std::exchange(_reported, true))
            Log::Error("No Main Camera passed in as reference on AudioListenerObject script in "
                       "Main Scene");
        return;
    }
    Object().SetPose(_mainCamera->Position(), _mainCamera->Rotation());
    Audio::SetListener(_mainCamera->Position(), _mainCamera->Rotation());
}

} // namespace Vorlan
