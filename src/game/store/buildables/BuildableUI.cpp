/*
 * Draws a station's floor marker by switching between a main, a rewarded and a locked container
 * and by setting a ring and a label. Init returns to the main container with an empty ring, so
 * callers apply the lock, the ad look or the progress after it. UpgradeUI adds a level label on
 * top of the same marker.
 */
#include "game/store/buildables/BuildableUI.h"

#include "engine/scene/Tween.h"
#include "game/store/buildables/Buildable.h"
#include "game/store/core/Visuals.h"

#include <fmt/core.h>

namespace Vorlan {

VORLAN_COMPONENT(BuildableUI);
VORLAN_COMPONENT(UpgradeUI);

void BuildableUI::Describe(Fields& fields) {
    fields("radialBar", _radialBar);
    fields("remainingAmountText", _remainingAmountText);
    fields("mainContainer", _mainContainer);
    fields("rewardedContainer", _rewardedContainer);
    fields("lockedContainer", _lockedContainer);
    fields("canvasGroup", _canvasGroup);
}

void BuildableUI::Init() {
    if (_mainContainer)
        _mainContainer->SetActive(true);
    if (_lockedContainer)
        _lockedContainer->SetActive(false);
    if (_rewardedContainer)
        _rewardedContainer->SetActive(false);
    SetPercentComplete(0);
}

void BuildableUI::SetRemaningCash(int amount) {
    // The first dollar sign is literal text: 35 is shown as $35.
    if (_remainingAmountText)
        Visuals::SetText(*_remainingAmountText, fmt::format("${}", amount));
}

void BuildableUI::SetPercentComplete(float percent) {
    // The value is kept even without a bar, because StandSpot reads it back through Percent to
    // drain the ring.
    _percent = percent;
    if (_radialBar)
        Visuals::SetFill(*_radialBar, percent);
}

void BuildableUI::SetAsRewardedUnlock() {
    // Without a rewarded container the main one stays visible, so the marker does not vanish.
    if (!_rewardedContainer)
        return;
    _rewardedContainer->SetActive(true);
    if (_mainContainer)
        _mainContainer->SetActive(false);
}

void BuildableUI::SetAsLocked() {
    if (_rewardedContainer)
        _rewardedContainer->SetActive(false);
    if (_mainContainer)
        _mainContainer->SetActive(false);
    if (_lockedContainer)
        _lockedContainer->SetActive(true);
}

void BuildableUI::FadeIn() { Fade(1); }
void BuildableUI::FadeOut() { Fade(0); }

void BuildableUI::Fade(float to) {
    if (!_canvasGroup)
        return;
    SceneObject& group = *_canvasGroup;
    // A fade still running is stopped first, or a fade in and a fade out would both write the
    // alpha. The callbacks below refer to the scene object itself, which must outlive the tween.
    Tween::KillAll(group);
    Tween::Property(
        group, [&group] { return Visuals::Alpha(group); },
        [&group](float alpha) { Visuals::SetAlpha(group, alpha); }, to, 0.5f);
}

void UpgradeUI::Describe(Fields& fields) {
    BuildableUI::Describe(fields);
    fields("upgradeLevelText", _upgradeLevelText);
}

void UpgradeUI::Init(const Buildable& buildable) {
    BuildableUI::Init();
    Refresh(buildable);
}

void UpgradeUI::Refresh(const Buildable& buildable) {
    // Levels are stored from 0 but shown from 1, so a station without upgrades reads Lv 1.
    if (_upgradeLevelText)
        Visuals::SetText(*_upgradeLevelText, fmt::format("Lv {}", buildable.UpgradeLevel() + 1));
}

} // namespace Vorlan
