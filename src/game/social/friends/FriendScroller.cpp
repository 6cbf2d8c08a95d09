/*
 * Flattens the friend lists into one row of entries and serves them to a recycling list by index.
 * Refresh rebuilds the entries from ClientPlayerFriends and asks for a reload; the list then calls
 * back for the count, heights and views. Init must come first, since it supplies both the source
 * and the chat callback.
 */
#include "game/social/friends/FriendScroller.h"

#include "game/core/Service.h"
#include "game/social/friends/ClientPlayerFriends.h"

#include "engine/ui/Localization.h"

namespace Vorlan {

VORLAN_COMPONENT(FriendScroller);

using Social::ClientPlayerFriends;

void FriendScroller::Describe(Fields& fields) {
    fields("friendScroller", _friendScroller);
    fields("friendCellViewPrefab", _friendCellViewPrefab);
    fields("friendHeaderCellViewPrefab", _friendHeaderCellViewPrefab);
}

void FriendScroller::Init(ProfileButtonWidget::OpenChat onOpenChatCallback) {
    // Stored before Refresh, which copies it into every player row it builds.
    _onOpenChatCallback = std::move(onOpenChatCallback);
    if (_friendScroller)
        _friendScroller->SetSource(this);
    Refresh();
}

void FriendScroller::Refresh() {
    // Cleared before the service lookup, so a missing service gives an empty list, not stale rows.
    _data.clear();
    if (const Ref<ClientPlayerFriends> friends = Service<ClientPlayerFriends>::Get()) {
        // An empty section gets no header. With 2 invites and 3 friends there are 7 entries:
        // headers at 0 and 3, and a total of 2 * 60 + 5 * 125 = 745 in cell heights.
        if (friends->HasUnconfirmedFriends()) {
            _data.push_back(std::make_unique<FriendHeaderCellViewData>(
                Localization::Translate("friend-invite"), SeenService::SeenType::FriendInvite));
            for (const VorlanProfilePtr& profile : friends->UnconfirmedFriends())
                _data.push_back(std::make_unique<FriendCellViewData>(profile, _onOpenChatCallback));
        }
        if (friends->HasFriends()) {
            _data.push_back(std::make_unique<FriendHeaderCellViewData>(
                Localization::Translate("friends"), SeenService::SeenType::FriendsChat));
            for (const auto& [titleID, profile] : friends->Friends())
                _data.push_back(std::make_unique<FriendCellViewData>(profile, _onOpenChatCallback));
        }
    }
    if (_friendScroller)
        _friendScroller->ReloadData(0);
}

int FriendScroller::GetNumberOfCells(RecyclingList&) { return int(_data.size()); }

float FriendScroller::GetCellViewSize(RecyclingList&, int dataIndex) {
    // There is no range check: the index must lie below the count that GetNumberOfCells reports
    // for the current entries.
    return _data[size_t(dataIndex)]->CellHeight;
}

CellView& FriendScroller::GetCellView(RecyclingList& list, int dataIndex, int) {
    const FriendListData& entry = *_data[size_t(dataIndex)];
    if (const auto* header = dynamic_cast<const FriendHeaderCellViewData*>(&entry)) {
        auto& view =
            static_cast<FriendHeaderCellView&>(list.GetCellView(_friendHeaderCellViewPrefab));
        view.SetData(*header);
        return view;
    }
    auto& view = static_cast<FriendCellView&>(list.GetCellView(_friendCellViewPrefab));
    // The unchecked cast holds because Refresh adds only two kinds of entry and headers have
    // returned above. A third kind needs its own branch before this line.
    view.SetData(static_cast<const FriendCellViewData&>(entry));
    return view;
}

} // namespace Vorlan
