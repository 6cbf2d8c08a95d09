/*
 * Collects a new clan's title, description, badge, type and required level, and asks ClansService
 * to create the clan. The input handlers and buttons write into stored members, Update compares
 * the stored texts with the create button's look, and OnCreateClanPressed checks the texts again
 * before sending. On success the popup closes and the clans tab opens the chat of the clan the
 * service now holds for the player. SetDefaults puts the form back to its starting state, both on
 * opening and on cancelling.
 */
#include "game/social/clans/ClanCreateViewModel.h"

#include "game/core/Service.h"
#include "game/social/clans/ClanBadgeSelectPopup.h"
#include "game/social/clans/ClansService.h"
#include "game/social/clans/ClansTabViewModel.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"
#include "game/ui/toasts/NotificationService.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Vorlan::Social {
namespace {

// Without a notification service the text is dropped silently.
void Toast(std::string_view text) {
    if (const Ref<NotificationService> toasts = Service<NotificationService>::Get())
        toasts->ShowFeedbackNotification(text);
}

} // namespace

VORLAN_COMPONENT(ClanCreateViewModel);

void ClanCreateViewModel::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("clanTitleInputField", _clanTitleInputField);
    fields("clanDescriptionInputField", _clanDescriptionInputField);
    fields("clanBadge", _clanBadge);
    fields("clanTypeOpenImage", _clanTypeOpenImage);
    fields("clanTypeOnApplicationImage", _clanTypeOnApplicationImage);
    fields("clanTypePrivateImage", _clanTypePrivateImage);
    fields("createClanButton", _createClanButton);
    fields("enabledFace", _enabledFace);
    fields("disabledFace", _disabledFace);
    fields("clanRequiredLevelText", _clanRequiredLevelText);
    fields("selectedTypeColour", _selectedTypeColour);
    fields("unselectedTypeColour", _unselectedTypeColour);
    fields.Operation("OpenClanBadgeSelectPopup", this,
                     &ClanCreateViewModel::OpenClanBadgeSelectPopup);
    fields.Operation("ClanTypeOpenSelected", this, &ClanCreateViewModel::ClanTypeOpenSelected);
    fields.Operation("ClanTypeOnApplicationSelected", this,
                     &ClanCreateViewModel::ClanTypeOnApplicationSelected);
    fields.Operation("ClanTypeOnPrivateSelected", this,
                     &ClanCreateViewModel::ClanTypeOnPrivateSelected);
    fields.Operation("ClanRequiredLevelIncrease", this,
                     &ClanCreateViewModel::ClanRequiredLevelIncrease);
    fields.Operation("ClanRequiredLevelDecrease", this,
                     &ClanCreateViewModel::ClanRequiredLevelDecrease);
    fields.Operation("OnCreateClanPressed", this, &ClanCreateViewModel::OnCreateClanPressed);
    fields.Operation("OnCancelPressed", this, &ClanCreateViewModel::OnCancelPressed);
    fields.Operation("OnClanTitleEntered", this, &ClanCreateViewModel::OnClanTitleEntered);
    fields.Operation("OnClanDescriptionEntered", this,
                     &ClanCreateViewModel::OnClanDescriptionEntered);
}

// The defaults are set on each opening, so text left from an earlier attempt does not come back.
void ClanCreateViewModel::ShowPopup() {
    Popup::ShowPopup();
    SetDefaults();
}

void ClanCreateViewModel::SetDefaults() {
    // Clearing the fields tells the handlers, which clear what they stored.
    if (_clanTitleInputField)
        _clanTitleInputField->SetText("");
    if (_clanDescriptionInputField)
        _clanDescriptionInputField->SetText("");
    // Cleared directly as well, so the stored texts end up empty even when an input field is not
    // wired up.
    _clanTitle.clear();
    _clanDescription.clear();
    // The selection points into the badge config and is not owned here, so that config has to
    // outlive its use by the form. With no config found, the previous selection and the badge on
    // show stay as they are.
    if (const ClanBadgesConfig* badges = ClanBadgesConfig::Find()) {
        _selectedBadgeConfig = &badges->DefaultBadgeConfig;
        if (_clanBadge)
            _clanBadge->Init(_selectedBadgeConfig);
    }
    SelectType(ClanType::Open);
    const ClanConfig* config = ClanConfig::Find();
    SetRequiredLevel(config ? config->DefaultClanLevel : 0);
}

