/*
 * Shows the clans that the backend suggests and switches three parts of the screen around that
 * request: a spinner while it runs, the list when it succeeds, a notice when it fails. A request
 * starts when the screen is shown while online, when online mode comes on, or when the refresh
 * button is pressed. The scroller draws the list, and making a new clan is handed to a popup on
 * the UI service's view stack.
 */
#include "game/social/clans/FindClansViewModel.h"

#include "game/boot/LoadingController.h"
#include "game/core/Service.h"
#include "game/core/network/NetworkService.h"
#include "game/social/clans/ClanCreateViewModel.h"
#include "game/social/clans/ClanScroller.h"
#include "game/social/clans/ClansService.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"

#include "engine/audio/AudioSystem.h"

namespace Vorlan::Social {
namespace {

// An unset reference is skipped, so a layout may leave out any of the three areas.
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

} // namespace

VORLAN_COMPONENT(FindClansViewModel);

void FindClansViewModel::Describe(Fields& fields) {
    fields("clanScroller", _clanScroller);
    fields("loadingClansSpinner", _loadingClansSpinner);
    fields("noSuggestedClansArea", _noSuggestedClansArea);
    fields("suggestedClansArea", _suggestedClansArea);
    fields.Operation("OnCreateClanPressed", this, &FindClansViewModel::OnCreateClanPressed);
    fields.Operation("OnRefreshSuggestClansButtonPressed", this,
                     &FindClansViewModel::OnRefreshSuggestClansButtonPressed);
}

void FindClansViewModel::Show() {
    ViewModel::Show();
    if (!_initiated)
        Init();
    const Ref<NetworkService> network = Service<NetworkService>::Get();
    const Ref<LoadingController> loading = Service<LoadingController>::Get();
    // Offline, nothing is asked yet: OnOnlineModeChanged sends the request once the connection is
    // there. A missing loading controller counts as not loading.
    if (network && network->InOnlineMode() && !(loading && loading->IsLoading()))
        RefreshSuggestedClans();
}

void FindClansViewModel::Init() {
    // Show tests this flag, so showing the screen again doesn't subscribe a second time, which
    // would double the requests on each change.
    _initiated = true;
    if (const Ref<NetworkService> network = Service<NetworkService>::Get())
        network->OnOnlineModeChanged.Subscribe(this, &FindClansViewModel::OnOnlineModeChanged);
    if (_clanScroller)
        _clanScroller->Init();
}

void FindClansViewModel::RefreshSuggestedClans() {
    const Ref<ClansService> clans = Service<ClansService>::Get();
    if (!clans)
        return;
    // The areas are set before the call: a reply that came at once would otherwise have its result
    // hidden again.
    SetShown(_suggestedClansArea, false);
    SetShown(_noSuggestedClansArea, false);
    SetShown(_loadingClansSpinner, true);
    clans->Suggestions().GetSuggestedClans({this,
                                            [this](const std::vector<VorlanClan>& list) {
                                                SetShown(_loadingClansSpinner, false);
                                                SetShown(_suggestedClansArea, true);
                                                if (_clanScroller)
                                                    _clanScroller->Refresh(list);
                                            }},
                                           {this, [this](const ErrorCodes::VorlanError&) {
                                                // A refused call and a reply that isn't a list of
                                                // clans both end in this notice; the error itself
                                                // isn't shown.
                                                SetShown(_noSuggestedClansArea, true);
                                                SetShown(_loadingClansSpinner, false);
                                            }});
}

void FindClansViewModel::OnOnlineModeChanged(bool online) {
    // Going offline leaves the screen as it stands.
    if (online)
        RefreshSuggestedClans();
}

void FindClansViewModel::OnCreateClanPressed() {
    const Ref<UIService> ui = Service<UIService>::Get();
    if (ui && ui->ViewStack())
        if (auto* create = ui->ViewStack()->GetViewModelAndPushToTop<ClanCreateViewModel>())
            create->ShowPopup();
    Audio::Play("GenericPopup");
}

void FindClansViewModel::OnRefreshSuggestClansButtonPressed() {
    Audio::Play("GenericWhoosh");
    RefreshSuggestedClans();
}

} // namespace Vorlan::Social
