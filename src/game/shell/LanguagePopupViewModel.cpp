/*
 * Lists the game's languages as rows and switches the game to the one pressed. Showing the popup
 * fills the list, reusing the rows that exist and making those that lack, then colours the rows
 * and scrolls to the current one. A press sets and stores the language, has the popup redraw its
 * rows, and then has the settings screen update its flag. The current language lives in
 * Localization; a row keeps only its own name and code, and whether it matched at the last
 * colouring.
 */
#include "game/shell/LanguagePopupViewModel.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/core/DataStore.h"
#include "game/core/Service.h"
#include "game/shell/FlagsConfig.h"
#include "game/shell/SettingsViewModel.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"

namespace Vorlan {

VORLAN_COMPONENT(LanguageButton);
VORLAN_COMPONENT(LanguagePopupViewModel);

namespace {

constexpr std::string_view cLanguageKey = "Language";
constexpr std::string_view cActiveLanguageRecord = "active_language";

} // namespace

void LanguageButton::Describe(Fields& fields) {
    fields("buttonText", _buttonText);
    fields("buttonImage", _buttonImage);
    fields("flagImage", _flagImage);
    fields("on", _on);
    fields("off", _off);
    fields.Operation("OnPressed", this, &LanguageButton::OnPressed);
}

void LanguageButton::Init(std::string languageName, LanguagePopupViewModel& popup) {
    _languageName = std::move(languageName);
    _languagePopupViewModel = &popup;
    // A name without a code leaves this empty, and the flag look-up below then gives the unknown
    // flag.
    _languageCode = Localization::CodeOf(_languageName).value_or("");
    if (_buttonText)
        _buttonText->SetText(Localization::Translate(_languageName));
    if (_flagImage)
        if (const FlagsConfig* flags = FlagsConfig::Find())
            _flagImage->SetText(flags->GetFlagFromLanguage(_languageCode));
}

void LanguageButton::UpdateButtonColours() {
    // The label follows the language the game now speaks.
    if (_buttonText)
        _buttonText->SetText(Localization::Translate(_languageName));
    _activeButton = _languageCode == Localization::CurrentLanguage();
    if (_buttonImage)
        _buttonImage->SetColor(_activeButton ? _on : _off);
}

void LanguageButton::OnPressed() {
    // This comes first, because the labels and the highlight redrawn below are read from the
    // current language.
    Localization::SetLanguage(_languageCode);
    Preferences::SetString(cLanguageKey, _languageCode);
    if (const Ref<DataStore> store = Service<DataStore>::Get())
        store->SetString(cActiveLanguageRecord, _languageCode);
    // Goes through the popup rather than this row alone, since the row that was lit must go dark
    // and the other labels change language too.
    if (_languagePopupViewModel)
        _languagePopupViewModel->UpdateButtonColours();
    if (const Ref<UIService> ui = Service<UIService>::Get(); ui && ui->ViewStack())
        if (auto* settings = ui->ViewStack()->GetViewModelAndPushToTop<SettingsViewModel>())
            settings->UpdateFlag();
    // The settings screen came to the top with that look-up: the popup stays above it.
    if (_languagePopupViewModel)
        _languagePopupViewModel->Object().SetAsLastSibling();
    Audio::Play("GenericOK");
    Log::Info("The current language is: {}", Localization::CurrentLanguageName());
}

void LanguagePopupViewModel::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("languageButtons", _languageButtons);
    fields("buttonPrefab", _buttonPrefab);
    fields("buttonContainer", _buttonContainer);
    fields("scrollRect", _scrollRect);
    fields("contentPanel", _contentPanel);
    fields.Operation("ShowPopup", this, &LanguagePopupViewModel::ShowPopup);
    fields.Operation("HidePopup", this, &LanguagePopupViewModel::HidePopup);
}

void LanguagePopupViewModel::Show() { ShowPopup(); }

void LanguagePopupViewModel::ShowPopup() {
    Popup::ShowPopup();
    FillLanguages();
}

