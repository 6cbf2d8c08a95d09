/*
 * Takes a typed player ID and sends it as a friend request through the friends service, with the
 * submit button off until the text is long enough. After a request is accepted, the friend lists
 * are fetched again, and then the popup closes and reports the result. A refused request shows its
 * reason without closing the popup from here.
 */
#include "game/social/friends/AddFriendByIDPopup.h"

#include "game/core/Service.h"
#include "game/online/PlayfabUtils.h"
#include "game/social/friends/ClientPlayerFriends.h"
#include "game/social/hub/SocialMessages.h"

#include "engine/base/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Localization.h"

namespace Vorlan {

VORLAN_COMPONENT(AddFriendByIDPopup);

using ClientServerShared::ErrorHandling::VorlanErrorCode;
using ErrorCodes::VorlanError;
using Social::ClientPlayerFriends;

void AddFriendByIDPopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("playerIDInput", _playerIDInput);
    fields("submitButton", _submitButton);
    fields.Operation("HidePopup", this, &AddFriendByIDPopup::HidePopup);
    fields.Operation("OnCharacterInput", this, &AddFriendByIDPopup::OnCharacterInput);
    fields.Operation("OnSubmitPressed", this, &AddFriendByIDPopup::OnSubmitPressed);
}

void AddFriendByIDPopup::ShowPopup() {
    Popup::ShowPopup();
    // Each showing starts with an empty field, so the button goes off to match it;
    // OnCharacterInput turns it on again.
    if (_playerIDInput)
        _playerIDInput->SetText("");
    if (_submitButton)
        _submitButton->SetInteractable(false);
}

void AddFriendByIDPopup::OnCharacterInput() {
    const std::string id = _playerIDInput ? _playerIDInput->GetText() : "";
    // The length is just a first filter: two characters keep the button off and three turn it on.
    // Whether such a player exists is for the server to say.
    if (_submitButton)
        _submitButton->SetInteractable(Strings::CharacterCount(id) >= 3);
}

void AddFriendByIDPopup::OnSubmitPressed() {
    if (_clanInvite)
        return;
    const Ref<ClientPlayerFriends> friends = Service<ClientPlayerFriends>::Get();
    if (!friends || !_playerIDInput)
        return;
    // The spinner comes before the call, because SendFriendRequest can refuse locally and report
    // the failure before it returns.
    SocialMessages::ShowSpinner();
    // Ids are copied from elsewhere, often with a space at either end.
    friends->SendFriendRequest(std::string(Strings::Trim(_playerIDInput->GetText())),
                               {this, &AddFriendByIDPopup::OnAddFriendSuccess},
                               {this, &AddFriendByIDPopup::OnAddFriendFailure});
}

void AddFriendByIDPopup::OnAddFriendSuccess() {
    const Ref<ClientPlayerFriends> friends = Service<ClientPlayerFriends>::Get();
    if (!friends)
        return;
    // The fetch brings the new invite into the local lists before success is reported.
    friends->Refresh(false,
                     {this,
                      [this] {
                          HidePopup();
                          SocialMessages::ShowSuccess("add-friend-request-success-body");
                      }},
                     {this, [this](const VorlanError& error) {
                          // The request itself has gone through by now, and this error comes from
                          // the refresh. The message is looked up by PlayFab code, with Unknown
                          // for an error that has none.
                          HidePopup();
                          SocialMessages::ShowError(PlayfabUtils::ErrorMessageFromCode(
                              error.PlayFabErrorCode.value_or(PlayFab::ErrorCode::Unknown)));
                      }});
}

// A null error, an error without a game code and a code not listed here share one answer.
// AlreadyFriends gives "already-friends", for example, while an error with just a PlayFab code
// gives "could-not-find-player".
std::string_view AddFriendByIDPopup::FailureTerm(const VorlanError* error) {
    if (!error || !error->VorlanErrorCode)
        return "could-not-find-player";
    switch (*error->VorlanErrorCode) {
    case VorlanErrorCode::Unknown: return "unknown-error";
    case VorlanErrorCode::FriendLimitReached: return "friend-limit-reached";
    case VorlanErrorCode::FriendLimitReachedOnAdd: return "friend-limit-reached-on-add";
    case VorlanErrorCode::FriendLimitReachedAfterReferral:
        return "friend-limit-reached-after-referral";
    case VorlanErrorCode::PlayerOnBlockedList: return "player-on-blocked-list";
    case VorlanErrorCode::AlreadyFriends: return "already-friends";
    case VorlanErrorCode::CannotAddYourselfAsFriend: return "cannot-add-yourself-as-friend";
    case VorlanErrorCode::AlreadySentFriendRequest: return "already-sent-friend-request";
    default: return "could-not-find-player";
    }
}

void AddFriendByIDPopup::OnAddFriendFailure(const VorlanError& error) {
    // FailureTerm gives a localization term, not text to display, so it is translated here.
    SocialMessages::ShowError(Localization::Translate(FailureTerm(&error)));
}

} // namespace Vorlan
