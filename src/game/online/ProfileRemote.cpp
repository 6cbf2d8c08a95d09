/*
 * Sends the account requests and translates their replies. Some go straight to the PlayFab client
 * API, others to a server function, and a name change uses both in turn. Replies arrive later
 * through callbacks, so the lambdas hold copies of what they need. Local state changes in two
 * places, after a confirmed avatar change and after a confirmed deletion, and in both the caller's
 * success callback runs last.
 */
#include "game/online/ProfileRemote.h"

#include "game/core/Service.h"
#include "game/online/BackendCalls.h"
#include "game/online/ProfileService.h"
#include "game/social/avatars/AvatarService.h"

#include "services/ServiceHub.h"
#include "services/playfab/PlayFabClient.h"

#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"

namespace Vorlan {
// Two requests in a chain: the second starts from the success reply of the first, so a name that
// the backend refuses never reaches the server function. `onFailure` may come from either step and
// does not tell which one was reached.
void ProfileRemote::UpdateDisplayNameRemote(const std::string& newName, Callback<> onSuccess,
                                            OnFailure onFailure) {
    // The reply handler uses `this` later on. That holds for the instance inside ProfileService,
    // which is a member and lives as long as the service.
    BackendCalls::CallPlayFab(
        "Client/UpdateUserTitleDisplayName", {{"DisplayName", newName}},
        "PlayfabRequest: UpdateUserTitleDisplayNameRequest",
        {&_profileService,
         [this, onSuccess, onFailure](const Json& reply) {
             // The name passed on is the one in the backend's reply, not `newName`, so both steps
             // work with the name as it was accepted.
             BackendCalls::CallServerFunction(
                 "UpdateDisplayName", {{"newDisplayName", reply["DisplayName"]}},
                 "AzureRequest: UpdateDisplayName",
                 {&_profileService, [onSuccess](const VorlanServerResponse&) { onSuccess(); }},
                 onFailure);
         }},
        {&_profileService,
         [onFailure](const PlayFab::Error& error) { onFailure(ErrorCodes::VorlanError(error)); }},
        false);
}

void ProfileRemote::UpdateAvatar(const std::string& newAvatarURL, Callback<> onSuccess,
                                 OnFailure onFailure) {
    // The address is captured by value, since the caller's string may be gone when the reply
    // comes.
    BackendCalls::CallServerFunction(
        "UpdateAvatarURL", {{"newAvatarURL", newAvatarURL}},
        "PlayfabRequest: UpdateAvatarUrlRequest",
        {&_profileService,
         [this, newAvatarURL, onSuccess](const VorlanServerResponse&) {
             // Before the service's `Init` there is no player info. The local record is then left
             // alone, and the request still counts as a success.
             if (ClientPlayerInfo* info = _profileService.GetClientPlayerInfo()) {
                 // The record must change before it is saved, or the old address would be written
                 // again.
                 info->GetClientEntityData().ReadOnlyData().AvatarURL = newAvatarURL;
                 info->GetClientEntityData().SaveReadOnly();
             }
             // Every portrait of the player shows the new picture, or the drawn one without.
             if (const Ref<AvatarService> avatars = Service<AvatarService>::Get())
                 avatars->ForceRenderOfAvatar(ClientPlayerInfo::TitlePlayerID(), nullptr);
             // Comes last, so the caller finds the record updated and the portraits already asked
             // to redraw.
             onSuccess();
         }},
        onFailure);
}

// The id goes out under "friendPlayFabId", the same key that BlockPlayer uses, although here it
// names the account to delete.
void ProfileRemote::DeleteAccount(const std::string& playerID, Callback<> onSuccess,
                                  OnFailure onFailure) {
    BackendCalls::CallServerFunction("DeleteAccount", {{"friendPlayFabId", playerID}},
                                     "PlayfabRequest: ExecuteCloudScriptRequest(DeleteAccount)",
                                     {&_profileService,
                                      [onSuccess](const VorlanServerResponse&) {
                                          // Only now is the account gone, so only now may the
                                          // device forget it.
                                          Preferences::DeleteAll();
                                          // Wiping the preferences also drops the first-launch
                                          // mark and the list of stored title files, so the next
                                          // ProfileService to be created reports a first launch.
                                          // The credentials are a separate step and are skipped
                                          // when no hub exists.
                                          if (ServiceHub::Exists())
                                              ServiceHub::Get().PlayFab().ForgetAllCredentials();
                                          // Runs after the wipe, so preferences that the caller
                                          // writes here are kept.
                                          onSuccess();
                                      }},
                                     onFailure, {.logTiming = true});
}

// Unlike the other requests, this one hands its caller the bare backend code, without the message
// or the VorlanError wrapper. The content of a success reply is ignored.
void ProfileRemote::ReportPlayer(const std::string& userComment, const std::string& playerID,
                                 Callback<> onSuccess, Callback<PlayFab::ErrorCode> onFailure) {
    BackendCalls::CallPlayFab("Client/ReportPlayer",
                              {{"ReporteeId", playerID}, {"Comment", userComment}},
                              "PlayfabRequest: ReportPlayerClientRequest",
                              {&_profileService, [onSuccess](const Json&) { onSuccess(); }},
                              {&_profileService, [onFailure](const PlayFab::Error& error) {
                                   onFailure(error.errorCode);
                               }});
}

// Changes no local state here, and the response is not handed on, so a caller that shows a list of
// players must update it in `onSuccess`.
void ProfileRemote::BlockPlayer(const std::string& playerID, Callback<> onSuccess,
                                OnFailure onFailure) {
    BackendCalls::CallServerFunction(
        "BlockPlayer", {{"friendPlayFabId", playerID}},
        "PlayfabRequest: ExecuteCloudScriptRequest(BlockPlayer)",
        {&_profileService,
         [onSuccess](const VorlanServerResponse& response) {
             Log::Error("response SUCCESS = {}", response.Success());
             Log::Error("response HC CHANGE = {}", response.HardCurrencyAwarded());
             Log::Error("response DATA = {}", response.Data().value_or(""));
             onSuccess();
         }},
        onFailure, {.logTiming = true, .logRefusal = false});
}

} // namespace Vorlan
