#pragma once

#include "game/social/clans/VorlanClan.h"
#include "game/ui/ViewModel.h"

namespace Vorlan {
class ViewStack;
}

namespace Vorlan::Social {

/// The Clans page of the social screen: the player's clan chat when they have a clan, and the
/// clans to join or make when they have none. It chooses only while online.
class ClansTabViewModel : public ViewModel {
public:
    void Describe(Fields& fields) override;

    void Show() override;
    void Init();
    void OpenFindClans();
    void OpenClanChat(const VorlanClan& clan);

private:
    /// Opens whichever screen fits the player's clan.
    void ChooseScreen();
    void HideScreens();

    Ref<::Vorlan::ViewStack> _viewStack;
    std::vector<Ref<ViewModel>> _viewModels;
    bool _initiated = false;
};

} // namespace Vorlan::Social
