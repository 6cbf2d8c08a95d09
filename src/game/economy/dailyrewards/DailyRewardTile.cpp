/*
 * Shows one day's reward and turns taps into claims. Init fills the tile and leaves it plain; the
 * popup's count-up later calls SetLockState, which asks the service for the day's state and picks
 * the claimable or the claimed look. `_canClaimReward` decides what a tap does, and it is dropped
 * while a claim is under way. The view model carries the claim out and reports back to
 * OnClaimedReward, which settles the final look.
 */
#include "game/economy/dailyrewards/DailyRewardTile.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/core/Service.h"
#include "game/core/network/NetworkService.h"
#include "game/economy/EconomyService.h"
#include "game/economy/dailyrewards/DailyRewardsService.h"
#include "game/economy/dailyrewards/DailyRewardsViewModel.h"
#include "game/shell/ScreenLookup.h"

namespace Vorlan {

VORLAN_COMPONENT(DailyRewardTile);

namespace {

constexpr float cFadeSeconds = 0.1f;
/// A claimed day's reward stays in sight, faint, beside its tick.
constexpr float cClaimedIconAlpha = 0.35f;

} // namespace

void DailyRewardTile::Describe(Fields& fields) {
    fields("rewardImage", _rewardImage);
    fields("claimableBackgroundImage", _claimableBackgroundImage);
    fields("claimRewardText", _claimRewardText);
    fields("rewardValueText", _rewardValueText);
    fields("rewardClaimedGroup", _rewardClaimedGroup);
    fields("nextRewardPath", _nextRewardPath);
    fields("completePathColour", _completePathColour);
    fields("defaultPathColour", _defaultPathColour);
    fields.Operation("OnClick", this, &DailyRewardTile::OnClick);
}

void DailyRewardTile::Init(DailyRewardsViewModel& viewModel,
                           const ClientServerShared::PlayerDataDailyReward& reward, int day) {
    _rewardsViewmodel = &viewModel;
    _day = day;
    // The popup fills its tiles anew at each showing, so what the last one left behind is cleared
    // first.
    ResetLook();
    if (const Ref<EconomyService> economy = Service<EconomyService>::Get(); economy && _rewardImage)
        _rewardImage->SetSprite(const_cast<Sprite*>(
            economy->GetIconForReward(reward.Reward ? &*reward.Reward : nullptr)));
    // Only currency has an amount to show, 250 as "250"; other rewards blank the text, which also
    // wipes an earlier value.
    if (_rewardValueText)
        _rewardValueText->SetText(reward.Reward && reward.Reward->IsCurrency
                                      ? std::to_string(reward.Reward->Amount)
                                      : "");
}

void DailyRewardTile::ResetLook() {
    _canClaimReward = false;
    // Running fades are stopped before alpha is set, or they would go on to overwrite it.
    for (Graphic* graphic : LookGraphics()) {
        Tween::KillAll(*graphic);
        graphic->SetAlpha(1);
    }
    if (_claimableBackgroundImage)
        _claimableBackgroundImage->Object().SetActive(false);
    if (_claimRewardText)
        _claimRewardText->Object().SetActive(false);
    if (_rewardClaimedGroup)
        _rewardClaimedGroup->SetActive(false);
    if (_rewardImage)
        _rewardImage->Object().SetActive(true);
}

// Collects just the parts that exist and carry a Graphic. The pointers are raw and meant for use
// at once, not for keeping.
std::vector<Graphic*> DailyRewardTile::LookGraphics() const {
    std::vector<Graphic*> graphics;
    const auto add = [&](SceneObject* part) {
        if (const Ref<Graphic> graphic = part ? part->Get<Graphic>() : nullptr)
            graphics.push_back(graphic.Get());
    };
    add(_claimableBackgroundImage ? &_claimableBackgroundImage->Object() : nullptr);
    add(_claimRewardText ? &_claimRewardText->Object() : nullptr);
    add(_rewardClaimedGroup.Get());
    add(_rewardImage ? &_rewardImage->Object() : nullptr);
    return graphics;
}

// Call it only for days below the streak: a day that is not claimable gets the claimed look,
// whatever the reason. With a streak of 3, an unclaimed day 2 unlocks and a claimed day 0 locks,
// but day 5 would look claimed too.
void DailyRewardTile::SetLockState() {
    const Ref<DailyRewardsService> service = Service<DailyRewardsService>::Get();
    if (service && service->IsDayClaimable(_day))
        UnlockTile();
    else
        LockTile();
    Tween::KillAll(Object());
    // A punch stopped midway leaves the scale off, so it goes back to 1 before the next one
    // starts.
    Object().SetLocalScale(1);
    Tween::PunchScale(Object(), Vector3(0.2f, 0.2f, 0), 0.4f, 1, 0.1f).SetId("rewardtile");
}

void DailyRewardTile::LockTile() {
    _canClaimReward = false;
    // The claimable face fades away, and the claimed one, with its tick, fades in over it.
    if (_claimableBackgroundImage && _claimableBackgroundImage->Object().IsActiveSelf())
        if (const Ref<Graphic> glow = _claimableBackgroundImage->Object().Get<Graphic>()) {
            Tween::KillAll(*glow);
            UITween::Fade(*glow, 0, cFadeSeconds)
                .OnComplete({this, [this] {
                                 if (_claimableBackgroundImage)
                                     _claimableBackgroundImage->Object().SetActive(false);
                             }});
        }
    if (_claimRewardText) {
        _claimRewardText->Object().SetActive(true);
        _claimRewardText->SetTerm("claimed");
        FadeIn(_claimRewardText->Object());
    }
    if (_rewardClaimedGroup) {
        _rewardClaimedGroup->SetActive(true);
        FadeIn(*_rewardClaimedGroup);
    }
    if (_rewardImage) {
        Tween::KillAll(*_rewardImage);
        UITween::Fade(*_rewardImage, cClaimedIconAlpha, cFadeSeconds);
    }
}

// Starts from alpha 0 so that the part fades in even if it was fully visible before.
void DailyRewardTile::FadeIn(SceneObject& part) {
    if (const Ref<Graphic> graphic = part.Get<Graphic>()) {
        Tween::KillAll(*graphic);
        graphic->SetAlpha(0);
        UITween::Fade(*graphic, 1, cFadeSeconds);
    }
}

void DailyRewardTile::UnlockTile() {
    _canClaimReward = true;
    // Stopping the tweens also drops a fade-out begun by LockTile, whose completion would switch
    // the claimable background off again.
    for (Graphic* graphic : LookGraphics()) {
        Tween::KillAll(*graphic);
        graphic->SetAlpha(1);
    }
    if (_claimableBackgroundImage)
        _claimableBackgroundImage->Object().SetActive(true);
    if (_claimRewardText) {
        _claimRewardText->Object().SetActive(true);
        _claimRewardText->SetTerm("claim");
    }
}

void DailyRewardTile::GoToNextRewardPath() {
    if (_nextRewardPath)
        _nextRewardPath->SetColor(_completePathColour);
}

// ResetLook leaves the path's colour alone; the popup calls this when it closes to undo
// GoToNextRewardPath.
void DailyRewardTile::ResetRewardPath() {
    if (_nextRewardPath)
        _nextRewardPath->SetColor(_defaultPathColour);
}

void DailyRewardTile::OnClick() {
    if (_canClaimReward)
        ClaimReward();
    else if (_rewardsViewmodel)
        _rewardsViewmodel->WiggleHourGlass();
}

void DailyRewardTile::ClaimReward() {
    Audio::Play("RewardClaimed");
    const Ref<NetworkService> network = Service<NetworkService>::Get();
    // Offline, the flag is still set when this returns, so the player can tap again once
    // connected.
    if (network && !network->HasConnectivity()) {
        ShowOfflineToast("offline");
        return;
    }
    // Not claimable while the claim is on its way, so that a second tap cannot claim twice.
    _canClaimReward = false;
    if (_rewardsViewmodel)
        _rewardsViewmodel->RewardClaimed(_day, Object().Position(),
                                         {this, &DailyRewardTile::OnClaimedReward});
}

void DailyRewardTile::OnClaimedReward(bool claimed) {
    // A failed claim asks the service again, so a day that is still claimable can be tapped once
    // more.
    if (!claimed) {
        SetLockState();
        return;
    }
    LockTile();
    Tween::KillAll(Object());
    Object().SetLocalScale(1);
    Tween::PunchScale(Object(), Vector3(0.25f, 0.25f, 0), 0.4f, 1, 0.1f).SetId("rewardtile");
}

} // namespace Vorlan
