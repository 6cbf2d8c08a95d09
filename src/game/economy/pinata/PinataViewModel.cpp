/*
 * Runs the smash screen: taps on the picture hit the pinata, the burst sends reward boxes flying
 * into a row, and the claim button pays them out. Rewards, paid flags and row boxes share one
 * index, fixed when the screen is shown. Claiming pays box by box over time, and closing or
 * disabling the screen pays whatever is left, with the flags keeping a reward from being paid
 * twice. The claim button unlocks after the burst, and claiming in turn brings up the close
 * button.
 */
#include "game/economy/pinata/PinataViewModel.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/core/ConfigFinder.h"
#include "game/core/ListExtensions.h"
#include "game/core/Service.h"
#include "game/economy/CatalogConfigs.h"
#include "game/economy/EconomyService.h"
#include "game/economy/PinatasConfig.h"
#include "game/economy/mail/RewardBox.h"
#include "game/economy/mail/UIBurst.h"
#include "game/economy/pinata/PinataEnvironment.h"
#include "game/economy/pinata/PinataObject.h"
#include "game/store/currency/CurrencyService.h"
#include "game/ui/UIService.h"
#include "game/world/FlowParticipants.h"
#include "game/world/GameController.h"

namespace Vorlan {

VORLAN_COMPONENT(PinataViewModel);
VORLAN_COMPONENT(PinataTouchArea);

using ClientServerShared::CurrencyType;
using ClientServerShared::TitleDataReward;

namespace {

/// How far, in canvas units, the boxes scatter when they burst out of the picture.
constexpr float cScatter = 420;
/// How high, in canvas units, a box hops on its way to its place in the row.
constexpr float cHopHeight = 220;
/// Where the hint's hand rests, over its text.
constexpr Vector2 cHandRest{0, 40};

} // namespace

void PinataViewModel::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("renderTexture", _renderTexture);
    fields("handImage", _handImage);
    fields("closeButton", _closeButton);
    fields("claimButton", _claimButton);
    fields("claimShine", _claimShine);
    fields("hitVFX", _hitVFX);
    fields("rewardBoxes", _rewardBoxes);
    fields("rewardBoxPrefab", _rewardBoxPrefab);
    fields("flyers", _flyers);
    fields.Operation("OnClaimRewards", this, &PinataViewModel::OnClaimRewards);
    fields.Operation("Hide", this, &PinataViewModel::Hide);
}

// Currencies come from the container's config and items from what the unlock granted. Two known
// currencies and one granted item give three rewards, currencies first; Show() then shuffles them.
std::vector<TitleDataReward>
PinataViewModel::RewardsOf(const CatalogContainerConfig& containerConfig,
                           const std::vector<InventoryItem>& granted) {
    std::vector<TitleDataReward> rewards;
    if (containerConfig.Container)
        for (const auto& [key, amount] : containerConfig.Container->VirtualCurrencyContents) {
            const std::optional<CurrencyType> type = ParseEnum<CurrencyType>(key);
            // A currency key that matches no enum value is logged and left out, and the remaining
            // keys are still read.
            if (!type) {
                Log::Error("Could not convert currency '{}' into an enum", key);
                continue;
            }
            TitleDataReward reward;
            reward.IsCurrency = true;
            reward.CurrencyType = *type;
            reward.Amount = amount;
            rewards.push_back(reward);
        }
    for (const InventoryItem& item : granted)
        rewards.push_back(item.GetAsReward());
    return rewards;
}

