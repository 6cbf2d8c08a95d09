/*
 * Binds list entries to their row views: FriendScroller picks the view, and SetData copies the
 * entry's content into its widgets.
 */
#include "game/social/friends/FriendListData.h"

#include "game/social/hub/NotificationBadge.h"

#include "engine/ui/Text.h"

namespace Vorlan {

VORLAN_COMPONENT(FriendCellView);
VORLAN_COMPONENT(FriendHeaderCellView);

void FriendCellView::Describe(Fields& fields) {
    // The base call declares the fields of CellView next to this class's own.
    CellView::Describe(fields);
    fields("profileButtonWidget", _profileButtonWidget);
}

void FriendCellView::SetData(const FriendCellViewData& data) {
    if (_profileButtonWidget)
        _profileButtonWidget->Init(data.PlayerFriend, data.OnOpenChatCallback);
}

void FriendHeaderCellView::Describe(Fields& fields) {
    CellView::Describe(fields);
    fields("text", _text);
    fields("notificationBadge", _notificationBadge);
}

// Each widget is optional, so a header without a badge still shows its title.
void FriendHeaderCellView::SetData(const FriendHeaderCellViewData& data) {
    if (_text)
        _text->SetText(data.Text);
    if (_notificationBadge)
        _notificationBadge->UpdateSeenType(data.SeenType);
}

} // namespace Vorlan
