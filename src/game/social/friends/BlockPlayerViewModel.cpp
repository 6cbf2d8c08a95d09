/*
 * Asks the player to confirm a block and then sends it through the profile service. Show stores
 * the profile and fills in the question, and BlockPlayer acts on the stored profile, so Show has
 * to come first. On success the player leaves the local friend lists, the open chat and profile
 * close, and a confirmation appears; a failure changes no list.
 */
#include "game/social/friends/BlockPlayerViewModel.h"

#include "game/core/Service.h"
#include "game/online/ProfileService.h"
#include "game/social/friends/ClientPlayerFriends.h"
#include "game/social/friends/FriendsTabViewModel.h"
#include "game/social/hub/SocialMessages.h"

#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

namespace Vorlan {

VORLAN_COMPONENT(BlockPlayerViewModel);

using ClientServerShared::ErrorHandling::VorlanErrorCode;
using ErrorCodes::VorlanError;
using Social::ClientPlayerFriends;

void BlockPlayerViewModel::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("blockTitleText", _blockTitleText);
    fields("blockBodyText", _blockBodyText);
    fields("yesButtonText", _yesButtonText);
    fields("noButtonText", _noButtonText);
    fields.Operation("HidePopup", this, &BlockPlayerViewModel::HidePopup);
    fields.Operation("BlockPlayer", this, &BlockPlayerViewModel::BlockPlayer);
}

void BlockPlayerViewModel::Show(VorlanProfilePtr profile) {
    ShowPopup();
    // BlockPlayer takes no argument, so the profile it acts on is kept here.
    _playerToBlock = std::move(profile);
    Init(_playerToBlock);
}

void BlockPlayerViewModel::Init(const VorlanProfilePtr& profile) {
    // A null profile leaves the texts as they were, and BlockPlayer then sends nothing.
    if (!profile)
        return;
    // The name follows the translated text: a body of "Really block" and the name "Ann" read
    // "Really block Ann?".
    SocialMessages::FillQuestion(_blockTitleText, "block-player-title", _blockBodyText,
                                 Localization::Translate("block-player-body") + " " +
                                     profile->DisplayName() + "?",
                                 _yesButtonText, _noButtonText);
}

void BlockPlayerViewModel::BlockPlayer() {
    const Ref<ProfileService> profiles = Service<ProfileService>::Get();
    if (!profiles || !_playerToBlock)
        return;
    // Before the request, since a refusal may answer at once and must not leave it spinning.
    SocialMessages::ShowSpinner();
    // The callback holds its own reference, so showing the popup for another player while the
    // request runs doesn't change whom the result is about.
    const VorlanProfilePtr blocked = _playerToBlock;
    profiles->Remote().BlockPlayer(
        blocked->MasterPlayerID(),
        {this,
         [this, blocked] {
             HidePopup();
             // The server has agreed to the block, so the lists are changed in place without
             // another fetch.
             if (const Ref<ClientPlayerFriends> friends = Service<ClientPlayerFriends>::Get())
                 friends->RemoveBlockedUserFromLists(*blocked);
             FriendsTabViewModel::CloseChatAndProfile();
             SocialMessages::ShowConfirmation(
                 Localization::Translate("success"),
                 blocked->DisplayName() + ", " +
                     Localization::Translate("block-player-success-user-blocked-successfully"));
         }},
        {this, [this](const VorlanError& error) {
             HidePopup();
             // An error without a game code compares unequal to PlayerOnBlockedList and so gets
             // the general message.
             SocialMessages::ShowError(
                 error.VorlanErrorCode == VorlanErrorCode::PlayerOnBlockedList
                     ? Localization::Translate("block-player-fail-user-already-blocked")
                     : SocialMessages::WithError("block-player-error-body", &error));
         }});
}

} // namespace Vorlan
