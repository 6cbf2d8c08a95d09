#pragma once

#include "engine/base/Callback.h"
#include "game/ui/Popup.h"
#include "shared/VorlanTitleData.h"
#include <algorithm>

#include <optional>
#include <vector>

namespace Vorlan {

class Button;
class EconomyService;
class ProfileService;
class RawImage;
class RectTransform;
class RewardBox;
class Text;
class UIService;

/// One opened message: its title, text and date, a banner picture fetched from its address, and
/// its gifts with a button that claims them through the backend. Opening it marks it read.
class ViewMailPopup : public Popup {
public:
    static constexpr float _pitchSemitoneIncrease = 0.0594f;
    /// Pictures larger than this are not banners.
    static constexpr size_t cMaxBannerBytes = 4 << 20;
    /// Canvas units kept free under the last part of the message.
    static constexpr float cBottomMargin = 30;

    void Describe(Fields& fields) override;

    void Show(const ClientServerShared::VTDMailMessage& message, Callback<> onClose);
    void OnClaimGiftPressed();
    /// Calls the close callback when there is one, then hides.
    void OnClosePressed();
    void HidePopup() override;
    void GetBannerImage(const std::string& url);
    Routine ClaimRewardsRoutine();
    void PlaySFX();

    /// The banner's height on screen: the message's, kept between these.
    static int BannerHeightFor(int requested) { return std::clamp(requested, 150, 400); }
    const std::optional<ClientServerShared::VTDMailMessage>& Message() const {
        return _vddMailMessage;
    }

private:
    void OnDisable() override;
    void LateUpdate() override;
    Routine BannerRoutine(std::string url, int fetch);
    /// Pays every currency gift of the claim that no box has paid yet, as when the screen is
    /// closed during the walk or a gift has no box.
    void PayRemainingGifts();
    void SetClaimButton(bool interactable);
    bool GiftClaimed() const;
    void FitHolderToContent();

    Ref<SceneObject> _giftsArea;
    std::vector<Ref<RewardBox>> _rewardBoxes;
    Ref<Text> _titleText;
    Ref<Text> _messageText;
    Ref<Text> _timeSentText;
    Ref<SceneObject> _bannerArea;
    Ref<RawImage> _bannerImage;
    Ref<RectTransform> _bannerMask;
    Ref<Button> _claimButton;
    std::optional<ClientServerShared::VTDMailMessage> _vddMailMessage;
    Ref<EconomyService> _economyService;
    Ref<ProfileService> _profileService;
    Ref<UIService> _uiManager;
    Callback<> _onClose;
    float _pitch = 1;

    /// The gifts of a successful claim, by index, while they are being paid.
    std::vector<std::optional<ClientServerShared::TitleDataReward>> _unpaidGifts;
    /// Grows with each banner asked for, so that a late picture of another message is dropped.
    int _bannerFetch = 0;
    std::optional<std::string> _bannerBytes;
    bool _bannerAnswered = false;
};

} // namespace Vorlan
