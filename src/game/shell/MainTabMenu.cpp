/*
 * Builds the tab bar and its strip of pages once, then keeps the highlighted tab, the focus
 * indicator and the strip's page in step. A routine waits for the scenes to load and calls Init,
 * which sorts the buttons into visible and live ones, lays out a page per live tab and opens the
 * default tab. A position in _liveTabButtons doubles as the page number in the strip, so that list
 * must keep its order after the build. Presses and swipes both end in SetTabActive, and a game
 * reset returns there with the default index.
 */
#include "game/shell/MainTabMenu.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PageStrip.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/LoadingController.h"
#include "game/core/Service.h"
#include "game/shell/ScreenLookup.h"
#include "game/ui/ViewModel.h"
#include "game/world/GameController.h"

#include <algorithm>

namespace Vorlan {

VORLAN_COMPONENT(MainTabMenu);

namespace {

// Indexed by the value of MainTabMenuType, as is cScreenNames below. Both must follow the order of
// that enum: the entry at 1 pairs "Play" with "MainMenuViewModel". A new tab type needs an entry
// in each, or the lookup reads past the end.
constexpr std::string_view cMenuTypeNames[] = {"Store",     "Play",   "Social",
                                               "Equipment", "Events", "Settings"};

// The sort is stable, so buttons with an equal OrderInTabMenu keep their order from
// _allTabButtons. Orders 2, 1, 1 for A, B, C give B, C, A. It reads each button's feature state,
// so Init must have run on the buttons first.
void SortByTabOrder(std::vector<Ref<MainMenuTabButton>>& buttons) {
    std::ranges::stable_sort(buttons, {}, [](const Ref<MainMenuTabButton>& button) {
        return button->FeatureState().OrderInTabMenu;
    });
}

constexpr std::string_view cScreenNames[] = {"StoreViewModel",  "MainMenuViewModel",
                                             "SocialViewModel", "EquipmentViewModel",
                                             "EventsViewModel", "SettingsViewModel"};

} // namespace

void MainTabMenu::Describe(Fields& fields) {
    fields("defaultTab", _defaultTab);
    fields("container", _container);
    fields("menuLayoutGroup", _menuLayoutGroup);
    fields("scrollSnap", _scrollSnap);
    fields("tabFocusIndicator", _tabFocusIndicator);
    fields("allTabButtons", _allTabButtons);
    fields("menuContainerPrefab", _menuContainerPrefab);
    fields("spacer", _spacer);
    fields.Operation("Show", this, &MainTabMenu::Show);
    fields.Operation("Hide", this, &MainTabMenu::Hide);
}

void MainTabMenu::OnCreate() {
    if (_scrollSnap)
        _scrollSnap->OnPageChanged.Subscribe(this, &MainTabMenu::OnSelectionChange);
}

void MainTabMenu::OnEnable() {
    // The game hides the menu by deactivating it, which ends this wait; it starts again when
    // the menu comes back.
    if (!_initiated)
        StartRoutine(WaitForScenesRoutine());
}

void MainTabMenu::OnDestroy() {
    if (_gameController)
        _gameController->OnResetGame.Unsubscribe(this);
}

// Checks once per frame and asks for the loading controller again while it is missing, since this
// can start before that service exists.
Routine MainTabMenu::WaitForScenesRoutine() {
    _loadingController = Service<LoadingController>::Get();
    while (!_loadingController || !_loadingController->AllScenesLoaded()) {
        co_await NextFrame();
        if (!_loadingController)
            _loadingController = Service<LoadingController>::Get();
    }
    Init();
}

// Gives null for an unknown screen, and callers must allow for that: the tab still gets its page,
// with no screen on it.
ViewModel* MainTabMenu::ScreenOf(MainTabMenuType type) const {
    // A feature whose screen is not in the game yet gets an empty page.
    const std::string_view name = cScreenNames[int(type)];
    return _uiManager && HasScreen(_uiManager, name) ? _uiManager->GetViewModelFromType(type)
                                                     : nullptr;
}

Vector2 MainTabMenu::CanvasSize() const {
    const Ref<Canvas> canvas = _uiManager ? _uiManager->Canvas() : nullptr;
    const Ref<RectTransform> rect = canvas ? canvas->Get<RectTransform>() : nullptr;
    // The fallback size keeps the page arithmetic working when there is no canvas to measure.
    return rect ? rect->Size() : Vector2{1080, 1920};
}

void MainTabMenu::Init() {
    // _built marks the start of the build and _initiated its end. A repeated call therefore makes
    // no second set of pages and no second subscription to the reset event.
    if (_built) {
        _initiated = true;
        return;
    }
    _built = true;
    _gameController = Service<GameController>::Get();
    if (_gameController)
        _gameController->OnResetGame.Subscribe(this, &MainTabMenu::OnReset);
    _uiManager = Service<UIService>::Get();
    _loadingController = Service<LoadingController>::Get();
    _liveTabButtons.clear();
    _visableButtons.clear();

    // Each button ends in one of three ways. Without a state, with NotImplimented or kept out of
    // the tab menu, it is hidden along with its screen. A Live one is shown and gets a page. Any
    // other state shows the button but gives it no page, and its screen is passed on as null.
    for (const Ref<MainMenuTabButton>& button : _allTabButtons) {
        if (!button)
            continue;
        const ClientServerShared::TDFeatureState* state =
            _uiManager ? _uiManager->GetFeatureStateForMenuType(button->MenuType()) : nullptr;
        using State = ClientServerShared::TDFeatureState::FeatureState;
        ViewModel* screen = ScreenOf(button->MenuType());
        if (!state || state->State == State::NotImplimented || !state->ShowInTabMenu) {
            button->Object().SetActive(false);
            if (screen)
                screen->Hide();
            continue;
        }
        if (state->State == State::Live)
            _liveTabButtons.push_back(button);
        else
            screen = nullptr;
        _visableButtons.push_back(button);
        button->Object().SetActive(true);
        button->Init({this, &MainTabMenu::OnPressed}, screen, *state,
                     MainMenuTabButton::Mode::ShowText);
    }

    SortByTabOrder(_visableButtons);
    for (size_t i = 0; i < _visableButtons.size(); ++i)
        _visableButtons[i]->Object().SetSiblingIndex(int(i));
    // Sorted before the search for the default tab, because the index found must be the final page
    // number. With Store and Play live in that order, Play is 1; if Store is not live, Play is 0.
    SortByTabOrder(_liveTabButtons);
    for (size_t i = 0; i < _liveTabButtons.size(); ++i)
        if (_liveTabButtons[i]->MenuType() == _defaultTab)
            _defaultTabIndex = int(i);

    // The pages must exist before the strip distributes them, and they are created in the sorted
    // order of the live tabs.
    LayoutPages();
    if (_scrollSnap)
        _scrollSnap->DistributePages();
    // LayoutPages has already sized the group, but this call comes after DistributePages and so
    // has the last word on its size.
    SizeLayoutGroup();

    if (_defaultTabIndex < 0) {
        Log::Error("NEEDS FIX: The defualt tab is set to {} but it could not be located in the "
                   "tabs being shown in game",
                   cMenuTypeNames[int(_defaultTab)]);
        _defaultTabIndex = 0;
    }
    // The first tab is opened directly and not through SetTabActive, so the indicator is placed at
    // once with no tween. With no live tabs nothing is opened, yet the menu still counts as
    // initiated.
    if (!_liveTabButtons.empty()) {
        MainMenuTabButton& tab = *_liveTabButtons[size_t(_defaultTabIndex)];
        if (_scrollSnap)
            _scrollSnap->JumpToPage(_defaultTabIndex);
        _activeTab = &tab;
        tab.SetActiveTab(true);
        onDefaultTab = true;
        if (ViewModel* screen = tab.MenuViewModel())
            screen->Show();
        if (_tabFocusIndicator && tab.GetRectTransform()) {
            // Brings the layout up to date first, as the tab's position and width are read just
            // below.
            Object().Get<RectTransform>()->ForceUpdate();
            _tabFocusIndicator->SetAnchoredPosition({tab.GetRectTransform()->AnchoredPosition().x,
                                                     _tabFocusIndicator->AnchoredPosition().y});
            _tabFocusIndicator->SetSizeDelta(
                {tab.GetRectTransform()->SizeDelta().x - 8, _tabFocusIndicator->SizeDelta().y});
        }
    }
    _initiated = true;
}

void MainTabMenu::LayoutPages() {
    if (!_menuLayoutGroup)
        return;
    const Vector2 canvas = CanvasSize();
    const float pageWidth = canvas.x + float(_spacer);
    if (_scrollSnap)
        _scrollSnap->SetSpacing(float(_spacer));
    SizeLayoutGroup();
    // The page is wider than the screen on it by the spacer: on a 1080 canvas with a spacer of 100
    // the page is 1180 wide, and the screen is 1080, anchored to the page's middle. The screen is
    // activated even when there is no page prefab to hold it.
    for (const Ref<MainMenuTabButton>& button : _liveTabButtons) {
        ViewModel* screen = button->MenuViewModel();
        if (screen)
            screen->Object().SetActive(true);
        if (!_menuContainerPrefab)
            continue;
        const Ref<SceneObject> page = _menuContainerPrefab.Instantiate(&_menuLayoutGroup->Object());
        page->SetName(std::string(cMenuTypeNames[int(button->MenuType())]) + "Page");
        if (const Ref<RectTransform> rect = page->Get<RectTransform>())
            rect->SetSizeDelta({pageWidth, canvas.y});
        if (!button->ShowBackground())
            if (const Ref<Image> background = page->Get<Image>())
                background->SetEnabled(false);
        if (!screen)
            continue;
        screen->Object().SetParent(page.Get(), SceneObject::Keep::LocalPose);
        if (const Ref<RectTransform> rect = screen->Get<RectTransform>()) {
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->SetSizeDelta(canvas);
            rect->SetAnchoredPosition({0, 0});
        }
        screen->Object().SetLocalScale(1);
    }
}

void MainTabMenu::SizeLayoutGroup() {
    if (!_menuLayoutGroup)
        return;
    const Ref<RectTransform> rect = _menuLayoutGroup->Get<RectTransform>();
    if (!rect)
        return;
    const Vector2 canvas = CanvasSize();
    // Room for every page side by side: three live tabs on a 1080 by 1920 canvas with a spacer of
    // 100 give 1180 * 3 = 3540 wide and 1920 high.
    rect->SetSizeDelta({(canvas.x + float(_spacer)) * float(_liveTabButtons.size()), canvas.y});
    // Zero the vertical offsets, so that the top and bottom edges sit on the anchors.
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, 0});
}

