#include "game/economy/mail/ViewMailPopup.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/core/Service.h"
#include "game/economy/EconomyService.h"
#include "game/economy/inventory/ClientInventory.h"
#include "game/economy/mail/MailText.h"
#include "game/economy/mail/RewardBox.h"
#include "game/online/OnlineServices.h"
#include "game/online/ProfileService.h"
#include "game/store/currency/CurrencyService.h"
#include "game/ui/UIService.h"
#include "game/world/FlowParticipants.h"
#include "shared/SharedMailUtils.h"

#include "services/ServiceHub.h"
#include "services/http/ConnectivityProbe.h"

namespace Vorlan {

VORLAN_COMPONENT(ViewMailPopup);

namespace Mail = ClientServerShared::SharedMailUtils;

namespace {

/// The error's text for the player: the mail refusals in their own words, else what it says.
std::string ErrorText(const ErrorCodes::VorlanError& error) {
    using Code = ErrorCodes::VorlanError::GameCode;
    if (error.VorlanErrorCode == Code::MailGiftAlreadyClaimed)
        return Localization::Translate("mail-gift-already-claimed");
    if (error.VorlanErrorCode == Code::MailNoGiftToClaim)
        return Localization::Translate("mail-no-gift-to-claim");
    return error.ErrorMessage && !error.ErrorMessage->empty()
               ? *error.ErrorMessage
               : Localization::Translate("unknown-error");
}

/// A banner address that is only a path names a file that our own backend serves.
std::string ResolveBannerAddress(const std::string& url) {
    if (!url.starts_with("/") || url.starts_with("//") || !ServiceHub::Exists())
        return url;
    return ServiceHub::Get().Settings().playFab.endpoint + url;
}

} // namespace

void ViewMailPopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("giftsArea", _giftsArea);
    fields("rewardBoxes", _rewardBoxes);
    fields("titleText", _titleText);
    fields("messageText", _messageText);
    fields("timeSentText", _timeSentText);
    fields("bannerArea", _bannerArea);
    fields("bannerImage", _bannerImage);
    fields("bannerMask", _bannerMask);
    fields("claimButton", _claimButton);
    fields.Operation("OnClaimGiftPressed", this, &ViewMailPopup::OnClaimGiftPressed);
    fields.Operation("OnClosePressed", this, &ViewMailPopup::OnClosePressed);
}

void ViewMailPopup::Show(const ClientServerShared::VTDMailMessage& message, Callback<> onClose) {
    ShowPopup();
    _economyService = Service<EconomyService>::Get();
    _profileService = Service<ProfileService>::Get();
    _uiManager = Service<UIService>::Get();
    _vddMailMessage = message;
    _onClose = std::move(onClose);
    _pitch = 1;
    _unpaidGifts.clear();

    MailText::Show(message, _titleText.Get(), _messageText.Get(), _timeSentText.Get());

    ClientPlayerInfo* player = _profileService ? _profileService->GetClientPlayerInfo() : nullptr;
    const bool claimed = GiftClaimed();
    for (const Ref<RewardBox>& box : _rewardBoxes)
        if (box)
            box->Object().SetActive(false);
    SetClaimButton(!claimed);
    const bool hasGifts = message.Gifts && !message.Gifts->empty();
    if (_giftsArea)
        _giftsArea->SetActive(hasGifts);
    for (size_t i = 0; hasGifts && i < message.Gifts->size() && i < _rewardBoxes.size(); ++i)
        if (const Ref<RewardBox>& box = _rewardBoxes[i]) {
            box->Object().SetActive(true);
            box->Init((*message.Gifts)[i], claimed, RewardBox::Mode::Detailed);
            if (!claimed)
                box->PlayAppearVFX();
        }

    const std::string url = message.BannerURL.value_or("");
    if (!message.ShowBanner || url.empty()) {
        if (_bannerArea)
            _bannerArea->SetActive(false);
    } else {
        // The area's anchors meet at one point, so its size delta is its size.
        if (_bannerMask)
            _bannerMask->SetSizeDelta(
                Vector2(_bannerMask->SizeDelta().x, float(BannerHeightFor(message.BannerHeight))));
        if (_bannerArea)
            _bannerArea->SetActive(true);
        if (_bannerImage)
            _bannerImage->Object().SetActive(false);
        GetBannerImage(url);
    }
    FitHolderToContent();

    if (player) {
        player->GetClientPlayerData().Data().ReadMailMessages.insert(message.UID.value_or(""));
        player->GetClientPlayerData().Save();
    }
}

