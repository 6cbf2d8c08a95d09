#pragma once

#include "game/social/clans/VorlanClan.h"

#include "engine/content/Template.h"
#include "engine/ui/RecyclingList.h"

namespace Vorlan {
class ClanBadge;
class Text;
} // namespace Vorlan

namespace Vorlan::Social {

/// One row of the clan list.
struct ClanCellViewData {
    VorlanClan Clan;
    float CellHeight = 150;
};

/// A clan in the list of suggestions: badge, name, description and how full it is. Pressing it
/// opens the clan's popup.
class ClanCellView : public CellView {
public:
    void Describe(Fields& fields) override;

    void SetData(const ClanCellViewData& data);
    void OnPressed();
    /// "7/25": the members and the most a clan may have.
    static std::string MemberCountText(int memberCount);

private:
    Ref<Text> _clanName;
    Ref<Text> _clanDescription;
    Ref<Text> _clanMemberCount;
    Ref<ClanBadge> _clanBadge;
    VorlanClan _vorlanClan;
};

/// Feeds the clan suggestions to their list, one row per clan in the order given.
class ClanScroller : public Component, public RecyclingListSource {
public:
    void Describe(Fields& fields) override;

    void Init();
    /// Shows these clans, from the top of the list.
    void Refresh(const std::vector<VorlanClan>& clans);
    const std::vector<ClanCellViewData>& Data() const { return _data; }

    int GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, int dataIndex) override;
    CellView& GetCellView(RecyclingList& list, int dataIndex, int cellIndex) override;

private:
    Ref<RecyclingList> _clanScroller;
    Template<ClanCellView> _friendCellViewPrefab;
    std::vector<ClanCellViewData> _data;
};

} // namespace Vorlan::Social
