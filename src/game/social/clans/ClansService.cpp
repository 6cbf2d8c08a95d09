/*
 * Keeps track of the local player's clan and sends clan requests to the game's server functions
 * and to PlayFab. Creating, joining and the look-up of the player's clan all end in
 * SetClanForLocalPlayer, which stores the clan and refreshes the message channels, while leaving
 * clears it. Clan details come through the clan cache, so a join can finish without another read
 * when the clan is already known. The group calls at the end go straight to PlayFab and leave the
 * stored clan untouched.
 */
#include "game/social/clans/ClansService.h"

#include "game/core/Service.h"
#include "game/core/player/ClientPlayerInfo.h"
#include "game/online/BackendCalls.h"
#include "game/social/messaging/MessagingService.h"

#include "engine/base/Log.h"

namespace Vorlan::Social {
namespace {

using ClientServerShared::ErrorHandling::VorlanErrorCode;
using ErrorCodes::VorlanError;
using Messaging::MessagingService;

void RefreshChannels() {
    if (const Ref<MessagingService> messaging = Service<MessagingService>::Get())
        messaging->RefreshChannels();
}

} // namespace

VORLAN_COMPONENT(ClansService);

// One object is registered under two service types, so both must be unregistered in OnDestroy,
// which does it in reverse order.
void ClansService::OnCreate() {
    Service<ClansService>::Register(this);
    Service<PipelineClans>::Register(this);
}

void ClansService::OnDestroy() {
    Service<PipelineClans>::Unregister(this);
    Service<ClansService>::Unregister(this);
}

void ClansService::OnStart() {
    // Messaging receives a function instead of a fixed id, so each call answers with the clan held
    // at that moment, or with nothing when the player has none.
    if (const Ref<MessagingService> messaging = Service<MessagingService>::Get())
        messaging->SetClanSource([this]() -> std::optional<std::string> {
            if (!_playerClan)
                return std::nullopt;
            return _playerClan->ClanID();
        });
}

void ClansService::CreateClan(const std::string& clanName, const std::string& description,
                              const std::string& badgeID, Callback<> onSuccess,
                              OnFailure onFailure) {
    Json arguments = SuggestedClans::PlaceArguments();
    arguments.Set("clanName", clanName);
    arguments.Set("description", description);
    arguments.Set("badgeID", badgeID);
    BackendCalls::CallServerFunction(
        "ClanCreated", std::move(arguments), "AzureRequest: CreateClan",
        {this,
         [this, clanName, description, badgeID, onSuccess](const VorlanServerResponse& reply) {
             // The reply's data is used as the new clan's id. The rest is built from what was
             // sent, with a member count of 1, so no further read is needed.
             const VorlanClan clan(reply.Data().value_or(""), clanName, description, badgeID, 1);
             _clanCache.Keep(clan);
             // Must come before onSuccess, since the create form reads PlayerClan in that
             // callback.
             SetClanForLocalPlayer(clan);
             onSuccess();
         }},
        onFailure, {.logTiming = true, .logResult = true, .logRefusal = false});
}

// Works in two steps: the server function joins the clan, then the clan's details are taken from
// the cache or fetched. The player's clan is set after the second step, and onSuccess follows it.
void ClansService::JoinClan(const std::string& clanID, Callback<> onSuccess, OnFailure onFailure) {
    BackendCalls::CallServerFunction(
        "JoinClan", {{"clanID", clanID}}, "",
        {this,
         [this, clanID, onSuccess, onFailure](const VorlanServerResponse&) {
             // A known clan completes within this call, an unknown one after its fetch. If the
             // fetch fails, onFailure runs although the server accepted the join, with an Unknown
             // error in place of the original one, and the stored clan does not change.
             _clanCache.GetClanFromCache(
                 clanID,
                 {this,
                  [this, onSuccess](const VorlanClan& clan) {
                      SetClanForLocalPlayer(clan);
                      onSuccess();
                  }},
                 {this, [onFailure](const VorlanError&) {
                      Log::Error("Joined clan but then failed to get the clan from the cache");
                      onFailure(VorlanError(VorlanErrorCode::Unknown));
                  }});
         }},
        onFailure, {.logTiming = true, .logResult = true, .logRefusal = false});
}

void ClansService::LeaveClan(Callback<> onSuccess, OnFailure onFailure) {
    // The failure callback runs before LeaveClan returns in this case, so callers must have their
    // state ready before they call.
    if (!_playerClan) {
        onFailure(VorlanError(VorlanErrorCode::Unknown, "The player has no clan"));
        return;
    }
    BackendCalls::CallServerFunction("LeaveClan", {{"clanID", _playerClan->ClanID()}}, "",
                                     {this,
                                      [this, onSuccess](const VorlanServerResponse&) {
                                          // The clan is cleared first, so onSuccess already sees a
                                          // player without one.
                                          LeftClan();
                                          onSuccess();
                                      }},
                                     onFailure,
                                     {.logTiming = true, .logResult = true, .logRefusal = false});
}

void ClansService::LeftClan() { _playerClan.reset(); }

void ClansService::SetClanForLocalPlayer(const VorlanClan& clan) {
    // Stored before the refresh, because the clan source given to messaging in OnStart reads this
    // member.
    _playerClan = clan;
    RefreshChannels();
}

// Calls onDone when the clan was set, when the player has no group and when the request failed.
// The caller therefore learns just that the search is over and has to look at the stored clan for
// its outcome.
void ClansService::FindClanOfLocalPlayer(Callback<> onDone) {
    const Json entity = {{"Id", ClientPlayerInfo::TitlePlayerID()},
                         {"Type", "title_player_account"}};
    GetGroupMemberships(entity,
                        {this,
                         [this, onDone](const Json& result) {
                             const Json* groups = result.Find("Groups");
                             // A missing list, a value that is not an array and an empty array all
                             // count as having no clan. The null test must stay first, as the
                             // others dereference the pointer.
                             if (!groups || !groups->IsArray() || groups->Items().empty()) {
                                 onDone();
                                 return;
                             }
                             // Only the first group counts: for a list of A and B, A becomes the
                             // player's clan.
                             _clanCache.ReadClan(groups->Items()[0],
                                                 {this, [this, onDone](const VorlanClan& clan) {
                                                      SetClanForLocalPlayer(clan);
                                                      onDone();
                                                  }});
                         }},
                        {this, [onDone](const PlayFab::Error&) { onDone(); }});
}

void ClansService::GetGroupMemberships(const Json& entityKey, Callback<const Json&> onComplete,
                                       OnGroupFailure onFailure) {
    BackendCalls::CallPlayFab("Group/ListMembership", {{"Entity", entityKey}},
                              "PlayfabRequest: ListMembership", onComplete, onFailure);
}

void ClansService::AddMemberToClan(const std::string& clanID, Callback<> onComplete,
                                   OnGroupFailure onFailure) {
    const Json request = {{"Group", {{"Id", clanID}, {"Type", "group"}}},
                          {"Members", Json::Array({{{"Id", ClientPlayerInfo::TitlePlayerID()},
                                                    {"Type", "title_player_account"}}})}};
    BackendCalls::CallPlayFab("Group/AddMembers", request, "PlayfabRequest: AddMembers",
                              {this,
                               [clanID, onComplete](const Json&) {
                                   Log::Error("Joined clan success = {}", clanID);
                                   onComplete();
                               }},
                              onFailure);
}

// Success means that the application was sent, not that the player is a member, so no clan is set
// here.
void ClansService::ApplyToClan(const std::string& clanID, Callback<> onComplete,
                               OnGroupFailure onFailure) {
    BackendCalls::CallPlayFab("Group/ApplyToGroup",
                              {{"Group", {{"Id", clanID}, {"Type", "group"}}}},
                              "PlayfabRequest: ApplyToGroup",
                              {this,
                               [clanID, onComplete](const Json&) {
                                   Log::Error("Applied to clan = {}", clanID);
                                   onComplete();
                               }},
                              onFailure);
}

void ClansService::GetClanGroupData(const std::string& clanID, Callback<const Json&> onComplete,
                                    OnGroupFailure onFailure) {
    BackendCalls::CallPlayFab(
        "Client/GetSharedGroupData", {{"SharedGroupId", clanID}, {"GetMembers", true}},
        "PlayfabRequest: GetSharedGroupData",
        {this,
         [onComplete](const Json& result) {
             // The members are looked up just for the count in the log, which is 0 when the list
             // is absent. The caller receives the whole result unchanged.
             const Json* members = result.Find("Members");
             Log::Error("Got clan result, members = {}",
                        members && members->IsArray() ? members->Items().size() : 0);
             onComplete(result);
         }},
        onFailure);
}

} // namespace Vorlan::Social
