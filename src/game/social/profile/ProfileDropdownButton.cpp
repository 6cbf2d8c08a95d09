/*
 * Drives a dropdown of actions on another player's profile. `Init` hands the profile to the
 * options, which choose the buttons to show, and leaves the list closed. Pressing the button
 * toggles the list, and opening it also starts a routine that closes it at a later pointer
 * release. Each option opens its own popup for the stored profile and then hides the list.
 */
#include "game/social/profile/ProfileDropdownButton.h"

#include "game/core/Service.h"
#include "game/social/friends/BlockPlayerViewModel.h"
#include "game/social/friends/RemoveFriendViewModel.h"
#include "game/social/profile/ReportViewModel.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"

#include "engine/audio/AudioSystem.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"

namespace Vorlan {

VORLAN_COMPONENT(ProfileDropdownOptions);
VORLAN_COMPONENT(ProfileDropdownButton);

namespace {

/// Brings the popup of type `T` to the top and shows it for the player.
template <class T> void OpenFor(const VorlanProfilePtr& profile) {
    // Without a UI service, a view stack or a profile nothing opens, though the calling option
    // still hides the list.
    const Ref<UIService> ui = Service<UIService>::Get();
    const Ref<ViewStack> stack = ui ? ui->ViewStack() : nullptr;
    if (!stack || !profile)
        return;
    if (T* popup = stack->GetViewModelAndPushToTop<T>())
        popup->Show(profile);
}

} // namespace

void ProfileDropdownOptions::Describe(Fields& fields) {
    fields("removeFriendButton", _removeFriendButton);
    fields("reportPlayerButton", _reportPlayerButton);
    fields("blockPlayerButton", _blockPlayerButton);
    fields.Operation("ReportButton", this, &ProfileDropdownOptions::ReportButton);
    fields.Operation("BlockButton", this, &ProfileDropdownOptions::BlockButton);
    fields.Operation("RemoveFriendButton", this, &ProfileDropdownOptions::RemoveFriendButton);
}

void ProfileDropdownOptions::Init(const VorlanProfilePtr& profile, SceneObject& button) {
    // Stored before the null check, so a null profile replaces the old one and the options then
    // open nothing, while the buttons keep their last visibility.
    _vorlanProfile = profile;
    if (!profile)
        return;
    for (const Ref<Button>& option : {_reportPlayerButton, _blockPlayerButton})
        if (option)
            option->Object().SetActive(true);
    const PlayerFriend* friendData = profile->GetPlayerFriend();
    // A friend entry alone is not enough: a pending or unconfirmed invite has one too, and gets no
    // remove button.
    const bool isFriend = friendData && friendData->FriendStatus() == FriendStatus::Friend;
    button.SetActive(!profile->IsOurProfile());
    if (_removeFriendButton)
        _removeFriendButton->Object().SetActive(isFriend);
}

void ProfileDropdownOptions::ReportButton() {
    OpenFor<ReportViewModel>(_vorlanProfile);
    Hide();
}

void ProfileDropdownOptions::BlockButton() {
    OpenFor<BlockPlayerViewModel>(_vorlanProfile);
    Hide();
}

void ProfileDropdownOptions::RemoveFriendButton() {
    OpenFor<RemoveFriendViewModel>(_vorlanProfile);
    Hide();
}

void ProfileDropdownButton::Describe(Fields& fields) {
    fields("profileDropdownOptions", _profileDropdownOptions);
    fields.Operation("OnPressed", this, &ProfileDropdownButton::OnPressed);
}

void ProfileDropdownButton::Init(const VorlanProfilePtr& profile) {
    if (_profileDropdownOptions)
        _profileDropdownOptions->Init(profile, Object());
    // Refilling the dropdown also closes it, so a refresh of the popup never leaves the list open.
    if (_profileDropdownOptions)
        _profileDropdownOptions->Hide();
}

void ProfileDropdownButton::OnPressed() {
    Audio::Play("GenericClick");
    if (!_profileDropdownOptions)
        return;
    if (_profileDropdownOptions->Object().IsActiveSelf()) {
        _profileDropdownOptions->Hide();
        return;
    }
    _profileDropdownOptions->Object().SetActive(true);
    // A closing routine from an earlier opening may still be waiting, for instance after `Init`
    // hid the list. Left running, it could take the release that opened the list this time as its
    // own and close it at once.
    StopAllRoutines();
    StartRoutine(CloseOnNextReleaseRoutine());
}

Routine ProfileDropdownButton::CloseOnNextReleaseRoutine() {
    // The release that pressed the button is this frame's.
    co_await NextFrame();
    while (Input::IsPointerHeld())
        co_await NextFrame();
    // Polls once a frame with no time limit, so a list that nobody touches stays open.
    while (!Input::WasPointerReleased())
        co_await NextFrame();
    // An option's own press ran first, in the same frame, and has already opened its popup.
    if (_profileDropdownOptions)
        _profileDropdownOptions->Hide();
}

void ProfileDropdownButton::OnDisable() {
    // Keeps the list from still being open when the button is next enabled.
    if (_profileDropdownOptions)
        _profileDropdownOptions->Hide();
}

} // namespace Vorlan
