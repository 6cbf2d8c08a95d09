/*
 * Turns a level's spline into a row of tagged trigger boxes at creation and answers which way the
 * path runs at a given point. `LevelSpline` hands itself to its `SplineTrigger`, which reads the
 * spline back through that link and builds the boxes. The finish effect and the self-hiding timer
 * text are small components that work independently of this.
 */
#include "game/world/props/LevelSpline.h"

#include "engine/navigation/Spline.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Text.h"
#include "game/core/Service.h"
#include "game/world/GameController.h"

namespace Vorlan {

VORLAN_COMPONENT(LevelSpline);
VORLAN_COMPONENT(SplineTrigger);
VORLAN_COMPONENT(FinishLine);
VORLAN_COMPONENT(LevelTimer);

void LevelSpline::Describe(Fields& fields) {
    fields("splineComptuter", _splineComptuter);
    fields("splineTrigger", _splineTrigger);
}

void LevelSpline::OnCreate() { Init(); }

void LevelSpline::Init() {
    if (!_splineTrigger)
        return;
    // The link must be set first: `GenerateTriggers` reaches the spline through it and builds
    // nothing without it.
    _splineTrigger->Init(*this);
    _splineTrigger->GenerateTriggers();
}

Vector3 LevelSpline::GetForwardFromWorldPosition(Vector3 position) const {
    if (!_splineComptuter)
        return Vector3::Forward;
    return _splineComptuter->Sample(_splineComptuter->Project(position)).forward;
}

void SplineTrigger::Init(class LevelSpline& levelSpline) { _levelSpline = &levelSpline; }

void SplineTrigger::GenerateTriggers() {
    const Ref<Spline> spline = _levelSpline ? _levelSpline->SplineComputer() : nullptr;
    if (!spline)
        return;
    for (int i = 0; i < cBoxCount; ++i) {
        // Without the cast, the integer division would give 0 for every box and pile them all up
        // at the start.
        const SplineSample sample = spline->Sample(float(i) / cBoxCount);
        SceneObject& cube = SceneObject::Create("SplineTrigger", &Object());
        cube.SetPose(sample.position, Quaternion::LookRotation(sample.forward, sample.up));
        // `CharacterMovementSpline` ignores triggers that do not carry this tag.
        cube.SetTag("LevelSpline");
        // That is 8 across the path, 20 high and 12 along it. Taken as unit boxes evenly spaced on
        // a straight path, neighbours meet up to a length of 600, as 600 / 50 = 12; on a longer
        // path gaps open between them.
        cube.SetLocalScale({8, 20, 12});
        cube.Add<BoxCollider>().isTrigger = true;
        _cubes.push_back(&cube);
    }
}

void FinishLine::Describe(Fields& fields) { fields("vfx", _vfx); }

void FinishLine::PlayVFX() {
    if (_vfx)
        _vfx->Play();
}

void LevelTimer::Describe(Fields& fields) { fields("text", _text); }

void LevelTimer::OnStart() { StartRoutine(HideRoutine()); }

Routine LevelTimer::HideRoutine() {
    // Where no `GameController` ever turns up, the wait does not end and the text stays visible.
    co_await WaitUntil([] { return Service<GameController>::Exists(); });
    Object().SetActive(false);
}

} // namespace Vorlan
