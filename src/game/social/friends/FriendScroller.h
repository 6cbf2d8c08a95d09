#pragma once

#include "game/social/friends/FriendListData.h"

#include "engine/content/Template.h"
#include "engine/ui/RecyclingList.h"

#include <memory>
#include <vector>

namespace Vorlan {

/// Feeds the friends list: the invites received under their header, then the friends under
/// theirs. Only the rows in view exist.
class FriendScroller : public Component, public RecyclingListSource {
public:
    void Describe(Fields& fields) override;

    void Init(ProfileButtonWidget::OpenChat onOpenChatCallback);
    void Refresh();

    int GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, int dataIndex) override;
    CellView& GetCellView(RecyclingList& list, int dataIndex, int cellIndex) override;

    const std::vector<std::unique_ptr<FriendListData>>& Data() const { return _data; }

private:
    Ref<RecyclingList> _friendScroller;
    Template<FriendCellView> _friendCellViewPrefab;
    Template<FriendHeaderCellView> _friendHeaderCellViewPrefab;
    std::vector<std::unique_ptr<FriendListData>> _data;
    ProfileButtonWidget::OpenChat _onOpenChatCallback;
};

} // namespace Vorlan
