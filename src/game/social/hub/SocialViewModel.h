#pragma once

#include "game/ui/ViewModel.h"

namespace Vorlan {

class NetworkService;
class SocialTabMenu;

/// The Social tab of the main menu: the Friends and Clans sub-tabs, under a panel that offers to
/// reconnect whenever the game is not online.
class SocialViewModel : public ViewModel {
public:
    void Describe(Fields& fields) override;

    void Show() override;
    void Init();
    void ShowOfflinePanel(bool show);
    void OnOnlineModeChanged(bool enabled);

private:
    void OnDestroy() override;

    Ref<SocialTabMenu> _tabMenu;
    Ref<SceneObject> _offlinePanel;
    Ref<NetworkService> _networkService;
    bool _initiated = false;
};

} // namespace Vorlan