void PinataViewModel::Show(const CatalogContainerConfig& containerConfig,
                           const std::vector<InventoryItem>& rewards) {
    ShowPopup();
    // Services and config are looked up on the first showing and kept, while the pinata
    // environment below is read again each time.
    if (!_initiated) {
        _initiated = true;
        _gameController = Service<GameController>::Get();
        _uiManager = Service<UIService>::Get();
        _economyService = Service<EconomyService>::Get();
        const ConfigFinder* finder = ConfigFinder::Instance();
        _pinatasConfig = finder ? finder->PinatasConfig() : nullptr;
        if (_renderTexture)
            _renderTextureRect = _renderTexture->Get<RectTransform>();
    }
    if (_gameController)
        _pinataEnvironment = _gameController->RTEnviroments().PinataRTEnvironment();

    if (_handImage) {
        _handImage->SetActive(true);
        // The hand taps the air until the first tap.
        if (const Ref<SceneObject> hand = _handImage->Find("Hand"))
            if (const Ref<RectTransform> rect = hand->Get<RectTransform>()) {
                // An endless tween from an earlier showing would otherwise run against the new
                // one. The hand starts at y 40 and bobs down to 4 and back.
                Tween::KillAll(*rect);
                rect->SetAnchoredPosition(cHandRest);
                UITween::AnchorMoveY(*rect, cHandRest.y - 36, 0.45f)
                    .SetEase(Ease::InOutQuad)
                    .SetLoops(Tween::Forever, Tween::Loop::Yoyo);
            }
    }
    if (_claimButton) {
        // Claiming shrinks the button to nothing and switches it off, so a later showing has to
        // restore it.
        Tween::KillAll(_claimButton->Object());
        _claimButton->Object().SetActive(true);
        _claimButton->Object().SetLocalScale(1);
    }
    // Both ways on are shut at first: UnlockClaimButton() opens the claim after the burst, and
    // OnClaimRewards() brings back the close button.
    SetClaimButton(false);
    HideCloseButton(true);
    Audio::Play("GenericWhoosh", 0.7f, 0.1f);

    // Boxes are cleared first, so a showing with fewer rewards does not keep boxes from one with
    // more.
    for (const Ref<RewardBox>& box : _rewardBoxes)
        if (box)
            box->Object().SetActive(false);

    _titleDataRewards = RewardsOf(containerConfig, rewards);
    // Shuffling has to come before boxes and flags are set up, because from here on index k stands
    // for the same reward in the list, in `_paid` and in the row.
    ListExtensions::Shuffle(_titleDataRewards);
    _paid.assign(_titleDataRewards.size(), false);
    _rewardBoxesPopped = 0;
    _claiming = false;
    // The shorter list sets the limit. With 7 rewards and 5 boxes, rewards 0 to 4 get a box, and 5
    // and 6 are paid without one when claimed.
    for (size_t k = 0; k < _titleDataRewards.size() && k < _rewardBoxes.size(); ++k)
        if (const Ref<RewardBox>& box = _rewardBoxes[k]) {
            box->Object().SetActive(true);
            // The box is active but hidden, so it already has a place in the row for its flyer to
            // aim at.
            box->Init(_titleDataRewards[k], false, RewardBox::Mode::Hidden);
        }

    const Ref<PinataEnvironment> environment = _pinataEnvironment;
    if (!environment || !containerConfig.PinataConfig) {
        Log::Error("The smash screen has no pinata to show for '{}'", containerConfig.ItemId);
        return;
    }
    environment->Object().SetActive(true);
    // Nothing is upgraded on this screen, so the same config fills both places.
    environment->CreatePinata(*containerConfig.PinataConfig, *containerConfig.PinataConfig, 4);
    environment->NormalPinataActive();
    environment->DropPinataToPosition();
    if (const Ref<Camera>& camera = environment->PinataSmashCamera()) {
        _picture.Show(*camera, _renderTexture);
        camera->Object().SetActive(true);
    }
    _pitch = 1;
}

void PinataViewModel::Hide() {
    // Rewards not yet claimed are paid before the screen closes, so leaving early costs the player
    // nothing.
    PayRemaining();
    HidePopup();
    _picture.Release();
    if (const Ref<PinataEnvironment> environment = _pinataEnvironment)
        environment->Hide();
}

void PinataViewModel::OnDisable() {
    // This covers a screen that goes without Hide(). After Hide() it finds the flags set and pays
    // nothing more.
    PayRemaining();
    _picture.Release();
    const Ref<PinataEnvironment> environment = _pinataEnvironment;
    // The upgrade animation uses the same environment, so the scene is hidden here just when the
    // smash camera is the one switched on.
    if (environment && environment->PinataSmashCamera() &&
        environment->PinataSmashCamera()->Object().IsActiveSelf())
        environment->Hide();
}

void PinataViewModel::OnRenderTextureTouch(Vector2 screenPosition) {
    const Ref<PinataEnvironment> environment = _pinataEnvironment;
    // Taps after the burst are ignored, which keeps the rewards from popping a second time.
    if (!environment || !environment->ActivePinataObject() ||
        environment->ActivePinataObject()->Exploded() || !_renderTextureRect)
        return;
    if (_handImage)
        _handImage->SetActive(false);
    const Rect rect = _renderTextureRect->ScreenRect();
    const Vector2 size = rect.Size();
    // An empty rectangle would make the divisions below divide by zero.
    if (size.x <= 0 || size.y <= 0)
        return;
    // The tap becomes a fraction of the picture: with a corner at (100, 50) and a size of 800 by
    // 400, a tap at (500, 150) gives (0.5, 0.25).
    const Vector2 viewport{(screenPosition.x - rect.min.x) / size.x,
                           (screenPosition.y - rect.min.y) / size.y};
    // The burst image is played for a tap that strikes the pinata, and is first moved to the
    // tapped point in the picture's own coordinates.
    if (environment->HitPinata(viewport) && _hitVFX) {
        if (const Ref<RectTransform> burst = _hitVFX->Get<RectTransform>())
            burst->SetAnchoredPosition(_renderTextureRect->ScreenToLocal(screenPosition));
        _hitVFX->Play();
    }
    // The pinata was whole when this tap began, so finding it burst now means that this tap did
    // it. The rewards and the claim routine therefore start once per pinata.
    if (environment->ActivePinataObject() && environment->ActivePinataObject()->Exploded()) {
        for (size_t k = 0; k < _titleDataRewards.size(); ++k)
            PopReward(int(k));
        StartRoutine(UnlockClaimButton());
    }
}

