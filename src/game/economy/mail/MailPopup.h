#pragma once

#include "engine/content/Template.h"
#include "game/ui/Popup.h"
#include "shared/VorlanTitleData.h"

#include <vector>

namespace Vorlan {

class MailMessageBox;

/// The list of mail: every message of the title data that has not expired, oldest first, each
/// in a box that opens it. Leaving the list counts the unread mail again.
class MailPopup : public Popup {
public:
    void Describe(Fields& fields) override;

    /// Shows the popup and fills it; the main menu opens it so.
    void ShowPopup() override;
    void OnClosePressed();
    static bool HasMailExpired(const ClientServerShared::VTDMailMessage& message);

    const std::vector<Ref<MailMessageBox>>& Boxes() const { return _mailBoxes; }

private:
    void OnDisable() override;

    Ref<SceneObject> _mailScroller;
    Ref<SceneObject> _noMailArea;
    /// Where new boxes go: the scroller's content.
    Ref<SceneObject> _mailContent;
    std::vector<Ref<MailMessageBox>> _mailBoxes;
    Template<MailMessageBox> _messageBoxPrefab;
};

} // namespace Vorlan