void MainTabMenu::Show() {
    Object().SetActive(true);
    if (_container)
        _container->Object().SetActive(true);
    // The strip is activated before its layout is updated, and only then scrolled, so that it
    // comes to rest on a whole page.
    if (_scrollSnap) {
        _scrollSnap->Object().SetActive(true);
        _scrollSnap->UpdateLayout();
        _scrollSnap->ScrollToClosestPage();
    }
}

bool MainTabMenu::Showing() const {
    return Object().IsActive() && (!_container || _container->Object().IsActiveSelf());
}

// Turns off the container and the strip but leaves the menu's own object active, which is why
// Showing looks at the container too.
void MainTabMenu::Hide() {
    if (_container)
        _container->Object().SetActive(false);
    if (_scrollSnap)
        _scrollSnap->Object().SetActive(false);
}

// Ignores the page passed in and asks the strip for its current one. Page changes during the build
// are dropped, since _initiated is set last.
void MainTabMenu::OnSelectionChange(int) {
    if (_initiated && _scrollSnap)
        SetTabActive(_scrollSnap->CurrentPage());
}

void MainTabMenu::OnPressed(MainMenuTabButton& button) {
    // A press on the tab already open does nothing and makes no sound.
    if (&button == _activeTab.Get())
        return;
    Audio::Play("GenericClick");
    int index = 0;
    for (size_t i = 0; i < _liveTabButtons.size(); ++i)
        if (_liveTabButtons[i]->MenuViewModel() == button.MenuViewModel()) {
            index = int(i);
            break;
        }
    if (_scrollSnap)
        _scrollSnap->GoToPage(index);
    // Switches the tab at once and does not wait for the strip to arrive. A page change that then
    // reports the same page finds this tab active already, so no tab is switched off.
    SetTabActive(index);
}