// Positions are taken relative to the centre of the flyers' layer. A rectangle centred at (300,
// -200) with the layer centred at (0, 100) gives (300, -300).
Vector2 PinataViewModel::FlyerPosition(const RectTransform& rect) const {
    return rect.CanvasRect().Center() - (_flyers ? _flyers->CanvasRect().Center() : Vector2());
}

void PinataViewModel::PopReward(int index) {
    // The caller passes an index for each reward, and those beyond the row are dropped here
    // without a flight.
    if (index < 0 || size_t(index) >= _titleDataRewards.size() ||
        size_t(index) >= _rewardBoxes.size() || !_rewardBoxPrefab || !_flyers)
        return;
    const Ref<RewardBox> target = _rewardBoxes[size_t(index)];
    // The flyer is a separate copy, so the box in the row can stay hidden in its place until the
    // flyer arrives.
    const Ref<RewardBox> flyer = _rewardBoxPrefab.Instantiate(&_flyers->Object());
    if (!flyer || !target)
        return;
    const TitleDataReward reward = _titleDataRewards[size_t(index)];
    flyer->Init(reward, false, RewardBox::Mode::Detailed);
    flyer->Object().SetName("FlyingRewardBox");
    const Ref<RectTransform> rect = flyer->Get<RectTransform>();
    const Ref<RectTransform> targetRect = target->Get<RectTransform>();
    // Without both rectangles there is no path to animate, and the copy just made is destroyed so
    // that it does not stay on screen.
    if (!rect || !targetRect)
        return flyer->Object().Destroy();
    const Vector2 start = _renderTextureRect ? FlyerPosition(*_renderTextureRect) : Vector2();
    // The random point lies within a unit circle, so a box lands at most 420 units from the start.
    const Vector2 scatter = start + Random::InsideUnitCircle() * cScatter;
    const Vector2 end = FlyerPosition(*targetRect);
    rect->SetAnchoredPosition(start);
    rect->Object().SetLocalScale(0.4f);
    Tween::Scale(rect->Object(), 1, 0.4f).SetEase(Ease::OutBack);
    RectTransform& moving = *rect;
    UITween::AnchorMove(moving, scatter, 0.4f)
        .SetEase(Ease::OutQuad)
        .OnComplete(
            {&moving, [this, &moving, scatter, end, index, target, reward] {
                 // The second leg starts after the first has ended. Its delay grows with the
                 // index, so box 0 leaves at once and box 3 waits 0.3 seconds, which makes them
                 // land one after another.
                 Tween::Progress(
                     moving, 0.5f,
                     [&moving, scatter, end](float t) {
                         // The hop is a parabola: 0 at t = 0, 165 at 0.25, 220 at 0.5 and 0 again
                         // at 1, so the box ends exactly on its place.
                         const float arc = 4 * t * (1 - t) * cHopHeight;
                         // The easing is applied here and the tween itself stays linear, because
                         // easing the tween would distort the hop as well.
                         const float eased = Evaluate(Ease::InExpo, t);
                         moving.SetAnchoredPosition(Lerp(scatter, end, eased) + Vector2{0, arc});
                     })
                     .SetEase(Ease::Linear)
                     .SetDelay(float(index) * 0.1f)
                     .OnComplete({this, [this, &moving, target, reward] {
                                      // The row's box is shown as the flyer lands. The reward was
                                      // captured by value, so this does not read the list again.
                                      if (target) {
                                          target->Init(reward, false, RewardBox::Mode::Detailed);
                                          target->PlayAppearVFX();
                                      }
                                      Audio::Play("GenericWhoosh", Random::Range(1.f, 1.3f));
                                      ++_rewardBoxesPopped;
                                      // The flyer goes once the box in the row has taken over its
                                      // look.
                                      moving.Object().Destroy();
                                  }});
             }});
}

Routine PinataViewModel::UnlockClaimButton() {
    // Box k lands about 0.4 + 0.1k + 0.5 seconds after the burst, so box 5 is down at 1.4 seconds,
    // just before the button unlocks. A change to the flight times or the number of boxes affects
    // this wait.
    co_await WaitSeconds(1.5f);
    SetClaimButton(true);
    if (_claimButton) {
        // Earlier tweens are stopped and the scale reset, so the punch starts from full size.
        Tween::KillAll(_claimButton->Object());
        _claimButton->Object().SetLocalScale(1);
        Tween::PunchScale(_claimButton->Object(), Vector3::One * 0.2f, 0.4f, 8, 1);
    }
}

