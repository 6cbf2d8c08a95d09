#pragma once

#include "game/ui/ViewModel.h"

namespace Vorlan::Social {

class ClanScroller;

/// For a player with no clan: the clans that the backend suggests, a button to ask again, and
/// one to make a clan of their own.
class FindClansViewModel : public ViewModel {
public:
    void Describe(Fields& fields) override;

    void Show() override;
    void Init();
    void RefreshSuggestedClans();
    void OnOnlineModeChanged(bool online);
    void OnCreateClanPressed();
    void OnRefreshSuggestClansButtonPressed();

private:
    Ref<ClanScroller> _clanScroller;
    Ref<SceneObject> _loadingClansSpinner;
    Ref<SceneObject> _noSuggestedClansArea;
    Ref<SceneObject> _suggestedClansArea;
    bool _initiated = false;
};

} // namespace Vorlan::Social
