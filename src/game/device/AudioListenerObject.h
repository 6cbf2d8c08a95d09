#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

/// Keeps the ears of the game at the main camera, so that sounds in the world fade with distance
/// from what the player sees.
class AudioListenerObject : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;

    Ref<SceneObject> _mainCamera;
    bool _reported = false;
};

} // namespace Vorlan