void ViewMailPopup::LateUpdate() { FitHolderToContent(); }

void ViewMailPopup::FitHolderToContent() {
    // The content is a column inside the holder's frame; the holder grows or shrinks with it, so
    // that a short message without a banner or gifts gets a short popup. The parts keep their
    // own sizes, so the height is known before the column is next laid out, and the close
    // button does not move under a finger.
    SceneObject* column = _giftsArea ? _giftsArea->Parent() : nullptr;
    const Ref<VerticalLayout> layout = column ? column->Get<VerticalLayout>() : nullptr;
    const Ref<RectTransform> columnRect = column ? column->Get<RectTransform>() : nullptr;
    const Ref<RectTransform> holderRect = _holder ? _holder->Get<RectTransform>() : nullptr;
    if (!layout || !columnRect || !holderRect)
        return;
    float height = layout->GetPadding().top + layout->GetPadding().bottom;
    int parts = 0;
    for (SceneObject* part : column->Children())
        if (const Ref<RectTransform> rect = part->Get<RectTransform>();
            rect && part->IsActiveSelf()) {
            height += rect->SizeDelta().y;
            ++parts;
        }
    if (parts > 1)
        height += layout->Spacing() * float(parts - 1);
    const float frame = -columnRect->SizeDelta().y;
    holderRect->SetSizeDelta(Vector2(holderRect->SizeDelta().x, height + frame + cBottomMargin));
}

bool ViewMailPopup::GiftClaimed() const {
    ClientPlayerInfo* player = _profileService ? _profileService->GetClientPlayerInfo() : nullptr;
    return player && _vddMailMessage &&
           Mail::IsMessageGiftClaimed(*_vddMailMessage,
                                      player->GetClientReadOnlyPlayerData().Data());
}

void ViewMailPopup::SetClaimButton(bool interactable) {
    if (_claimButton)
        _claimButton->SetInteractable(interactable);
}

void ViewMailPopup::OnClosePressed() {
    if (_onClose)
        _onClose();
    HidePopup();
}

void ViewMailPopup::HidePopup() {
    // The walk stops here rather than when the spring-out ends, and what it had not reached is
    // paid at once.
    StopAllRoutines();
    PayRemainingGifts();
    Popup::HidePopup();
}

void ViewMailPopup::OnDisable() {
    // The walk ends with the screen; what it had not reached yet is paid all the same.
    PayRemainingGifts();
    Popup::OnDisable();
}

void ViewMailPopup::GetBannerImage(const std::string& url) {
    Log::Filtered("Network", "{}", url);
    const int fetch = ++_bannerFetch;
    _bannerBytes.reset();
    _bannerAnswered = false;
    ServiceHub* hub = OnlineServices::Hub();
    if (!hub) {
        _bannerAnswered = true;
    } else {
        hub->Fetcher().Fetch(ResolveBannerAddress(url), cMaxBannerBytes,
                             {this,
                              [this, fetch](const std::string& bytes) {
                                  if (fetch != _bannerFetch)
                                      return;
                                  _bannerBytes = bytes;
                                  _bannerAnswered = true;
                              }},
                             {this,
                              [this, fetch](const std::string& why) {
                                  if (fetch != _bannerFetch)
                                      return;
                                  Log::Filtered("Network", "The banner did not come: {}", why);
                                  _bannerAnswered = true;
                              }},
                             10);
    }
    StartRoutine(BannerRoutine(url, fetch));
}