void PinataViewModel::OnClaimRewards() {
    // A second press while the claim runs, or after it, does nothing until the next Show().
    if (_claiming)
        return;
    _claiming = true;
    StartRoutine(ClaimRewardsRoutine());
    Audio::Play("ClaimButton");
    // The close button appears while boxes are still being paid. Leaving at that point is fine for
    // the rewards, as PayRemaining() covers the rest.
    HideCloseButton(false);
    SetClaimButton(false);
    // Its work done, the button bows out and leaves the close button.
    if (_claimButton) {
        SceneObject& button = _claimButton->Object();
        Tween::KillAll(button);
        Tween::Scale(button, 0, 0.25f).SetEase(Ease::InBack).OnComplete({&button, [&button] {
                                                                             button.SetActive(
                                                                                 false);
                                                                         }});
    }
}

Routine PinataViewModel::ClaimRewardsRoutine() {
    // Rewards that have no box to fly from are paid at once.
    for (size_t k = _rewardBoxes.size(); k < _titleDataRewards.size(); ++k)
        PayReward(k, nullptr);
    // Boxes are paid in row order with a pause of 0.1 seconds, so that their sounds and effects
    // follow one another.
    for (size_t k = 0; k < _rewardBoxes.size() && k < _titleDataRewards.size(); ++k) {
        const Ref<RewardBox> box = _rewardBoxes[k];
        // A box that is missing or inactive cannot show its claim, so its reward is paid directly,
        // without sound or pause.
        if (!box || !box->Object().IsActive()) {
            PayReward(k, nullptr);
            continue;
        }
        PayReward(k, box);
        PlaySFX();
        co_await WaitSeconds(0.1f);
    }
    // One save after the loop covers the whole claim.
    if (const Ref<ProgressSaver> saver = Service<ProgressSaver>::Get())
        saver->SaveProgress();
}

void PinataViewModel::PlaySFX() {
    Audio::Play("RewardBoxVFX", _pitch);
    // The note rises with each box claimed, and Show() sets it back to 1.
    _pitch += cPitchSemitoneIncrease;
}

void PinataViewModel::PayReward(size_t index, RewardBox* box) {
    // Both the claim routine and PayRemaining() come through here, and this flag is what stops
    // them paying the same reward twice. An index outside the list is ignored.
    if (index >= _paid.size() || _paid[index])
        return;
    // The flag is set before the payment is made, so a call that comes in during it finds the
    // reward already taken.
    _paid[index] = true;
    if (box) {
        // With a box the reward is left to the box; the code below serves rewards without one.
        box->Claim();
        return;
    }
    const TitleDataReward& reward = _titleDataRewards[index];
    // Items came from the list the unlock granted, so there is nothing to award for them here.
    if (!reward.IsCurrency)
        return;
    if (const Ref<CurrencyService> currency = Service<CurrencyService>::Get()) {
        // The award is given the claim button's position as its starting point, or the origin when
        // there is no button.
        const Vector3 from = _claimButton ? _claimButton->Object().Position() : Vector3();
        currency->AwardCurrency(reward.CurrencyType, reward.Amount, from);
    }
}

// Before the first Show() the flag list is empty and this does nothing. It saves just when it
// settled a reward, so a Hide() followed by OnDisable() does not save twice.
void PinataViewModel::PayRemaining() {
    bool paidAny = false;
    for (size_t k = 0; k < _paid.size(); ++k)
        if (!_paid[k]) {
            PayReward(k, nullptr);
            paidAny = true;
        }
    if (paidAny)
        if (const Ref<ProgressSaver> saver = Service<ProgressSaver>::Get())
            saver->SaveProgress();
}

void PinataViewModel::HideCloseButton(bool hide) {
    if (_closeButton)
        _closeButton->Object().SetActive(!hide);
}

// The button and its shine change together, so the shine marks a button that can be pressed.
void PinataViewModel::SetClaimButton(bool enabled) {
    if (_claimButton)
        _claimButton->SetInteractable(enabled);
    if (_claimShine)
        _claimShine->SetEnabled(enabled);
}

void PinataTouchArea::OnPress(const TouchEvent& touch) {
    // The screen is found through the parents, so the touch area has to sit under it in the scene.
    // The position is passed on in screen coordinates, which the handler converts itself.
    if (const Ref<PinataViewModel> screen = Object().GetInParents<PinataViewModel>())
        screen->OnRenderTextureTouch(touch.screenPosition);
}

} // namespace Vorlan
