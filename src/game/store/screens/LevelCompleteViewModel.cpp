/*
 * Drives the screens that end a level, won or failed, and the star and zone displays on the won
 * one. Showing the won screen hides the stars, starts a routine that pops them in after a short
 * wait, and fills the zone strip from the game and level controllers. The buttons of both screens
 * close the screen and tell the GameController to restart or to move on. Each button still closes
 * its screen when no controller is registered.
 */
#include "game/store/screens/LevelCompleteViewModel.h"

#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/Service.h"
#include "game/store/core/Visuals.h"
#include "game/world/GameController.h"
#include "game/world/LevelController.h"
#include "game/world/Map.h"

namespace Vorlan {

VORLAN_COMPONENT(LevelCompleteStars);
VORLAN_COMPONENT(ZoneViewModel);
VORLAN_COMPONENT(ZoneProgressViewModel);
VORLAN_COMPONENT(LevelCompleteViewModel);
VORLAN_COMPONENT(FailedViewModel);

void LevelCompleteStars::Describe(Fields& fields) {
    fields("star1", _star1);
    fields("star2", _star2);
    fields("star3", _star3);
    fields("kStarShowDelay", _kStarShowDelay);
}

void LevelCompleteStars::HideAllStars() {
    for (const Ref<SceneObject>& star : {_star1, _star2, _star3})
        if (star)
            star->SetActive(false);
}

// Returns at once; the stars appear over time in the routine.
void LevelCompleteStars::ShowStars(int starsEarnt) {
    Object().SetActive(true);
    StartRoutine(ShowStarsRoutine(starsEarnt));
}

// Star n appears only when at least n were earned. With the default delay of 0.4 the stars come at
// 0, 0.4 and 0.8 seconds; the waits run in full even when fewer stars are due.
Routine LevelCompleteStars::ShowStarsRoutine(int starsEarnt) {
    HideAllStars();
    if (starsEarnt > 0 && _star1)
        AnimateStar(*_star1);
    co_await WaitSeconds(_kStarShowDelay);
    if (starsEarnt > 1 && _star2)
        AnimateStar(*_star2);
    co_await WaitSeconds(_kStarShowDelay);
    if (starsEarnt > 2 && _star3)
        AnimateStar(*_star3);
}

// Pops a star in from one and a half times its size. Older tweens on it are stopped before the new
// one starts, or two of them would set the scale at the same time.
void LevelCompleteStars::AnimateStar(SceneObject& star) {
    star.SetActive(true);
    star.SetLocalScale(1.5f);
    if (const Ref<Image> image = star.Get<Image>())
        image->SetColor(Color::White);
    Tween::KillAll(star);
    Tween::Scale(star, 1.0f, 1.2f).SetEase(Ease::OutBounce);
}

void ZoneViewModel::Describe(Fields& fields) {
    fields("completeImage", _completeImage);
    fields("currentImage", _currentImage);
}

void ZoneViewModel::SetComplete(bool complete) {
    if (_completeImage)
        _completeImage->SetActive(complete);
}

void ZoneViewModel::SetCurrent(bool current) {
    if (_currentImage)
        _currentImage->SetActive(current);
}

void ZoneProgressViewModel::Describe(Fields& fields) {
    fields("zoneViewModels", _zoneViewModels);
    fields("currentZone", _currentZone);
    fields("nextZone", _nextZone);
}

// Fills the strip once, from the state at the time of the call, so it has to be called again after
// the level changes. Without both controllers it leaves the strip as it was.
void ZoneProgressViewModel::Init() {
    const Ref<GameController> game = Service<GameController>::Get();
    const Ref<LevelController> levels = Service<LevelController>::Get();
    if (!game || !levels)
        return;
    // The zone index counts from 0 and the labels from 1: index 0 reads "1" with "2" as the next
    // zone.
    const int zone = levels->ZoneIndexFromLevel(game->Level()) + 1;
    if (_currentZone)
        Visuals::SetText(*_currentZone, std::to_string(zone));
    if (_nextZone)
        Visuals::SetText(*_nextZone, std::to_string(zone + 1));
    const Ref<Map> map = levels->ActiveMap();
    // Without an active map the count is 0, which hides every marker.
    const int inMap = map ? map->LevelsInMap() : 0;
    for (size_t i = 0; i < _zoneViewModels.size(); ++i) {
        ZoneViewModel& marker = *_zoneViewModels[i];
        marker.SetComplete(false);
        marker.SetCurrent(false);
        marker.Object().SetActive(int(i) < inMap);
        // The level at MapLevelIndex counts as done too. On a map of 5 levels at index 2, markers
        // 0 to 2 are complete, 3 and 4 are shown as open, and any from 5 on are hidden. The casts
        // keep the comparison signed, so a negative index would complete none.
        if (int(i) < inMap && int(i) <= levels->MapLevelIndex())
            marker.SetComplete(true);
    }
}

void LevelCompleteViewModel::Describe(Fields& fields) {
    fields("levelCompleteStars", _levelCompleteStars);
    fields("zoneProgress", _zoneProgress);
    fields.Operation("OnContinuePressed", this, &LevelCompleteViewModel::OnContinuePressed);
    fields.Operation("OnRetryPressed", this, &LevelCompleteViewModel::OnRetryPressed);
}

// Clears the stars before the routine's first wait, so those of an earlier win do not show until
// the new ones pop in.
void LevelCompleteViewModel::Show() {
    ViewModel::Show();
    if (_levelCompleteStars)
        _levelCompleteStars->HideAllStars();
    StartRoutine(ShowRoutine());
    if (_zoneProgress)
        _zoneProgress->Init();
}

// Adds 0.1 seconds before the first star, so with the default delay the three come 0.1, 0.5 and
// 0.9 seconds after the screen opens.
Routine LevelCompleteViewModel::ShowRoutine() {
    co_await WaitSeconds(0.1f);
    // Every completed level earns all three stars.
    if (_levelCompleteStars)
        _levelCompleteStars->ShowStars(3);
}

void LevelCompleteViewModel::OnContinuePressed() {
    Hide();
    if (const Ref<GameController> game = Service<GameController>::Get())
        game->ContinueNextLevel();
}

void LevelCompleteViewModel::OnRetryPressed() {
    if (const Ref<GameController> game = Service<GameController>::Get())
        game->RestartGame();
    Hide();
}

void FailedViewModel::Describe(Fields& fields) {
    fields("skipButton", _skipButton);
    fields.Operation("OnRetryPressed", this, &FailedViewModel::OnRetryPressed);
    fields.Operation("OnSkipLevelPressed", this, &FailedViewModel::OnSkipLevelPressed);
}

// Switches the skip button off on each showing, whatever state the scene or an earlier showing
// left it in.
void FailedViewModel::Show() {
    ViewModel::Show();
    if (_skipButton)
        _skipButton->SetActive(false);
}

void FailedViewModel::OnRetryPressed() {
    if (const Ref<GameController> game = Service<GameController>::Get())
        game->RestartGame();
    Hide();
}

// Moves on exactly as Continue does on the won screen.
void FailedViewModel::OnSkipLevelPressed() {
    Hide();
    if (const Ref<GameController> game = Service<GameController>::Get())
        game->ContinueNextLevel();
}

} // namespace Vorlan
