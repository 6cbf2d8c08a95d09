/*
 * Builds the mail list each time the popup is shown, from the current title data. Messages are
 * filtered by expiry, sorted by sending time and laid into a pool of boxes that grows on demand
 * and is never shrunk to fit. Closing by the button hides the popup, while the unread count is
 * redone in OnDisable.
 */
#include "game/economy/mail/MailPopup.h"

#include "game/core/Service.h"
#include "game/core/TimeService.h"
#include "game/core/titledata/TitleDataService.h"
#include "game/economy/mail/MailMessageBox.h"
#include "game/social/seen/SeenService.h"

#include <algorithm>

namespace Vorlan {

VORLAN_COMPONENT(MailPopup);

void MailPopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("mailScroller", _mailScroller);
    fields("noMailArea", _noMailArea);
    fields("mailContent", _mailContent);
    fields("mailBoxes", _mailBoxes);
    fields("messageBoxPrefab", _messageBoxPrefab);
    fields.Operation("OnClosePressed", this, &MailPopup::OnClosePressed);
}

// The comparison is strict: a message that expires exactly now is still listed.
bool MailPopup::HasMailExpired(const ClientServerShared::VTDMailMessage& message) {
    return message.TimeExpires.Time < TimeService::TimeNow();
}

void MailPopup::ShowPopup() {
    Popup::ShowPopup();
    std::vector<ClientServerShared::VTDMailMessage> messages;
    for (const ClientServerShared::VTDMailMessage& message :
         TitleDataService::CurrentTitleData().Mail.Messages)
        if (!HasMailExpired(message))
            messages.push_back(message);
    // Stable, so messages sent at the same time keep their title data order.
    std::stable_sort(messages.begin(), messages.end(), [](const auto& a, const auto& b) {
        return a.TimeSent.Time < b.TimeSent.Time;
    });
    // The loops below dereference boxes unchecked, so empty references have to go first.
    std::erase_if(_mailBoxes, [](const Ref<MailMessageBox>& box) { return !box; });
    for (size_t i = 0; i < messages.size(); ++i) {
        // With three boxes and five messages two boxes are made; if two messages remain next time,
        // the last three boxes are hidden and kept.
        if (i >= _mailBoxes.size()) {
            // Without a prefab the list stops at the boxes it already has.
            if (!_messageBoxPrefab)
                break;
            const Ref<MailMessageBox> made =
                _messageBoxPrefab.Instantiate(_mailContent ? _mailContent.Get() : &Object());
            if (!made)
                break;
            // Named by place, so that each box can be told apart.
            made->Object().SetName("Message" + std::to_string(i + 1));
            _mailBoxes.push_back(made);
        }
        _mailBoxes[i]->Object().SetActive(true);
        _mailBoxes[i]->Init(messages[i]);
    }
    for (size_t i = messages.size(); i < _mailBoxes.size(); ++i)
        _mailBoxes[i]->Object().SetActive(false);
    if (_mailScroller)
        _mailScroller->SetActive(!messages.empty());
    if (_noMailArea)
        _noMailArea->SetActive(messages.empty());
}

void MailPopup::OnClosePressed() { HidePopup(); }

void MailPopup::OnDisable() {
    if (const Ref<SeenService> seen = Service<SeenService>::Get())
        seen->CalculateUnreadMail();
    Popup::OnDisable();
}

} // namespace Vorlan