Routine ViewMailPopup::BannerRoutine(std::string url, int fetch) {
    co_await WaitUntil([this] { return _bannerAnswered; });
    if (fetch != _bannerFetch || !_bannerBytes || !_bannerImage)
        co_return;
    std::optional<Picture> picture = DecodePicture(*_bannerBytes);
    _bannerBytes.reset();
    if (!picture) {
        Log::Error("The banner at {} is not a picture", url);
        co_return;
    }
    const float aspect = float(picture->width) / float(picture->height);
    _bannerImage->SetPixels(picture->width, picture->height, std::move(picture->rgba));
    // Covers the banner's area, keeping the picture's shape; the mask cuts what is beyond.
    const Ref<RectTransform> rect = _bannerImage->Object().Get<RectTransform>();
    if (rect && _bannerMask) {
        const Vector2 area = _bannerMask->SizeDelta();
        const float width = std::max(area.x, area.y * aspect);
        rect->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
        rect->SetSizeDelta(Vector2(width, width / aspect));
    }
    _bannerImage->SetAlpha(0);
    _bannerImage->Object().SetActive(true);
    UITween::Fade(*_bannerImage, 1, 0.25f);
}

void ViewMailPopup::OnClaimGiftPressed() {
    if (!_vddMailMessage)
        return;
    // Not pressable while the claim is on its way, so that it goes out once.
    SetClaimButton(false);
    if (_uiManager)
        _uiManager->ShowSpinner();
    if (!_economyService)
        _economyService = Service<EconomyService>::Get();
    if (!_economyService) {
        if (_uiManager)
            _uiManager->HideSpinner();
        SetClaimButton(true);
        return;
    }
    const ClientServerShared::VTDMailMessage message = *_vddMailMessage;
    _economyService->GetMailGifts().ClaimGiftsRemote(
        message,
        {this,
         [this, message] {
             if (_uiManager)
                 _uiManager->HideSpinner();
             SetClaimButton(false);
             _unpaidGifts.clear();
             if (message.Gifts)
                 for (const ClientServerShared::TitleDataReward& gift : *message.Gifts)
                     _unpaidGifts.emplace_back(gift.IsCurrency ? std::optional(gift)
                                                               : std::nullopt);
             // The backend has recorded the claim, so the gifts are paid and saved now, each
             // flying in from its box; the walk only shows them claimed one by one. Paying them
             // as the walk went would lose those it had not reached if the game were killed.
             for (size_t i = 0; i < _rewardBoxes.size() && i < _unpaidGifts.size(); ++i)
                 if (_unpaidGifts[i] && _rewardBoxes[i] && _rewardBoxes[i]->Object().IsActive()) {
                     _rewardBoxes[i]->PayReward();
                     _unpaidGifts[i].reset();
                 }
             PayRemainingGifts();
             if (Object().IsActive())
                 StartRoutine(ClaimRewardsRoutine());
         }},
        {this, [this](const ErrorCodes::VorlanError& error) {
             if (_uiManager) {
                 _uiManager->HideSpinner();
                 _uiManager->ShowErrorPopup(EconomyService::cErrorPopupTitle, ErrorText(error));
             }
             // Claimable again, unless the records say that the gift has been claimed.
             SetClaimButton(!GiftClaimed());
         }});
    Audio::Play("ClaimButton");
}

Routine ViewMailPopup::ClaimRewardsRoutine() {
    for (size_t i = 0; i < _rewardBoxes.size(); ++i) {
        const Ref<RewardBox> box = _rewardBoxes[i];
        if (!box || !box->Object().IsActive())
            continue;
        box->PlayClaimed();
        PlaySFX();
        _pitch += _pitchSemitoneIncrease;
        co_await WaitSeconds(0.25f);
    }
    PayRemainingGifts();
    if (ClientInventory* inventory = EconomyService::Inventory())
        inventory->RefreshInventory(nullptr, nullptr);
}

void ViewMailPopup::PayRemainingGifts() {
    if (_unpaidGifts.empty())
        return;
    const Ref<CurrencyService> currency = Service<CurrencyService>::Get();
    const Ref<Camera> camera = Camera::Main();
    const Vector3 at =
        camera ? camera->Object().Position() + camera->Object().Forward() * 10 : Vector3();
    for (std::optional<ClientServerShared::TitleDataReward>& gift : _unpaidGifts) {
        if (gift && currency)
            currency->AwardCurrency(gift->CurrencyType, gift->Amount, at);
        gift.reset();
    }
    _unpaidGifts.clear();
    if (const Ref<ProgressSaver> saver = Service<ProgressSaver>::Get())
        saver->SaveProgress();
}

void ViewMailPopup::PlaySFX() { Audio::Play("RewardBoxVFX", _pitch); }

} // namespace Vorlan