void LanguagePopupViewModel::FillLanguages() {
    const std::vector<Language>& languages = Localization::Languages();
    // With five buttons and three languages, buttons 3 and 4 are hidden. They stay in the list,
    // and UpdateButtonColours passes them over as inactive.
    if (_languageButtons.size() > languages.size()) {
        Log::Error("Too many language buttons in the settings menu! Add more languages or remove "
                   "the extra button.");
        for (size_t i = languages.size(); i < _languageButtons.size(); ++i)
            if (_languageButtons[i])
                _languageButtons[i]->Object().SetActive(false);
    }
    for (size_t i = 0; i < languages.size(); ++i) {
        // Covers both a slot past the end and an empty slot inside the list. With three languages
        // and two slots, the second one empty, index 1 is filled in place and index 2 is appended,
        // so row i belongs to language i.
        if (i >= _languageButtons.size() || !_languageButtons[i]) {
            // Without a prefab or a container no row can be made: the filling stops here, and the
            // rows set up so far are still coloured.
            if (!_buttonPrefab || !_buttonContainer)
                break;
            Log::Info("Not enough buttons for each language, creating more...");
            const Ref<LanguageButton> button = _buttonPrefab.Instantiate(_buttonContainer.Get());
            if (i < _languageButtons.size())
                _languageButtons[i] = button;
            else
                _languageButtons.push_back(button);
        }
        // Brings back a row that was hidden when there were fewer languages than buttons.
        _languageButtons[i]->Object().SetActive(true);
        // Named after its language, so that a playtest can tap it.
        _languageButtons[i]->Object().SetName(languages[i].name);
        _languageButtons[i]->Init(languages[i].name, *this);
    }
    // The order matters: UpdateScrollPos looks for the row whose ActiveButton is set, and it is
    // UpdateButtonColours that sets it.
    UpdateButtonColours();
    UpdateScrollPos();
}

void LanguagePopupViewModel::UpdateButtonColours() {
    for (const Ref<LanguageButton>& button : _languageButtons)
        if (button && button->Object().IsActiveSelf())
            button->UpdateButtonColours();
}

void LanguagePopupViewModel::UpdateScrollPos() {
    for (const Ref<LanguageButton>& button : _languageButtons)
        if (button && button->ActiveButton())
            if (const Ref<RectTransform> rect = button->Get<RectTransform>())
                SnapTo(*rect);
}

void LanguagePopupViewModel::SnapTo(RectTransform& target) {
    if (!_scrollRect || !_contentPanel)
        return;
    // Rows may have been made or renamed in this same call, so their rectangles are measured only
    // after a layout pass.
    UISystem::Get().UpdateLayout();
    // Move the content so that the target sits in the middle of the view; the clamp that
    // follows keeps the list within its ends.
    const float viewCentre = _scrollRect->Viewport().CanvasRect().Center().y;
    const float targetCentre = target.CanvasRect().Center().y;
    const Vector2 at = _contentPanel->AnchoredPosition();
    // With the view's centre at 500, the target's at 300 and the content at 40, the content goes
    // to 40 + 500 - 300 = 240, which carries the target the 200 units to the centre. The x
    // position is kept.
    _contentPanel->SetAnchoredPosition({at.x, at.y + viewCentre - targetCentre});
    StartRoutine(ClampWhileSnappingRoutine());
}

Routine LanguagePopupViewModel::ClampWhileSnappingRoutine() {
    if (!_scrollRect)
        co_return;
    // Holds the list within its ends for 0.2 seconds after a snap near the top or bottom. The
    // movement then becomes Elastic, whatever it was before.
    _scrollRect->SetMovement(ScrollRect::Movement::Clamped);
    co_await WaitSeconds(0.2f);
    // Tested again, since the scroll view may have gone during the wait.
    if (_scrollRect)
        _scrollRect->SetMovement(ScrollRect::Movement::Elastic);
}

} // namespace Vorlan
