/*
 * Claims a mail message's gifts by calling a server function and copying its answer into the
 * player's read-only data. ClaimGiftsRemote decides whether a device login must come first, and
 * both routes end in CallClaim. The caller hears of success only after the answer has been parsed
 * and, when a profile is present, stored there.
 */
#include "game/economy/mail/MailGifts.h"

#include "game/core/AppVersion.h"
#include "game/core/ClientSettings.h"
#include "game/core/Service.h"
#include "game/online/BackendCalls.h"
#include "game/online/ProfileService.h"

#include "services/ServiceHub.h"
#include "services/device/DeviceIdentity.h"
#include "services/playfab/PlayFabClient.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"

#include <set>

namespace Vorlan {

void MailGifts::ClaimGiftsRemote(const ClientServerShared::VTDMailMessage& message,
                                 Callback<> onSuccess, OnFailure onFailure) {
    std::string mailID = message.UID.value_or("");
    // The online game logs in through its connection pipeline, which a login here would cut
    // short; the shipped game has no pipeline, so it logs in to its own backend for the claim.
    const bool loggedIn = ServiceHub::Exists() && ServiceHub::Get().PlayFab().IsLoggedIn();
    // The login below is reached only when the build does not use PlayFab, the hub exists and its
    // client is not logged in.
    if (ClientSettings::USES_PLAYFAB || loggedIn || !ServiceHub::Exists())
        return CallClaim(std::move(mailID), std::move(onSuccess), std::move(onFailure));
    // The claim is sent from the success callback, so a failed login reports its error and never
    // sends it. The id and both callbacks are captured by value because this method's own copies
    // end with it.
    BackendCalls::CallPlayFab(
        "Client/LoginWithAndroidDeviceID",
        {{"AndroidDeviceId", DeviceIdentity::UniqueId(Engine::DataDirectory())},
         {"CreateAccount", true}},
        "PlayfabRequest: LoginWithAndroidDeviceID",
        {this, [this, mailID, onSuccess,
                onFailure](const Json&) { CallClaim(mailID, onSuccess, onFailure); }},
        {this,
         [onFailure](const PlayFab::Error& error) {
             Log::Error("Opps Something went wrong: {}", error.GenerateErrorReport());
             onFailure(ErrorCodes::VorlanError(error));
         }},
        false);
}

void MailGifts::CallClaim(std::string mailID, Callback<> onSuccess, OnFailure onFailure) {
    BackendCalls::CallServerFunction(
        "MailClaimGift", {{"titleDataVersion", TitleDataVersion()}, {"mailID", mailID}},
        "AzureRequest: MailClaimGift",
        {this,
         [onSuccess, onFailure](const VorlanServerResponse& response) {
             // Filled completely before the profile is touched, so an answer that fails to parse
             // halfway changes nothing.
             std::set<std::string> claimed;
             try {
                 const Json list = Json::Parse(response.Data().value_or(""));
                 // Thrown inside the try so that a well-formed answer of the wrong shape takes the
                 // same failure path as malformed text.
                 if (!list.IsArray())
                     throw JsonError("The claimed mail is not a list");
                 for (const Json& uid : list.Items())
                     if (uid.IsString())
                         claimed.insert(uid.AsString());
             } catch (const JsonError& error) {
                 // What the player had stays; the gift can be claimed again.
                 Log::Error("Opps Something went wrong: {}", error.what());
                 // Returning here keeps onSuccess from being called after onFailure.
                 return onFailure(ErrorCodes::VorlanError(
                     ErrorCodes::VorlanError::GameCode::Unknown, error.what()));
             }
             // The server has already accepted the claim, so a missing profile skips only the
             // local update and success is still reported.
             const Ref<ProfileService> profile = Service<ProfileService>::Get();
             if (ClientPlayerInfo* info = profile ? profile->GetClientPlayerInfo() : nullptr)
                 info->GetClientReadOnlyPlayerData().UpdateClaimedMailGifts(std::move(claimed));
             onSuccess();
         }},
        std::move(onFailure));
}

} // namespace Vorlan