// Moves the highlight and shows the tab's screen but does not scroll the strip; OnPressed does
// that itself. An index out of range changes no tab. The screen of the previous tab is not hidden,
// as it stays on its own page.
void MainTabMenu::SetTabActive(int index) {
    if (index >= 0 && size_t(index) < _liveTabButtons.size() && _liveTabButtons[size_t(index)]) {
        MainMenuTabButton& tab = *_liveTabButtons[size_t(index)];
        if (_tabFocusIndicator && tab.GetRectTransform()) {
            // The running tween is stopped first, so two of them never pull at the indicator. The
            // new one starts from wherever the indicator is now.
            _indicatorTween.Kill();
            const Ref<RectTransform> indicator = _tabFocusIndicator;
            const Ref<RectTransform> target = tab.GetRectTransform();
            const float fromX = indicator->AnchoredPosition().x;
            _indicatorTween =
                Tween::Progress(*indicator, 0.6f, [indicator, target, fromX](float t) {
                    if (!indicator || !target)
                        return;
                    // The target is read at every step, so the indicator follows a tab that moves
                    // while the tween runs. From 0 to a tab at 200, progress 0.5 gives 100.
                    // Clamp01 holds the position between start and target whatever progress the
                    // easing passes in.
                    const float x = Lerp(fromX, target->AnchoredPosition().x, Clamp01(t));
                    indicator->SetAnchoredPosition({x, indicator->AnchoredPosition().y});
                    indicator->SetSizeDelta({target->SizeDelta().x - 8, indicator->SizeDelta().y});
                }).SetEase(Ease::OutBack);
        }
        if (_activeTab && _activeTab.Get() != &tab)
            _activeTab->SetActiveTab(false);
        tab.SetActiveTab(true);
        _activeTab = &tab;
        if (ViewModel* screen = tab.MenuViewModel())
            screen->Show();
    }
    onDefaultTab = index == _defaultTabIndex;
}

// A reset before the build is finished is ignored, because Init opens the default tab anyway.
void MainTabMenu::OnReset() {
    if (!_initiated)
        return;
    if (_container)
        _container->Object().SetActive(true);
    if (_scrollSnap)
        _scrollSnap->Object().SetActive(true);
    SetTabActive(_defaultTabIndex);
    SizeLayoutGroup();
}

} // namespace Vorlan