// Redraws the button only when the answer changes, so its punch animation does not restart on each
// update. With a title typed and no description, filled is false; the first character of the
// description turns it true and ShowCreateEnabled runs once. The flag starts as true, so the first
// update of an empty form draws the disabled face.
void ClanCreateViewModel::Update() {
    const bool filled = !_clanTitle.empty() && !_clanDescription.empty();
    if (filled != _createEnabled)
        ShowCreateEnabled(filled);
}

void ClanCreateViewModel::ShowCreateEnabled(bool enabled) {
    // Stored before the button is checked; otherwise a form without a button would come back here
    // on each update.
    _createEnabled = enabled;
    if (!_createClanButton)
        return;
    _createClanButton->SetSprite(enabled ? _enabledFace.Get() : _disabledFace.Get());
    if (enabled)
        Tween::PunchScale(_createClanButton->Object(), Vector3::One * 0.08f, 0.4f, 6, 0.5f);
}

// Recolours all three images, not just the pressed one, so the earlier choice loses its highlight.
// The pairing of image and type in this table is what decides which one lights up.
void ClanCreateViewModel::SelectType(ClanType type) {
    _selectedClanType = type;
    const std::pair<Ref<Image>, ClanType> images[] = {
        {_clanTypeOpenImage, ClanType::Open},
        {_clanTypeOnApplicationImage, ClanType::OnApplication},
        {_clanTypePrivateImage, ClanType::Private}};
    for (const auto& [image, imageType] : images)
        if (image)
            image->SetColor(imageType == type ? _selectedTypeColour : _unselectedTypeColour);
}

void ClanCreateViewModel::ClanTypeOpenSelected() {
    SelectType(ClanType::Open);
    Audio::Play("GenericClick");
}

void ClanCreateViewModel::ClanTypeOnApplicationSelected() {
    SelectType(ClanType::OnApplication);
    Audio::Play("GenericClick");
}

void ClanCreateViewModel::ClanTypeOnPrivateSelected() {
    SelectType(ClanType::Private);
    Audio::Play("GenericTwoTone");
}

void ClanCreateViewModel::SetRequiredLevel(int level) {
    _clanRequiredLevel = level;
    if (_clanRequiredLevelText)
        _clanRequiredLevelText->SetText(std::to_string(level));
}

// Moves up one step and stops at the maximum. Without a config the range is 0 to 10, so a press at
// 10 gives 11, which is clamped back to 10.
void ClanCreateViewModel::ClanRequiredLevelIncrease() {
    const ClanConfig* config = ClanConfig::Find();
    const int lowest = config ? config->DefaultClanLevel : 0;
    const int highest = config ? config->MaximumClanRequiredLevel : 10;
    // std::clamp is undefined when its lower bound exceeds its upper one, so the upper bound is
    // raised to at least the lowest. A default level of 5 with a maximum of 3 would give the range
    // 5 to 5.
    SetRequiredLevel(std::clamp(_clanRequiredLevel + 1, lowest, std::max(lowest, highest)));
    Audio::Play("GenericTwoTone", 1.05f);
}

void ClanCreateViewModel::ClanRequiredLevelDecrease() {
    const ClanConfig* config = ClanConfig::Find();
    const int lowest = config ? config->DefaultClanLevel : 0;
    // Going down needs just the lower bound: without a config, a press at 0 gives -1, which
    // becomes 0 again.
    SetRequiredLevel(std::max(_clanRequiredLevel - 1, lowest));
    Audio::Play("GenericTwoTone", 0.95f);
}

