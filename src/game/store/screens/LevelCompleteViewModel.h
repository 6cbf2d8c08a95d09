#pragma once

#include "game/ui/ViewModel.h"

namespace Vorlan {

/// Three stars that pop in one after another.
class LevelCompleteStars : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowStars(int starsEarnt);
    void HideAllStars();
    void AnimateStar(SceneObject& star);

protected:
    void OnStart() override { HideAllStars(); }

private:
    Routine ShowStarsRoutine(int starsEarnt);

    Ref<SceneObject> _star1, _star2, _star3;
    float _kStarShowDelay = 0.4f;
};

/// One level slot of a map in the zone strip.
class ZoneViewModel : public Component {
public:
    void Describe(Fields& fields) override;
    void SetComplete(bool complete);
    void SetCurrent(bool current);

private:
    Ref<SceneObject> _completeImage, _currentImage;
};

/// The strip that shows the zone and the levels of the current map that are done.
class ZoneProgressViewModel : public Component {
public:
    void Describe(Fields& fields) override;
    void Init();

private:
    std::vector<Ref<ZoneViewModel>> _zoneViewModels;
    Ref<SceneObject> _currentZone, _nextZone;
};

/// The screen of a won level: three stars, the zone strip, Continue and Retry.
class LevelCompleteViewModel : public ViewModel {
public:
    void Describe(Fields& fields) override;
    void Show() override;
    void OnContinuePressed();
    void OnRetryPressed();

private:
    Routine ShowRoutine();

    Ref<LevelCompleteStars> _levelCompleteStars;
    Ref<ZoneProgressViewModel> _zoneProgress;
};

/// The screen of a failed level: Retry, and a skip button that stays hidden.
class FailedViewModel : public ViewModel {
public:
    void Describe(Fields& fields) override;
    void Show() override;
    void OnRetryPressed();
    void OnSkipLevelPressed();

private:
    Ref<SceneObject> _skipButton;
};

} // namespace Vorlan
