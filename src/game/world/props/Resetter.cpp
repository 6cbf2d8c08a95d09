/*
 * Three small helpers for props: one puts its object back where it began on a game reset, one
 * gives its body a random kick when enabled, and one shrinks its object away after a delay and
 * returns it to the pool. The last works through the object's active state: the routine only
 * switches the object off, and the disable handler does the returning.
 */
#include "game/world/props/Resetter.h"

#include "engine/base/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Tween.h"
#include "game/core/Service.h"
#include "game/world/GameController.h"

namespace Vorlan {

VORLAN_COMPONENT(Resetter);
VORLAN_COMPONENT(RandomForce);
VORLAN_COMPONENT(RePooler);

void Resetter::Describe(Fields& fields) { fields("rigidbody", _rigidbody); }

void Resetter::OnCreate() {
    _gameController = Service<GameController>::Get();
    // The pose at creation is the one that every reset goes back to, wherever the object has been
    // moved since.
    _initalPosition = Object().Position();
    _initalRotation = Object().Rotation().EulerAngles();
    if (!_rigidbody)
        _rigidbody = Get<Rigidbody>();
}

void Resetter::OnEnable() {
    if (_gameController)
        _gameController->OnResetGame.Subscribe(this, &Resetter::OnReset);
}

void Resetter::OnDisable() {
    if (_gameController)
        _gameController->OnResetGame.Unsubscribe(this);
}

void Resetter::OnReset() {
    Object().SetPose(_initalPosition, Quaternion::Euler(_initalRotation));
    if (!_rigidbody)
        return;
    // The body is moved along with the object and its motion cleared, so that it does not carry on
    // from the old place or with the old speed.
    _rigidbody->MovePosition(_initalPosition);
    _rigidbody->MoveRotation(Quaternion::Euler(_initalRotation));
    _rigidbody->SetVelocity({});
    _rigidbody->SetAngularVelocity({});
}

void RandomForce::OnEnable() {
    const Ref<Rigidbody> body = Get<Rigidbody>();
    if (!body)
        return;
    const Vector3 r = Random::InsideUnitSphere();
    const Vector3 q = Random::InsideUnitSphere();
    // The upward part is clamped at 0, so the kick never points down: a sample of (0.5, -0.4, 0.2)
    // becomes (50, 0, 20).
    body->AddForce({100 * r.x, 100 * std::clamp(r.y, 0.0f, 1.0f), 100 * r.z},
                   ForceMode::Acceleration);
    body->AddTorque(q * 150, ForceMode::Acceleration);
}

void RePooler::RePool(float time) { StartRoutine(RePoolRoutine(time)); }

Routine RePooler::RePoolRoutine(float time) {
    co_await WaitSeconds(time);
    Tween shrink = Tween::Scale(Object(), 0.0f, 0.5f).SetEase(Ease::InQuad);
    // The object must stay active until the shrink has played out, since switching it off is what
    // sends it to the pool.
    co_await WaitWhile([shrink] { return shrink.IsPlaying(); });
    Object().SetActive(false);
}

void RePooler::OnCreate() { _scale = Object().LocalScale(); }

// The shrink leaves the scale at 0, so a reused copy would be invisible without this. `OnCreate`
// records the full size before any shrink has run.
void RePooler::OnEnable() { Object().SetLocalScale(_scale); }

void RePooler::OnDisable() {
    // Only when the object itself was switched off: a level that hides its props keeps them.
    // A copy that did not come from the pool is destroyed instead.
    if (!Object().IsActiveSelf())
        Pool::Despawn(Object());
}

} // namespace Vorlan
