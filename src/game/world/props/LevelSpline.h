#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class ParticleEmitter;
class Spline;
class SplineTrigger;
class Text;

/// The path of a runner level. It lays a row of trigger boxes along itself, so that a character
/// with spline movement knows which way the path runs where it stands.
class LevelSpline : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Spline> SplineComputer() const { return _splineComptuter; }
    void Init();
    /// The path's direction at the point of it nearest to `position`.
    Vector3 GetForwardFromWorldPosition(Vector3 position) const;

protected:
    void OnCreate() override;

private:
    Ref<Spline> _splineComptuter;
    Ref<SplineTrigger> _splineTrigger;
};

/// The trigger boxes of a level spline. Its object carries a body, so that the boxes report as
/// one trigger and a character can tell them by this component.
class SplineTrigger : public Component {
public:
    static constexpr int cBoxCount = 50;

    Ref<class LevelSpline> LevelSpline() const { return _levelSpline; }
    const std::vector<Ref<SceneObject>>& Cubes() const { return _cubes; }
    void Init(class LevelSpline& levelSpline);
    /// 50 boxes, at 0, 2, 4 ... 98 % of the path; none at its end.
    void GenerateTriggers();

private:
    Ref<class LevelSpline> _levelSpline;
    std::vector<Ref<SceneObject>> _cubes;
};

/// The end of a runner level, with an effect for the moment it is crossed.
class FinishLine : public Component {
public:
    void Describe(Fields& fields) override;
    void PlayVFX();

private:
    Ref<ParticleEmitter> _vfx;
};

/// A timer text for trying levels out; in the game it hides at once, since the in-game screen
/// shows the clock.
class LevelTimer : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnStart() override;

private:
    Routine HideRoutine();

    Ref<Text> _text;
};

} // namespace Vorlan