// The picker gets the current selection and reports the player's choice through ClanBadgeSelected.
// The sound plays even when no picker could be opened.
void ClanCreateViewModel::OpenClanBadgeSelectPopup() {
    const Ref<UIService> ui = Service<UIService>::Get();
    if (ui && ui->ViewStack())
        if (auto* picker = ui->ViewStack()->GetViewModelAndPushToTop<ClanBadgeSelectPopup>())
            picker->Show({this, &ClanCreateViewModel::ClanBadgeSelected}, _selectedBadgeConfig);
    Audio::Play("GenericPopup");
}

// Updates both the stored selection and the badge on show. The second matters for creation,
// because OnCreateClanPressed takes the badge id from the badge on show.
void ClanCreateViewModel::ClanBadgeSelected(ClanBadge& badge) {
    _selectedBadgeConfig = badge.GetClanBadgeConfig();
    if (_clanBadge)
        _clanBadge->Init(_selectedBadgeConfig);
}

// Copies the whole text of the field each time, so an emptied field empties the stored title and
// the create button greys at the next update.
void ClanCreateViewModel::OnClanTitleEntered() {
    _clanTitle = _clanTitleInputField ? _clanTitleInputField->GetText() : "";
}

void ClanCreateViewModel::OnClanDescriptionEntered() {
    _clanDescription = _clanDescriptionInputField ? _clanDescriptionInputField->GetText() : "";
}

// Tests the texts itself, since the greyed button is a matter of looks and does not block the
// press. The title is tested first, so a form with both texts empty mentions the title alone.
void ClanCreateViewModel::OnCreateClanPressed() {
    if (_clanTitle.empty()) {
        Toast("Clan title required!");
        return;
    }
    if (_clanDescription.empty()) {
        Toast("Clan description required!");
        return;
    }
    // With no badge on show, or one without a config, the id is sent as an empty string.
    const ClanBadgeConfig* shown = _clanBadge ? _clanBadge->GetClanBadgeConfig() : nullptr;
    const std::string badgeID = shown ? shown->BadgeID : "";
    Log::Info("Attempting to create clan = Title: {}, Description: {}, Badge: {}, Type: {}, "
              "Required Level: {}",
              _clanTitle, _clanDescription, badgeID, int(_selectedClanType), _clanRequiredLevel);
    const Ref<ClansService> clans = Service<ClansService>::Get();
    const Ref<UIService> ui = Service<UIService>::Get();
    if (!clans)
        return;
    if (ui)
        ui->ShowSpinner();
    // The popup stays open while the request runs and after a failure, so the player keeps the
    // entered text and can try again.
    clans->CreateClan(
        _clanTitle, _clanDescription, badgeID,
        {this,
         [this] {
             const Ref<UIService> ui = Service<UIService>::Get();
             const Ref<ClansService> clans = Service<ClansService>::Get();
             if (ui)
                 ui->HideSpinner();
             // ClansService stores the new clan before it runs this callback, which is why
             // PlayerClan can be read here. It is still tested, and without it the popup closes
             // and no chat opens.
             HidePopup();
             // The new clan is the player's: its chat takes the place of the clans to
             // join.
             if (ui && ui->ViewStack() && ui->ViewStack()->HasViewModel<ClansTabViewModel>() &&
                 clans && clans->PlayerClan())
                 ui->ViewStack()->GetViewModel<ClansTabViewModel>().OpenClanChat(
                     *clans->PlayerClan());
         }},
        {this, [](const ErrorCodes::VorlanError& error) {
             if (const Ref<UIService> ui = Service<UIService>::Get()) {
                 ui->HideSpinner();
                 // The message carried by the error is preferred; when it is absent or empty, the
                 // error's own text form is shown, so the popup is not left blank.
                 const bool told = error.ErrorMessage && !error.ErrorMessage->empty();
                 ui->ShowErrorPopup("Error", told ? *error.ErrorMessage : error.ToString());
             }
         }});
}

void ClanCreateViewModel::OnCancelPressed() {
    SetDefaults();
    HidePopup();
}

} // namespace Vorlan::Social
