#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class Buildable;
class CameraConfigVolume;
class Store;

/// Leads a new player through the first stations in four stages. Each of the first three shows
/// its own objects and arrows and waits until its stations are built; the last waits for the
/// first customer and celebrates it. Progress lives in the player's record, so a player who
/// leaves resumes at the first unfinished stage.
class TutorialManager : public Component {
public:
    void Describe(Fields& fields) override;

    bool AllTutorialBuildablesBuilt() const { return _allTutorialBuildablesBuilt; }
    bool TutorialComplete() const { return _tutorialComplete; }
    /// The stage running now, 1 to 4, or 0 when none is.
    int CurrentStage() const { return _stage; }

    void Init(Store& store);
    void HideAllStages();

protected:
    void Update() override;

private:
    using Buildables = std::vector<Ref<Buildable>>;
    using Objects = std::vector<Ref<SceneObject>>;

    static bool AllBuilt(const Buildables& buildables);
    void ShowStage(const Ref<SceneObject>& stage, const Objects& arrows);
    static void SwitchVolume(const Ref<CameraConfigVolume>& volume, bool on);
    Routine TutorialStage1Routine();
    Routine TutorialStage2Routine();
    Routine TutorialStage3Routine();
    Routine TutorialStage4Routine();
    /// Shows a stage, frames it for 3 s when it has a camera volume, and waits for its stations.
    Routine StageRoutine(int stage, Ref<CameraConfigVolume> volume);

    Ref<SceneObject> _tutorialStage1, _tutorialStage2, _tutorialStage3, _tutorialStage4;
    Buildables _tutorialStage1Buildables, _tutorialStage2Buildables, _tutorialStage3Buildables;
    Objects _tutorialStage1Arrows, _tutorialStage2Arrows, _tutorialStage3Arrows;
    Ref<CameraConfigVolume> _stage2CameraVolume, _stage3CameraVolume, _stage4CameraVolume;
    bool _allTutorialBuildablesBuilt = false;
    bool _tutorialComplete = false;
    int _stage = 0;
    /// The arrows and hints of the stage on show, or none.
    const Objects* _shownArrows = nullptr;
    Ref<Store> _store;
};

/// A 3D arrow that bobs up and down over what the player should go to.
class TutorialArrow : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Update() override;

private:
    Ref<SceneObject> _model;
    float _speed = 1;
    float _moveAmount = 0.2f;
};

/// A hand on the screen that swings left and right across its parent, to show the joystick.
class MoveHand : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Update() override;

private:
    float _speed = 1;
};

} // namespace Vorlan
