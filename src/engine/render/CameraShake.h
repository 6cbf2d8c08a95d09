#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

/// Shakes the picture of the camera on its object, without moving the object, so that the game
/// never sees it. The shake follows smooth noise of game time and fades out.
class CameraShake : public Component {
public:
    void Describe(Fields& fields) override;

    float amplitude = 0.25f; ///< Metres at the start of a shake with strength 1.
    float rotation = 1.5f;   ///< Degrees at the start of a shake with strength 1.
    float frequency = 18;    ///< Wobbles a second.

    void Shake(float strength = 1, float duration = 0.4f);
    /// Every enabled camera in the loaded scenes, giving those without one a shake.
    static void ShakeAll(float strength = 1, float duration = 0.4f);
    bool IsShaking() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    double _start = -1;
    float _strength = 0;
    float _duration = 0;
};

} // namespace Vorlan
