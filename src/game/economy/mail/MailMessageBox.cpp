/*
 * Fills one row of the mail list from a message and keeps its look in step with the player's
 * records. Init stores the message, writes the texts and sets up the gift boxes, then leaves the
 * badge and background to Refresh. Refresh can run again without Init, which is how the row
 * catches up after OnOpenPressed has handed the message to the view popup.
 */
#include "game/economy/mail/MailMessageBox.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Service.h"
#include "game/economy/mail/MailText.h"
#include "game/economy/mail/RewardBox.h"
#include "game/economy/mail/ViewMailPopup.h"
#include "game/online/ProfileService.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"
#include "shared/SharedMailUtils.h"

namespace Vorlan {

VORLAN_COMPONENT(MailMessageBox);

namespace Mail = ClientServerShared::SharedMailUtils;

void MailMessageBox::Describe(Fields& fields) {
    fields("colorUnread", _colorUnread);
    fields("colorRead", _colorRead);
    fields("rewardBoxes", _rewardBoxes);
    fields("titleText", _titleText);
    fields("messageText", _messageText);
    fields("timeSentText", _timeSentText);
    fields("newBadge", _newBadge);
    fields.Operation("OnOpenPressed", this, &MailMessageBox::OnOpenPressed);
}

// Can be called again with another message, since the list reuses its rows. The message is stored
// first because Refresh does nothing without one.
void MailMessageBox::Init(const ClientServerShared::VTDMailMessage& message) {
    _vddMailMessage = message;
    _bgImage = Object().Get<Image>();
    if (!_profileService)
        _profileService = Service<ProfileService>::Get();
    MailText::Show(message, _titleText.Get(), _messageText.Get(), _timeSentText.Get());
    ClientPlayerInfo* player = _profileService ? _profileService->GetClientPlayerInfo() : nullptr;
    const bool claimed =
        player && Mail::IsMessageGiftClaimed(message, player->GetClientReadOnlyPlayerData().Data());
    // All boxes go dark first, so a row that showed three gifts and now has one does not keep the
    // other two.
    for (const Ref<RewardBox>& box : _rewardBoxes)
        if (box)
            box->Object().SetActive(false);
    // Stands in for absent gifts, so that the loop below runs zero times.
    const std::vector<ClientServerShared::TitleDataReward> none;
    const auto& gifts = message.Gifts ? *message.Gifts : none;
    // The shorter list sets the limit: with five gifts and three boxes, the first three gifts are
    // shown.
    for (size_t i = 0; i < gifts.size() && i < _rewardBoxes.size(); ++i)
        if (const Ref<RewardBox>& box = _rewardBoxes[i]) {
            // Must come before the box's Init, which switches the object off again when the item
            // has no catalog config.
            box->Object().SetActive(true);
            box->Init(gifts[i], claimed, RewardBox::Mode::Simple);
        }
    Refresh();
}

void MailMessageBox::Refresh() {
    if (!_vddMailMessage)
        return;
    // Without a player the message counts as unread and its gifts keep the look they have.
    ClientPlayerInfo* player = _profileService ? _profileService->GetClientPlayerInfo() : nullptr;
    const std::string uid = _vddMailMessage->UID.value_or("");
    const bool read = player && player->GetClientPlayerData().Data().ReadMailMessages.contains(uid);
    if (_newBadge)
        _newBadge->SetActive(!read);
    // Only boxes that are switched on hold a gift of this message; the rest are left alone.
    if (player &&
        Mail::IsMessageGiftClaimed(*_vddMailMessage, player->GetClientReadOnlyPlayerData().Data()))
        for (const Ref<RewardBox>& box : _rewardBoxes)
            if (box && box->Object().IsActiveSelf())
                box->SetVisualsClaimed();
    if (_bgImage)
        _bgImage->SetColor(read ? _colorRead : _colorUnread);
}

void MailMessageBox::OnOpenPressed() {
    if (!_vddMailMessage) {
        Log::Error("The _vddMailMessage  is null");
        return;
    }
    const Ref<UIService> ui = Service<UIService>::Get();
    ViewMailPopup* view = ui && ui->ViewStack()
                              ? ui->ViewStack()->GetViewModelAndPushToTop<ViewMailPopup>()
                              : nullptr;
    // Refresh goes along as a callback, so the popup can have this row redrawn.
    if (view)
        view->Show(*_vddMailMessage, {this, &MailMessageBox::Refresh});
    Audio::Play("OpenMessage");
}

} // namespace Vorlan
