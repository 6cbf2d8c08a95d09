#include "game/economy/dailyrewards/DailyRewardsWelcomeBoxViewmodel.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace Vorlan {

VORLAN_COMPONENT(DailyRewardsWelcomeBoxViewmodel);

namespace {

constexpr float cSlideSeconds = 0.5f;
constexpr float cPauseSeconds = 0.5f;
/// A slower wobble than the default, so that the box settles with a sway.
constexpr float cSweepElasticPeriod = 0.5f;

} // namespace

void DailyRewardsWelcomeBoxViewmodel::ShowPopup() {
    Popup::ShowPopup();
    // The greeting passes over the popup without dimming anything of its own.
    if (_scrimCanvasGroup)
        _scrimCanvasGroup->Object().SetActive(false);
    const Ref<RectTransform> rect = _holder ? _holder->Get<RectTransform>() : nullptr;
    if (!rect)
        return;
    if (!_savedElasticPeriod)
        _savedElasticPeriod = ElasticPeriod();
    SetElasticPeriod(cSweepElasticPeriod);
    Tween::KillAll(*rect);
    rect->SetAnchoredPosition(Vector2(-cOffScreenX, rect->AnchoredPosition().y));
    UITween::AnchorMoveX(*rect, 0, cSlideSeconds)
        .SetEase(Ease::OutElastic)
        .OnComplete({this, [this, rect] {
                         if (!rect)
                             return;
                         UITween::AnchorMoveX(*rect, cOffScreenX, cSlideSeconds)
                             .SetEase(Ease::InElastic)
                             .SetDelay(cPauseSeconds)
                             .OnComplete({this, &DailyRewardsWelcomeBoxViewmodel::EndSweep});
                     }});
}

void DailyRewardsWelcomeBoxViewmodel::EndSweep() {
    if (_savedElasticPeriod)
        SetElasticPeriod(*std::exchange(_savedElasticPeriod, std::nullopt));
    if (const Ref<RectTransform> rect = _holder ? _holder->Get<RectTransform>() : nullptr)
        rect->SetAnchoredPosition(Vector2(-cOffScreenX, rect->AnchoredPosition().y));
}

void DailyRewardsWelcomeBoxViewmodel::HidePopup() {
    // A sweep cut short still gives the other screens their own wobble back.
    if (const Ref<RectTransform> rect = _holder ? _holder->Get<RectTransform>() : nullptr)
        Tween::KillAll(*rect);
    EndSweep();
    Popup::HidePopup();
}

} // namespace Vorlan
