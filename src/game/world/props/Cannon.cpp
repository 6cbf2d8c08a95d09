/*
 * Runs a firing loop from enable to disable. Each shot is taken from the pool, launched along the
 * cannon's forward, then handed to its `RePooler`, which sees to its return without the cannon
 * keeping track of it.
 */
#include "game/world/props/Cannon.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Pool.h"
#include "game/world/props/Resetter.h"

namespace Vorlan {

VORLAN_COMPONENT(Cannon);

void Cannon::Describe(Fields& fields) {
    fields("prefabToFire", _prefabToFire);
    fields("fireRate", _fireRate);
    fields("fireSpeed", _fireSpeed);
    fields("objectLifetime", _objectLifetime);
}

void Cannon::OnEnable() { _firing = StartRoutine(FireRoutine()); }

void Cannon::OnDisable() { _firing.Stop(); }

Routine Cannon::FireRoutine() {
    for (;;) {
        // The wait comes first, so enabling the cannon gives its first shot only after a full
        // interval.
        co_await WaitSeconds(_fireRate);
        Fire();
    }
}

void Cannon::Fire() {
    if (!_prefabToFire)
        return;
    const Ref<SceneObject> shot =
        Pool::Spawn(_prefabToFire, Object().Position(), Object().Rotation());
    if (!shot)
        return;
    shot->SetForward(Object().Forward());
    // A reused body can still hold the motion of its last flight, so its pose, speed and spin are
    // all set afresh.
    if (const Ref<Rigidbody> body = shot->Get<Rigidbody>()) {
        body->MovePosition(Object().Position());
        body->MoveRotation(Object().Rotation());
        body->SetVelocity(Object().Forward() * _fireSpeed);
        body->SetAngularVelocity({});
    }
    // A copy that already has the component keeps it, so reuse does not stack up a second one.
    Ref<RePooler> repooler = shot->Get<RePooler>();
    if (!repooler)
        repooler = &shot->Add<RePooler>();
    repooler->RePool(_objectLifetime);
}

} // namespace Vorlan
