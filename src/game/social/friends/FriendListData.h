#pragma once

#include "game/online/profile/VorlanProfile.h"
#include "game/social/hub/ProfileButtonWidget.h"
#include "game/social/seen/SeenService.h"

#include "engine/ui/RecyclingList.h"

#include <string>

namespace Vorlan {

class NotificationBadge;
class Text;

/// One entry of the friends list: a section header or a player's row.
struct FriendListData {
    virtual ~FriendListData() = default;
    float CellHeight = 125;
};

/// A friend's row, or that of a player who invited the local player.
struct FriendCellViewData : FriendListData {
    FriendCellViewData(VorlanProfilePtr profile, ProfileButtonWidget::OpenChat onOpenChat)
        : PlayerFriend(std::move(profile)), OnOpenChatCallback(std::move(onOpenChat)) {}
    VorlanProfilePtr PlayerFriend;
    ProfileButtonWidget::OpenChat OnOpenChatCallback;
};

/// The title over a section, with the section's unread count.
struct FriendHeaderCellViewData : FriendListData {
    FriendHeaderCellViewData(std::string text, SeenService::SeenType seenType)
        : Text(std::move(text)), SeenType(seenType) {
        CellHeight = 60;
    }
    std::string Text;
    SeenService::SeenType SeenType;
};

/// The row view of a player in the friends list.
class FriendCellView : public CellView {
public:
    void Describe(Fields& fields) override;
    void SetData(const FriendCellViewData& data);

private:
    Ref<ProfileButtonWidget> _profileButtonWidget;
};

/// The row view of a section title in the friends list.
class FriendHeaderCellView : public CellView {
public:
    void Describe(Fields& fields) override;
    void SetData(const FriendHeaderCellViewData& data);

private:
    Ref<::Vorlan::Text> _text;
    Ref<NotificationBadge> _notificationBadge;
};

} // namespace Vorlan
