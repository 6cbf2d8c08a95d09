/*
 * Holds the collected state of a pickup and the show that a gem puts on around it. Collecting
 * swaps the gem's model for loose glass fragments, pushes them apart and starts a fade; a game
 * reset undoes all of it and makes the gem collectable again. The reset relies on the fragment
 * positions recorded at start, before anything has moved them.
 */
#include "game/world/props/Collectable.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Tween.h"
#include "game/core/Service.h"
#include "game/store/characters/Character.h"
#include "game/store/player/PlayerController.h"
#include "game/world/GameController.h"

namespace Vorlan {

VORLAN_COMPONENT(Collectable);
VORLAN_COMPONENT(CollectableGem);

void Collectable::Describe(Fields& fields) { fields("collected", _collected); }

void Collectable::OnStart() {
    _gameController = Service<GameController>::Get();
    // `OnReset` is virtual, so this one subscription also runs a derived class's own restoring.
    if (_gameController)
        _gameController->OnResetGame.Subscribe(this, [this] { OnReset(); });
    Object().SetTag("Collectable");
}

void Collectable::OnDestroy() {
    if (_gameController)
        _gameController->OnResetGame.Unsubscribe(this);
}

void Collectable::OnReset() { _collected = false; }

void Collectable::Collect() { _collected = true; }

void CollectableGem::Describe(Fields& fields) {
    Collectable::Describe(fields);
    fields("model", _model);
    fields("collectedVFX", _collectedVFX);
    fields("glowVFX", _glowVFX);
    fields("glassFragments", _glassFragments);
    fields("fragments", _fragments);
}

void CollectableGem::OnStart() {
    Collectable::OnStart();
    if (_glassFragments)
        _glassFragments->SetActive(false);
    SetFragments();
}

void CollectableGem::SetFragments() {
    _initalFragmentPositions.clear();
    // An empty entry still gets a placeholder, so that position i belongs to fragment i when
    // `OnReset` walks both lists.
    for (const Ref<Rigidbody>& fragment : _fragments)
        _initalFragmentPositions.push_back(fragment ? fragment->Object().LocalPosition()
                                                    : Vector3());
    SetFragmentAlpha(1);
}

void CollectableGem::SetFragmentAlpha(float alpha) {
    if (!_glassFragments)
        return;
    for (const Ref<MeshRenderer>& renderer : _glassFragments->GetAllInChildren<MeshRenderer>())
        renderer->SetFloat("_Alpha", alpha);
}

void CollectableGem::Update() {
    // The angle comes straight from the clock instead of being added up, so gems turn in step with
    // one another and a gem that comes back rejoins them: a clock value of 2 gives 200 degrees,
    // and 5 gives 500, which is the same as 140.
    if (!_collected && _model)
        _model->SetLocalRotation(Quaternion::Euler({0, float(100 * Time::Now()), 0}));
}

void CollectableGem::Collect() {
    Collectable::Collect();
    if (_model)
        _model->SetActive(false);
    if (_collectedVFX)
        _collectedVFX->Play();
    if (_glowVFX)
        _glowVFX->Stop();
    ExplodeFragments();
}

void CollectableGem::ExplodeFragments() {
    if (!_glassFragments)
        return;
    _glassFragments->SetActive(true);
    SetFragmentAlpha(1);
    // The glass stays opaque for the delay of 1, then fades evenly over a duration of 1, so alpha
    // is 0.5 halfway through the fade. The tween is bound to this component, which is what lets
    // `OnReset` cancel it.
    Tween::Value(*this, 1.0f, 0.0f, 1, [this](float alpha) { SetFragmentAlpha(alpha); })
        .SetEase(Ease::Linear)
        .SetDelay(1)
        .OnComplete({this, [this] { _glassFragments->SetActive(false); }});

    const Ref<PlayerController> player = Service<PlayerController>::Get();
    // With no player or character this is zero, and the fragments then fly outward only.
    const Vector3 run =
        player && player->Character() ? player->Character()->Velocity().Normalized() : Vector3();
    for (const Ref<Rigidbody>& fragment : _fragments) {
        if (!fragment)
            continue;
        const Vector3 outward = (fragment->Object().Position() - Object().Position()).Normalized();
        // The outward push is 200 and the push along the run 50, so a fragment straight ahead of
        // the centre gets 250 forward and one straight behind gets 150 backward. Acceleration mode
        // makes this independent of each fragment's mass.
        fragment->AddForce(outward * 50 * 4, ForceMode::Acceleration);
        fragment->AddForce(run * 50, ForceMode::Acceleration);
    }
}

void CollectableGem::OnReset() {
    Collectable::OnReset();
    if (_model)
        _model->SetActive(true);
    // The fade has to stop before the glass is restored. Left running, it would go on lowering the
    // alpha set below, and its completion could hide the fragments of a gem collected again soon
    // after the reset.
    Tween::KillAll(*this);
    if (_glassFragments)
        _glassFragments->SetActive(false);
    // Checking both sizes keeps the index valid if the fragment list has changed length since the
    // positions were recorded.
    for (size_t i = 0; i < _fragments.size() && i < _initalFragmentPositions.size(); ++i) {
        if (!_fragments[i])
            continue;
        SceneObject& fragment = _fragments[i]->Object();
        fragment.SetLocalPosition(_initalFragmentPositions[i]);
        fragment.SetLocalRotation({});
        _fragments[i]->SetVelocity({});
        _fragments[i]->SetAngularVelocity({});
    }
    SetFragmentAlpha(1);
    if (_glowVFX)
        _glowVFX->Play();
}

} // namespace Vorlan
