/*
 * Keeps the local player's friend relations: confirmed friends by title ID, invites received
 * (unconfirmed), invites sent (pending), and the IDs of blocked players. Refresh rebuilds the
 * first three from the backend, where ProcessFriendsList resolves the records to profiles and
 * SortProfiles files each by its status. The other requests go through CallFriendFunction, and
 * those that change a list do so after the server has agreed. OnFriendsRefreshed tells listeners
 * of changed lists, and an incoming friend signal runs a full refresh before any toast.
 */
#include "game/social/friends/ClientPlayerFriends.h"

#include "game/core/Service.h"
#include "game/core/player/ClientPlayerInfo.h"
#include "game/online/BackendCalls.h"
#include "game/online/ProfileService.h"
#include "game/online/profile/ProfileUtils.h"
#include "game/social/messaging/MessagingService.h"
#include "game/social/seen/SeenService.h"
#include "game/ui/toasts/NotificationService.h"

#include "shared/SharedGameConsts.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <algorithm>

namespace Vorlan::Social {
namespace {

using ClientServerShared::ErrorHandling::VorlanErrorCode;
using ClientServerShared::Messaging::SignalType;
using ErrorCodes::VorlanError;
using Messaging::MessagingService;
namespace Consts = ClientServerShared::SharedGameConsts;

// A missing key, a record that isn't an object and a value that isn't text all give empty text, so
// callers need no checks of their own.
std::string Text(const Json& record, std::string_view key) {
    const Json* value = record.IsObject() ? record.Find(key) : nullptr;
    return value && value->IsString() ? value->AsString() : std::string();
}

/// Takes the player out of the list. The profile may still be on a screen, or held by the cache:
/// it no longer claims a relation that has ended.
void RemoveByMasterID(std::vector<VorlanProfilePtr>& list, const std::string& masterID) {
    std::erase_if(list, [&](const VorlanProfilePtr& p) {
        if (p->MasterPlayerID() != masterID)
            return false;
        p->ClearFriendData();
        return true;
    });
}

// The map is keyed by title ID but the removal names a master ID, so the entries are searched
// instead of looked up.
void RemoveByMasterID(std::map<std::string, VorlanProfilePtr>& friends,
                      const std::string& masterID) {
    std::erase_if(friends, [&](const auto& entry) {
        if (entry.second->MasterPlayerID() != masterID)
            return false;
        entry.second->ClearFriendData();
        return true;
    });
}

bool HasMasterID(const std::vector<VorlanProfilePtr>& list, const std::string& masterID) {
    return std::any_of(list.begin(), list.end(),
                       [&](const VorlanProfilePtr& p) { return p->MasterPlayerID() == masterID; });
}

NotificationSender SenderOf(const VorlanProfilePtr& profile) {
    return {profile->DisplayName(), profile->AvatarURL(), profile->TitlePlayerID(), profile};
}

/// A profile from what the friend record itself says of the player, for a model that runs
/// without the account service and its cache.
VorlanProfilePtr ProfileFromRecord(const Json& record, const std::string& titleID) {
    const Json& profile = record["Profile"];
    // Just the name and avatar come from the record; the profile entity data passed below keeps
    // its defaults. FriendPlayFabId becomes the master ID, which SortProfiles later matches
    // against the same record.
    ClientServerShared::ReadOnlyEntityData readOnly;
    readOnly.DisplayName = Text(profile, "DisplayName");
    readOnly.AvatarURL = Text(profile, "AvatarUrl");
    return std::make_shared<VorlanProfile>(Text(record, "FriendPlayFabId"), titleID,
                                           ClientServerShared::ProfileEntityData(), readOnly);
}

// Null without a profile service, in which case ProcessFriendsList uses the profiles built from
// the records.
ProfileCache* TheProfileCache() {
    const Ref<ProfileService> profiles = Service<ProfileService>::Get();
    return profiles ? profiles->GetProfileCache() : nullptr;
}

} // namespace

VORLAN_COMPONENT(ClientPlayerFriends);

void ClientPlayerFriends::OnCreate() { Service<ClientPlayerFriends>::Register(this); }
void ClientPlayerFriends::OnDestroy() { Service<ClientPlayerFriends>::Unregister(this); }

void ClientPlayerFriends::OnStart() {
    // The messaging service and the counts take their friends from us.
    if (const Ref<MessagingService> messaging = Service<MessagingService>::Get()) {
        // The list is built on each call, so it shows the friends of that moment. It holds master
        // IDs, although the map's keys are title IDs, and leaves out players who are still only
        // invited.
        messaging->SetFriendSource([this] {
            std::vector<std::string> ids;
            for (const auto& [titleID, profile] : _friends)
                ids.push_back(profile->MasterPlayerID());
            return ids;
        });
        messaging->SetProfileLookup(
            [this](const std::string& titleID, Callback<const NotificationSender&> onFound) {
                // The lookup covers invites in both directions as well as friends. For a player in
                // none of the lists, onFound is not called.
                if (const VorlanProfilePtr profile = FindByTitleID(titleID))
                    onFound(SenderOf(profile));
            });
        messaging->GetSignalHandler().OnFriendSignal.Subscribe(
            this, [this](SignalType type, const std::string& sender) {
                OnFriendSignal(int(type), sender);
            });
        messaging->GetPresenceHandler().OnPlayerSeen.Subscribe(
            this, [this](const std::string& masterID, DateTime when) {
                // Presence names the player by master ID, so the map is searched by value. A
                // profile without friend data has no last-seen time to update and is passed over.
                for (auto& [titleID, profile] : _friends)
                    if (profile->MasterPlayerID() == masterID && profile->GetPlayerFriend())
                        profile->GetPlayerFriend()->UpdateLastSeenTime(when);
            });
    }
    // The seen service gets a function and not a number, so it reads the count as it is when it
    // asks.
    if (const Ref<SeenService> seen = Service<SeenService>::Get())
        seen->SetInviteSource([this] { return UnconfirmedFriendCount(); });
}

void ClientPlayerFriends::Refresh(bool, Callback<> onSuccess, OnFailure onFailure) {
    // The display name and avatar asked for here are what ProfileFromRecord reads when there is no
    // profile cache.
    const Json request = {{"IncludeSteamFriends", true},
                          {"IncludeFacebookFriends", false},
                          {"ProfileConstraints",
                           {{"ShowAvatarUrl", true},
                            {"ShowCreated", true},
                            {"ShowDisplayName", true},
                            {"ShowLastLogin", true},
                            {"ShowLocations", true},
                            {"ShowTags", true}}}};
    BackendCalls::CallPlayFab(
        "Client/GetFriendsList", request, "PlayfabRequest: GetFriendsListRequest",
        {this,
         [this, onSuccess, onFailure](const Json& result) {
             ProcessFriendsList(result["Friends"],
                                {this,
                                 [this, onSuccess] {
                                     // The order matters: the lists are complete, then the
                                     // channels are renewed from them through the source set in
                                     // OnStart, then listeners are told, and the caller's callback
                                     // runs after that.
                                     if (const Ref<MessagingService> messaging =
                                             Service<MessagingService>::Get())
                                         messaging->RefreshChannels();
                                     OnFriendsRefreshed.Raise();
                                     onSuccess();
                                     _gotInitialRequest = true;
                                 }},
                                onFailure);
         }},
        {this, [onFailure](const PlayFab::Error& error) { onFailure(VorlanError(error)); }});
}

void ClientPlayerFriends::ProcessFriendsList(const Json& friendRecords, Callback<> onComplete,
                                             OnFailure onFailure) {
    // Each usable record is kept in two forms, a title ID for the cache to resolve and a ready
    // profile for when there is no cache.
    std::vector<std::string> titleIDs;
    std::vector<VorlanProfilePtr> ownProfiles;
    if (friendRecords.IsArray())
        for (const Json& record : friendRecords.Items()) {
            const std::optional<std::string> titleID =
                record.IsObject() ? ProfileUtils::GetTitleAccountID(record["Profile"])
                                  : std::nullopt;
            // One record that can't be resolved is dropped and the rest still load: of three
            // records with the second lacking a title ID, the first and third go on.
            if (!titleID) {
                Log::Error("No TitleAccountID found for friend");
                continue;
            }
            titleIDs.push_back(*titleID);
            ownProfiles.push_back(ProfileFromRecord(record, *titleID));
        }
    // SortProfiles only adds, so the old entries have to go first, or a friend who has since left
    // would survive the refresh. The lists are empty from here until the profiles are sorted.
    _friends.clear();
    _unconfirmedFriends.clear();
    _pendingFriends.clear();
    // With nobody to resolve, the emptied lists are already the result.
    if (titleIDs.empty())
        return onComplete();
    ProfileCache* cache = TheProfileCache();
    if (!cache) {
        // On this path onComplete runs before the method returns, so a caller must not count on a
        // delay.
        SortProfiles(friendRecords, ownProfiles);
        return onComplete();
    }
    // The callback takes its own copy of the records, since the reply they belong to may be gone
    // when the cache answers.
    cache->CacheProfilesRemote(
        titleIDs,
        {this,
         [this, records = friendRecords, onComplete](const std::vector<VorlanProfilePtr>& found) {
             SortProfiles(records, found);
             onComplete();
         }},
        {this, [onFailure](const VorlanError& error) { onFailure(error); }});
}

void ClientPlayerFriends::SortProfiles(const Json& friendRecords,
                                       const std::vector<VorlanProfilePtr>& profiles) {
    // Profiles and records are paired by master ID and not by position, so the cache's answer need
    // not have the order or the length of the record list.
    for (const VorlanProfilePtr& profile : profiles) {
        const Json* record = nullptr;
        // The search doesn't stop at a match, so if two records name the same player the later one
        // is used.
        for (const Json& candidate : friendRecords.Items())
            if (Text(candidate, "FriendPlayFabId") == profile->MasterPlayerID())
                record = &candidate;
        if (!record) {
            Log::Error("FriendInfo not found for cached profile, this should never happen!");
            continue;
        }
        // This has to precede the switch, which reads the status from the friend data set here.
        profile->SetFriendData(*record);
        switch (profile->GetPlayerFriend()->FriendStatus()) {
        // Assigning by title ID means that a player sorted twice still takes one place among the
        // friends.
        case FriendStatus::Friend: _friends[profile->TitlePlayerID()] = profile; break;
        case FriendStatus::Pending: _pendingFriends.push_back(profile); break;
        case FriendStatus::Unconfirmed: _unconfirmedFriends.push_back(profile); break;
        }
    }
}

int ClientPlayerFriends::OnlineFriends() const {
    return int(std::count_if(_friends.begin(), _friends.end(), [](const auto& entry) {
        const PlayerFriend* friendData = entry.second->GetPlayerFriend();
        // A friend without friend data counts as offline.
        return friendData && friendData->OnlineNow();
    }));
}

void ClientPlayerFriends::ProcessReadOnlyData(const Json& readOnlyData) {
    const Json* record = readOnlyData.IsObject() ? readOnlyData.Find("blocked-players") : nullptr;
    // Without this record the blocked IDs already known stay; with it they are replaced, not added
    // to.
    if (!record)
        return;
    // The IDs come as one text with commas between them: "A1,B2" gives A1 and B2, which
    // RefuseLocally then checks against.
    _blockedPlayerIDs = Strings::Split(Text(*record, "Value"), ',');
}

bool ClientPlayerFriends::IsPendingFriend(const VorlanProfile& profile) const {
    return HasMasterID(_pendingFriends, profile.MasterPlayerID());
}

bool ClientPlayerFriends::IsUnconfirmedFriend(const VorlanProfile& profile) const {
    return HasMasterID(_unconfirmedFriends, profile.MasterPlayerID());
}

VorlanProfilePtr ClientPlayerFriends::FindByTitleID(const std::string& titlePlayerID) const {
    // Confirmed friends are found by key; the two invite lists are short of such a key and are
    // scanned. Null means that the player is in none of the three.
    if (const auto found = _friends.find(titlePlayerID); found != _friends.end())
        return found->second;
    for (const std::vector<VorlanProfilePtr>* list : {&_unconfirmedFriends, &_pendingFriends})
        for (const VorlanProfilePtr& profile : *list)
            if (profile->TitlePlayerID() == titlePlayerID)
                return profile;
    return nullptr;
}

// Settles from local data the refusals that need no server call. An empty result means that the
// server may be asked, not that it will agree.
std::optional<VorlanError> ClientPlayerFriends::RefuseLocally(const std::string& friendID,
                                                              bool referral) const {
    // The three counts share one limit, and reaching it is enough to refuse. With a limit of 50,
    // counts of 40, 6 and 4 make 50 and refuse the next request, while a sum of 49 lets one more
    // through.
    if (TotalFriends() + UnconfirmedFriendCount() + PendingFriendCount() >= Consts::MAX_FRIENDS)
        return VorlanError(VorlanErrorCode::FriendLimitReached);
    // A referral is held to the limit alone and skips the two checks below.
    if (referral)
        return std::nullopt;
    if (friendID == ClientPlayerInfo::MasterPlayerID())
        return VorlanError(VorlanErrorCode::CannotAddYourselfAsFriend);
    // Whole ids only: one id may well be part of another.
    if (std::find(_blockedPlayerIDs.begin(), _blockedPlayerIDs.end(), friendID) !=
        _blockedPlayerIDs.end())
        return VorlanError(VorlanErrorCode::PlayerOnBlockedList);
    return std::nullopt;
}

void ClientPlayerFriends::CallFriendFunction(std::string_view function,
                                             std::string_view requestName,
                                             const std::string& friendID, Callback<> onDone,
                                             OnFailure onFailure) {
    // Success is all that the callers need, so the reply's content is dropped. The request name is
    // a label that may differ from the function called, as "AddTwoFriends" does for
    // "AddTwoFriendsOnReferral".
    BackendCalls::CallServerFunction(function, {{"friendPlayFabId", friendID}},
                                     "PlayfabRequest: ExecuteCloudScriptRequest(" +
                                         std::string(requestName) + ")",
                                     {this, [onDone](const VorlanServerResponse&) { onDone(); }},
                                     onFailure, {.logRefusal = false});
}

void ClientPlayerFriends::SendFriendRequest(const std::string& friendID, Callback<> onSuccess,
                                            OnFailure onFailure) {
    // A local refusal calls onFailure before this method returns, so the caller's own state must
    // be ready before the call.
    if (const std::optional<VorlanError> refusal = RefuseLocally(friendID, false)) {
        onFailure(*refusal);
        return;
    }
    CallFriendFunction("SendFriendRequest", "SendFriendRequest", friendID,
                       {this,
                        [friendID, onSuccess] {
                            // The other player is told after the server has accepted the request,
                            // because their game answers the signal by fetching its lists. The
                            // local lists don't change here: the new invite appears with the next
                            // Refresh, which AddFriendByIDPopup asks for itself.
                            if (const Ref<MessagingService> messaging =
                                    Service<MessagingService>::Get())
                                messaging->GetMessageSender().NotifyPlayerOfFriendInvite(friendID);
                            onSuccess();
                        }},
                       onFailure);
}

void ClientPlayerFriends::AddRefereeAsFriend(const std::string& friendID, Callback<> onSuccess,
                                             OnFailure onFailure) {
    if (const std::optional<VorlanError> refusal = RefuseLocally(friendID, true)) {
        onFailure(*refusal);
        return;
    }
    // The lists are left alone here too, and the new friend comes in through a later Refresh.
    CallFriendFunction(
        "AddTwoFriendsOnReferral", "AddTwoFriends", friendID,
        {this,
         [friendID, onSuccess] {
             if (const Ref<MessagingService> messaging = Service<MessagingService>::Get())
                 messaging->GetMessageSender().NotifyPlayerOfReferredFriendAccepted(friendID);
             onSuccess();
         }},
        onFailure);
}

void ClientPlayerFriends::AcceptFriendInvite(const std::string& friendID, Callback<> onSuccess,
                                             OnFailure onFailure) {
    CallFriendFunction(
        "AcceptFriendRequest", "AcceptFriendRequest", friendID,
        {this,
         [this, friendID, onSuccess] {
             // The invite may be gone by the time the server answers, for example when a refresh
             // has emptied the list. Then nothing is moved, but the event, the notice and
             // onSuccess still follow.
             const auto invite = std::find_if(
                 _unconfirmedFriends.begin(), _unconfirmedFriends.end(),
                 [&](const VorlanProfilePtr& p) { return p->MasterPlayerID() == friendID; });
             if (invite != _unconfirmedFriends.end()) {
                 // The shared pointer is copied out before the erase, which invalidates the
                 // iterator and destroys the list's own reference.
                 const VorlanProfilePtr profile = *invite;
                 std::erase_if(_unconfirmedFriends, [&](const VorlanProfilePtr& p) {
                     return p->MasterPlayerID() == friendID;
                 });
                 // The status changes along with the list, so a screen that already holds this
                 // profile reads it as a friend.
                 if (PlayerFriend* friendData = profile->GetPlayerFriend())
                     friendData->UpdateFriendStatus(FriendStatus::Friend);
                 // From here the messaging service's friend source includes this player, which is
                 // why the channels are renewed after the move.
                 _friends[profile->TitlePlayerID()] = profile;
             }
             // The pair channel first: the rows that the event rebuilds bind their badges to it.
             const Ref<MessagingService> messaging = Service<MessagingService>::Get();
             if (messaging)
                 messaging->RefreshChannels();
             OnFriendsRefreshed.Raise();
             if (messaging)
                 messaging->GetMessageSender().NotifyPlayerOfFriendInviteAccepted(friendID);
             // The count of waiting invites that the seen service takes from this class has just
             // gone down.
             if (const Ref<SeenService> seen = Service<SeenService>::Get())
                 seen->RefreshSeenFriendInvites();
             onSuccess();
         }},
        onFailure);
}

void ClientPlayerFriends::RejectFriendRequest(const std::string& friendID, Callback<> onSuccess,
                                              OnFailure onFailure) {
    // The invite leaves the list at once: a row or popup that still offered to accept it would
    // be wrong until the next refresh.
    CallFriendFunction("RejectFriendRequest", "RejectFriendRequest", friendID,
                       {this,
                        [this, friendID, onSuccess] {
                            // Unlike accepting, rejecting sends the other player no notice from
                            // here.
                            RemoveByMasterID(_unconfirmedFriends, friendID);
                            OnFriendsRefreshed.Raise();
                            onSuccess();
                        }},
                       onFailure);
}

void ClientPlayerFriends::RemoveFriend(const std::string& friendID, Callback<> onSuccess,
                                       OnFailure onFailure) {
    CallFriendFunction("RemoveFriend", "RemoveFriend", friendID,
                       {this,
                        [this, friendID, onSuccess] {
                            // The entry goes before the event is raised, so listeners that rebuild
                            // their rows no longer find this player. The notice in between lets
                            // the other player's game refresh its own lists.
                            RemoveByMasterID(_friends, friendID);
                            if (const Ref<MessagingService> messaging =
                                    Service<MessagingService>::Get())
                                messaging->GetMessageSender().NotifyPlayerOfFriendRemoved(friendID);
                            OnFriendsRefreshed.Raise();
                            onSuccess();
                        }},
                       onFailure);
}

void ClientPlayerFriends::RetractFriendInvite(const std::string& friendID, Callback<> onSuccess,
                                              OnFailure onFailure) {
    CallFriendFunction("RetractFriendRequest", "RetractFriendRequest", friendID,
                       {this,
                        [this, friendID, onSuccess] {
                            // OnFriendsRefreshed is not raised on this path; the caller learns of
                            // the change through onSuccess.
                            RemoveByMasterID(_pendingFriends, friendID);
                            onSuccess();
                        }},
                       onFailure);
}

void ClientPlayerFriends::RemoveBlockedUserFromLists(const VorlanProfile& playerToBlock) {
    // The ID is copied because playerToBlock may be one of the profiles that the removals below
    // release.
    const std::string masterID = playerToBlock.MasterPlayerID();
    // Recorded at once, so RefuseLocally turns down a request to this player without waiting for
    // the next ProcessReadOnlyData.
    _blockedPlayerIDs.push_back(masterID);
    // The player may be in no list at all, say when blocked from a clan chat.
    RemoveByMasterID(_pendingFriends, masterID);
    RemoveByMasterID(_unconfirmedFriends, masterID);
    RemoveByMasterID(_friends, masterID);
    // Raised once after all three removals, so no listener sees the player gone from one list and
    // still present in another.
    OnFriendsRefreshed.Raise();
}

void ClientPlayerFriends::OnFriendSignal(int type, const std::string& senderTitleID) {
    const SignalType signal = SignalType(type);
    // The signal carries a type and a sender but not the changed relation, so the lists are
    // fetched first. A new inviter is in none of them until then, and a lookup before the refresh
    // would find nobody.
    Refresh(signal == SignalType::ReferredFriendAccepted,
            {this,
             [this, signal, senderTitleID] {
                 const Ref<NotificationService> toasts = Service<NotificationService>::Get();
                 const VorlanProfilePtr sender = FindByTitleID(senderTitleID);
                 // This stands above the return below, so the invite state is renewed even when no
                 // toast can be shown.
                 if (signal == SignalType::FriendInvite)
                     if (const Ref<SeenService> seen = Service<SeenService>::Get())
                         seen->RefreshSeenFriendInvites();
                 // A removal updates the lists and channels without a toast. The sender may also
                 // be missing from the new lists, and then there is no name or avatar to show.
                 if (!toasts || !sender || signal == SignalType::RemovedFriend)
                     return;
                 // Whatever is not an invite gets the accepted toast, ReferredFriendAccepted
                 // included; removals have already returned above.
                 if (signal == SignalType::FriendInvite)
                     toasts->ShowFriendInviteNotification(SenderOf(sender));
                 else
                     toasts->ShowFriendAcceptedNotification(SenderOf(sender));
             }},
            nullptr);
}

} // namespace Vorlan::Social
