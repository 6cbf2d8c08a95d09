#include "engine/render/CameraShake.h"

#include "engine/render/Camera.h"
#include "engine/render/EnabledList.h"

namespace Vorlan {

VORLAN_COMPONENT(CameraShake);

namespace {
/// Smooth noise in -1..1: a few sines at unrelated rates, so that it never visibly repeats.
float Wobble(double t, float seed) {
    return float(std::sin(t * 1.0 + seed) * 0.5 + std::sin(t * 2.31 + seed * 1.7) * 0.3 +
                 std::sin(t * 4.57 + seed * 2.9) * 0.2);
}
} // namespace

void CameraShake::Describe(Fields& fields) {
    fields("amplitude", amplitude);
    fields("rotation", rotation);
    fields("frequency", frequency);
}

void CameraShake::OnEnable() { JoinEnabled(this); }

void CameraShake::Shake(float strength, float duration) {
    // A new shake never weakens one that is still strong.
    const float left = IsShaking() ? _strength * (1 - Time::Since(_start) / _duration) : 0;
    _strength = std::max(strength, left);
    _duration = std::max(duration, 0.01f);
    _start = Time::Now();
}

void CameraShake::ShakeAll(float strength, float duration) {
    // A camera that content gave no shake of its own gets one with the usual tuning.
    for (Camera* camera : Camera::AllEnabled())
        if (!camera->Get<CameraShake>())
            camera->Object().Add<CameraShake>();
    for (CameraShake* shake : EnabledList<CameraShake>())
        shake->Shake(strength, duration);
}

bool CameraShake::IsShaking() const { return _start >= 0 && Time::Since(_start) < _duration; }

void CameraShake::OnDisable() {
    LeaveEnabled(this);
    _start = -1;
    if (const Ref<Camera> camera = Get<Camera>()) {
        camera->renderOffset = {};
        camera->renderTurn = {};
    }
}

void CameraShake::LateUpdate() {
    const Ref<Camera> camera = Get<Camera>();
    if (!camera)
        return;
    if (!IsShaking()) {
        camera->renderOffset = {};
        camera->renderTurn = {};
        return;
    }
    const float left = 1 - Time::Since(_start) / _duration;
    const float fade = _strength * left * left;
    const double t = Time::Now() * frequency;
    const Vector3 local{Wobble(t, 0.3f), Wobble(t, 5.1f), 0};
    camera->renderOffset = Object().Rotation() * local * (amplitude * fade);
    camera->renderTurn = Quaternion::Euler(
        Vector3(Wobble(t, 9.7f), Wobble(t, 2.2f), Wobble(t, 7.3f) * 0.5f) * (rotation * fade));
}

} // namespace Vorlan
