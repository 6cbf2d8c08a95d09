/*
 * Shows a list of clans as recycled rows and opens a clan's popup when its row is pressed. Refresh
 * copies the clans into row data and reloads the list, which then asks the scroller for the row
 * count, heights and views. Each view is filled through SetData, which also keeps the clan for a
 * later press.
 */
#include "game/social/clans/ClanScroller.h"

#include "game/core/Service.h"
#include "game/social/clans/ClanBadge.h"
#include "game/social/clans/ClanViewModel.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"

#include "shared/SharedGameConsts.h"

#include "engine/audio/AudioSystem.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace Vorlan::Social {

VORLAN_COMPONENT(ClanCellView);
VORLAN_COMPONENT(ClanScroller);

void ClanCellView::Describe(Fields& fields) {
    CellView::Describe(fields);
    fields("clanName", _clanName);
    fields("clanDescription", _clanDescription);
    fields("clanMemberCount", _clanMemberCount);
    fields("clanBadge", _clanBadge);
    fields.Operation("OnPressed", this, &ClanCellView::OnPressed);
}

std::string ClanCellView::MemberCountText(int memberCount) {
    return fmt::format("{}/{}", memberCount,
                       ClientServerShared::SharedGameConsts::MAX_CLAN_MEMEBERS);
}

void ClanCellView::SetData(const ClanCellViewData& data) {
    // The row keeps its own copy, so a press still has its clan after Refresh has replaced the row
    // data.
    _vorlanClan = data.Clan;
    // Names and descriptions are as their clans wrote them, shown as plain text.
    if (_clanName)
        _clanName->SetText(_vorlanClan.ClanName());
    if (_clanDescription)
        _clanDescription->SetText(_vorlanClan.ClanDescription());
    if (_clanMemberCount)
        _clanMemberCount->SetText(MemberCountText(_vorlanClan.MemberCount()));
    if (_clanBadge)
        _clanBadge->ShowBadge(_vorlanClan.BadgeID());
}

void ClanCellView::OnPressed() {
    const Ref<UIService> ui = Service<UIService>::Get();
    if (!ui || !ui->ViewStack())
        return;
    if (ClanViewModel* popup = ui->ViewStack()->GetViewModelAndPushToTop<ClanViewModel>())
        popup->Show(_vorlanClan);
    Audio::Play("GenericClick");
}

void ClanScroller::Describe(Fields& fields) {
    fields("clanScroller", _clanScroller);
    fields("friendCellViewPrefab", _friendCellViewPrefab);
}

void ClanScroller::Init() {
    if (_clanScroller)
        _clanScroller->SetSource(this);
}

void ClanScroller::Refresh(const std::vector<VorlanClan>& clans) {
    // The row data must be complete before ReloadData, because the list's questions are answered
    // from it.
    _data.clear();
    for (const VorlanClan& clan : clans)
        _data.push_back({clan});
    if (_clanScroller)
        _clanScroller->ReloadData(0);
}

int ClanScroller::GetNumberOfCells(RecyclingList&) { return int(_data.size()); }

// The index is not checked, so it must lie within the current data: for three clans, 0 to 2.
float ClanScroller::GetCellViewSize(RecyclingList&, int dataIndex) {
    return _data[size_t(dataIndex)].CellHeight;
}

CellView& ClanScroller::GetCellView(RecyclingList& list, int dataIndex, int) {
    // The cast relies on the prefab's type. The view may have shown another clan before, so
    // SetData runs on each request.
    ClanCellView& view = static_cast<ClanCellView&>(list.GetCellView(_friendCellViewPrefab));
    view.SetData(_data[size_t(dataIndex)]);
    return view;
}

} // namespace Vorlan::Social
