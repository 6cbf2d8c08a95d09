#pragma once

#include "game/ui/UIService.h"

#include "engine/scene/Component.h"

#include <vector>

namespace Vorlan {

class RectTransform;
class SocialTabButton;

/// The social screen's tab bar: moves the sub-screens of its tabs into its container the first
/// time it shows, and keeps one of them showing.
class SocialTabMenu : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    void Show();
    void OnTabPressed(SocialTabButton& button);

    SocialTabButton* ActiveTab() const { return _activeTab.Get(); }
    const std::vector<Ref<SocialTabButton>>& TabButtons() const { return _tabButtons; }

private:
    SocialTabs _defaultTab = SocialTabs::Clans;
    Ref<RectTransform> _menuContainer;
    std::vector<Ref<SocialTabButton>> _tabButtons;
    bool _initiated = false;
    Ref<SocialTabButton> _activeTab;
};

} // namespace Vorlan
