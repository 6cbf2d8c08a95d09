#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "shared/ReadOnlyPlayerData.h"

namespace Vorlan {

class Graphic;
class Image;
class Text;
class LocalizedText;
class DailyRewardsViewModel;

/// One day of the daily-rewards popup: its reward's icon and amount, and a plain, claimable or
/// claimed look. A tap claims a claimable day and wiggles the hourglass otherwise.
class DailyRewardTile : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(DailyRewardsViewModel& viewModel,
              const ClientServerShared::PlayerDataDailyReward& reward, int day);
    /// Plain until the count-up reaches it.
    void ResetLook();
    /// The look of a reached day: claimed or claimable.
    void SetLockState();
    void OnClick();
    /// Colours the way on to the next day as walked.
    void GoToNextRewardPath();
    void ResetRewardPath();

private:
    void UnlockTile();
    void LockTile();
    void FadeIn(SceneObject& part);
    /// The parts that the claimable and claimed looks fade.
    std::vector<Graphic*> LookGraphics() const;
    void ClaimReward();
    void OnClaimedReward(bool claimed);

    Ref<Image> _rewardImage;
    Ref<Image> _claimableBackgroundImage;
    Ref<LocalizedText> _claimRewardText;
    Ref<Text> _rewardValueText;
    Ref<SceneObject> _rewardClaimedGroup;
    /// The way on to the next day; the last day has none.
    Ref<Image> _nextRewardPath;
    Color _completePathColour = Color::White;
    Color _defaultPathColour = Color::White;
    Ref<DailyRewardsViewModel> _rewardsViewmodel;
    bool _canClaimReward = false;
    int _day = 0;
};

} // namespace Vorlan
