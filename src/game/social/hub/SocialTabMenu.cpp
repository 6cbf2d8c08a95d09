/*
 * Runs the tab bar: Init fetches each tab's sub-screen, fits it into the container and wires the
 * button's press back to OnTabPressed. Show then opens the remembered tab, and OnTabPressed swaps
 * screens and remembers the new one.
 */
#include "game/social/hub/SocialTabMenu.h"

#include "game/core/Service.h"
#include "game/shell/ScreenLookup.h"
#include "game/social/hub/SocialTabButton.h"
#include "game/ui/ViewModel.h"

#include "engine/ui/RectTransform.h"

namespace Vorlan {

VORLAN_COMPONENT(SocialTabMenu);

namespace {

// Any tab other than Friends gives the clans screen's name.
std::string_view ScreenName(SocialTabs tab) {
    return tab == SocialTabs::Friends ? "FriendsTabViewModel" : "ClansTabViewModel";
}

} // namespace

void SocialTabMenu::Describe(Fields& fields) {
    fields("defaultTab", _defaultTab);
    fields("menuContainer", _menuContainer);
    fields("tabButtons", _tabButtons);
}

void SocialTabMenu::Init() {
    // Show calls this each time. A second run would put _activeTab back to the default and lose
    // the player's last tab.
    if (_initiated)
        return;
    _initiated = true;
    const Ref<UIService> ui = Service<UIService>::Get();
    for (const Ref<SocialTabButton>& button : _tabButtons) {
        if (!button)
            continue;
        ViewModel* screen = HasScreen(ui, ScreenName(button->MenuType()))
                                ? ui->GetViewModelFromSocialType(button->MenuType())
                                : nullptr;
        if (screen && _menuContainer) {
            screen->Object().SetParent(&_menuContainer->Object(), SceneObject::Keep::LocalPose);
            if (const Ref<RectTransform> rect = screen->Get<RectTransform>()) {
                // Anchors on opposite corners with a zero size delta make the sub-screen fill the
                // container, whatever its size.
                rect->SetAnchors({0, 0}, {1, 1});
                rect->SetPivot({0.5f, 0.5f});
                rect->SetAnchoredPosition({0, 0});
                rect->SetSizeDelta({0, 0});
            }
        }
        // A sub-screen that the game does not have yet leaves its tab locked.
        button->Init({this, &SocialTabMenu::OnTabPressed}, screen, screen == nullptr);
    }
    // The enum value is used as a position in _tabButtons, not matched against MenuType, so the
    // buttons must be listed in enum order. A position past the end leaves no active tab, and Show
    // then does nothing.
    const size_t defaultIndex = size_t(_defaultTab);
    if (defaultIndex < _tabButtons.size())
        _activeTab = _tabButtons[defaultIndex];
}

void SocialTabMenu::Show() {
    Init();
    if (!_activeTab)
        return;
    if (ViewModel* screen = _activeTab->MenuViewModel())
        screen->Show();
    _activeTab->SetActiveState(true);
}

void SocialTabMenu::OnTabPressed(SocialTabButton& button) {
    // Hides every sub-screen first, so that only the pressed tab's can remain showing among them.
    for (const Ref<SocialTabButton>& other : _tabButtons) {
        if (!other)
            continue;
        if (ViewModel* screen = other->MenuViewModel())
            screen->Hide();
        other->SetActiveState(false);
    }
    if (ViewModel* screen = button.MenuViewModel())
        screen->Show();
    button.SetActiveState(true);
    _activeTab = &button;
}

} // namespace Vorlan
