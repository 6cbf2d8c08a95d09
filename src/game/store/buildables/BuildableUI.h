#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class Buildable;

/// The radial marker on the floor of a station: its fill shows what is paid, its label what
/// remains.
class BuildableUI : public Component {
public:
    void Describe(Fields& fields) override;

    float Percent() const { return _percent; }
    virtual void Init();
    void SetRemaningCash(int amount);
    void SetPercentComplete(float percent);
    void SetAsRewardedUnlock();
    void SetAsLocked();
    void FadeIn();
    void FadeOut();

private:
    void Fade(float to);

    Ref<SceneObject> _radialBar;
    Ref<SceneObject> _remainingAmountText;
    Ref<SceneObject> _mainContainer;
    Ref<SceneObject> _rewardedContainer;
    Ref<SceneObject> _lockedContainer;
    Ref<SceneObject> _canvasGroup;
    float _percent = 0;
};

/// The marker of an upgrade spot, with the station's level.
class UpgradeUI : public BuildableUI {
public:
    void Describe(Fields& fields) override;
    void Init(const Buildable& buildable);
    void Refresh(const Buildable& buildable);

private:
    Ref<SceneObject> _upgradeLevelText;
};

} // namespace Vorlan
