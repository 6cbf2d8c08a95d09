#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "game/shell/MainMenuTabButton.h"

namespace Vorlan {

class GameController;
class HorizontalLayout;
class LoadingController;
class PageStrip;
class RectTransform;

/// The main menu: a bar of tabs along the bottom over a strip of full-screen pages, one page for
/// each live tab, reached by pressing its tab or by swiping. Which tabs show, which have a page
/// and their order come from title data, once, when start-up has loaded every scene.
class MainTabMenu : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    bool Initiated() const { return _initiated; }
    /// True while the menu is on the screen, over the store.
    bool Showing() const;
    void Show();
    void Hide();
    void SetTabActive(int index);
    /// Bound to the strip's page change.
    void OnSelectionChange(int page);
    void OnPressed(MainMenuTabButton& button);

    MainMenuTabButton* ActiveTab() const { return _activeTab.Get(); }
    const std::vector<Ref<MainMenuTabButton>>& LiveTabButtons() const { return _liveTabButtons; }
    const std::vector<Ref<MainMenuTabButton>>& VisibleButtons() const { return _visableButtons; }
    int DefaultTabIndex() const { return _defaultTabIndex; }
    /// True when the last tab made active was the default one.
    bool onDefaultTab = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    Routine WaitForScenesRoutine();
    void OnReset();
    void LayoutPages();
    void SizeLayoutGroup();
    Vector2 CanvasSize() const;
    ViewModel* ScreenOf(MainTabMenuType type) const;

    MainTabMenuType _defaultTab = MainTabMenuType::Play;
    Ref<RectTransform> _container;
    Ref<HorizontalLayout> _menuLayoutGroup;
    Ref<PageStrip> _scrollSnap;
    Ref<RectTransform> _tabFocusIndicator;
    std::vector<Ref<MainMenuTabButton>> _allTabButtons;
    Template<SceneObject> _menuContainerPrefab;

    Ref<MainMenuTabButton> _activeTab;
    Ref<GameController> _gameController;
    Ref<UIService> _uiManager;
    Ref<LoadingController> _loadingController;
    std::vector<Ref<MainMenuTabButton>> _visableButtons;
    std::vector<Ref<MainMenuTabButton>> _liveTabButtons;
    int _defaultTabIndex = -1;
    int _spacer = 100;
    bool _initiated = false;
    bool _built = false;
    Tween _indicatorTween;
};

} // namespace Vorlan
