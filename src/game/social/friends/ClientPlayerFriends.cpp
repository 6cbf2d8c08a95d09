#include "game/social/friends/ClientPlayerFriends.h"

#include "game/core/Service.h"
#include "game/core/player/ClientPlayerInfo.h"
#include "game/online/BackendCalls.h"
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

std::string Text(const Json& record, std::string_view key) {
    const Json* value = record.IsObject() ? record.Find(key) : nullptr;
    return value && value->IsString() ? value->AsString() : std::string();
}

/// The title player id from the first profile tag, "title.<title id>.<title player id>".
std::optional<std::string> TitleAccountID(const Json& profile) {
    const Json* tags = profile.IsObject() ? profile.Find("Tags") : nullptr;
    if (!tags || !tags->IsArray() || tags->Items().empty())
        return std::nullopt;
    const std::string tag = Text(tags->Items()[0], "TagValue");
    const size_t titleEnd = tag.starts_with("title.") ? tag.find('.', 6) : std::string::npos;
    if (titleEnd == std::string::npos || titleEnd + 1 >= tag.size())
        return std::nullopt;
    return tag.substr(titleEnd + 1);
}

void RemoveByMasterID(std::vector<FriendProfile>& list, const std::string& masterID) {
    std::erase_if(list, [&](const FriendProfile& p) { return p.masterPlayerID == masterID; });
}

bool HasMasterID(const std::vector<FriendProfile>& list, const std::string& masterID) {
    return std::any_of(list.begin(), list.end(),
                       [&](const FriendProfile& p) { return p.masterPlayerID == masterID; });
}

NotificationSender SenderOf(const FriendProfile& profile) {
    return {profile.displayName, profile.avatarURL, profile.titlePlayerID};
}

} // namespace

VORLAN_COMPONENT(ClientPlayerFriends);

void ClientPlayerFriends::OnCreate() { Service<ClientPlayerFriends>::Register(this); }
void ClientPlayerFriends::OnDestroy() { Service<ClientPlayerFriends>::Unregister(this); }

void ClientPlayerFriends::OnStart() {
    // The messaging service and the counts take their friends from us.
    if (const Ref<MessagingService> messaging = Service<MessagingService>::Get()) {
        messaging->SetFriendSource([this] {
            std::vector<std::string> ids;
            for (const auto& [titleID, profile] : _friends)
                ids.push_back(profile.masterPlayerID);
            return ids;
        });
        messaging->SetProfileLookup(
            [this](const std::string& titleID, Callback<const NotificationSender&> onFound) {
                if (const FriendProfile* profile = FindByTitleID(titleID))
                    onFound(SenderOf(*profile));
            });
        messaging->GetSignalHandler().OnFriendSignal.Subscribe(
            this, [this](SignalType type, const std::string& sender) {
                OnFriendSignal(int(type), sender);
            });
        messaging->GetPresenceHandler().OnPlayerSeen.Subscribe(
            this, [this](const std::string& masterID, DateTime when) {
                for (auto& [titleID, profile] : _friends)
                    if (profile.masterPlayerID == masterID)
                        profile.lastSeenOnline = when;
            });
    }
    if (const Ref<SeenService> seen = Service<SeenService>::Get())
        seen->SetInviteSource([this] { return UnconfirmedFriendCount(); });
}

void ClientPlayerFriends::Refresh(bool, Callback<> onSuccess, OnFailure onFailure) {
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
         [this, onSuccess](const Json& result) {
             ProcessFriendsList(result["Friends"]);
             if (const Ref<MessagingService> messaging = Service<MessagingService>::Get())
                 messaging->RefreshChannels();
             OnFriendsRefreshed.Raise();
             onSuccess();
             _gotInitialRequest = true;
         }},
        {this, [onFailure](const PlayFab::Error& error) { onFailure(VorlanError(error)); }});
}

void ClientPlayerFriends::ProcessFriendsList(const Json& friendRecords) {
    _friends.clear();
    _unconfirmedFriends.clear();
    _pendingFriends.clear();
    if (!friendRecords.IsArray())
        return;
    for (const Json& record : friendRecords.Items()) {
        const Json& profile = record.IsObject() ? record["Profile"] : record;
        const std::optional<std::string> titleID = TitleAccountID(profile);
        if (!titleID) {
            Log::Error("No TitleAccountID found for friend");
            continue;
        }
        std::vector<std::string> tags;
        if (const Json* list = record.Find("Tags"); list && list->IsArray())
            for (const Json& tag : list->Items())
                if (tag.IsString())
                    tags.push_back(tag.AsString());
        FriendProfile friendProfile{Text(record, "FriendPlayFabId"), *titleID,
                                    Text(profile, "DisplayName"),    Text(profile, "AvatarUrl"),
                                    GetFriendStatus(tags),           std::nullopt};
        switch (friendProfile.status) {
        case FriendStatus::Friend: _friends[*titleID] = std::move(friendProfile); break;
        case FriendStatus::Pending: _pendingFriends.push_back(std::move(friendProfile)); break;
        case FriendStatus::Unconfirmed:
            _unconfirmedFriends.push_back(std::move(friendProfile));
            break;
        }
    }
}

void ClientPlayerFriends::ProcessReadOnlyData(const Json& readOnlyData) {
    const Json* record = readOnlyData.IsObject() ? readOnlyData.Find("blocked-players") : nullptr;
    if (!record)
        return;
    _blockedPlayerIDs = Strings::Split(Text(*record, "Value"), ',');
}

bool ClientPlayerFriends::IsPendingFriend(const FriendProfile& profile) const {
    return HasMasterID(_pendingFriends, profile.masterPlayerID);
}

bool ClientPlayerFriends::IsUnconfirmedFriend(const FriendProfile& profile) const {
    return HasMasterID(_unconfirmedFriends, profile.masterPlayerID);
}

const FriendProfile* ClientPlayerFriends::FindByTitleID(const std::string& titlePlayerID) const {
    if (const auto found = _friends.find(titlePlayerID); found != _friends.end())
        return &found->second;
    for (const std::vector<FriendProfile>* list : {&_unconfirmedFriends, &_pendingFriends})
        for (const FriendProfile& profile : *list)
            if (profile.titlePlayerID == titlePlayerID)
                return &profile;
    return nullptr;
}

std::optional<VorlanError> ClientPlayerFriends::RefuseLocally(const std::string& friendID,
                                                              bool referral) const {
    if (TotalFriends() + UnconfirmedFriendCount() + PendingFriendCount() >= Consts::MAX_FRIENDS)
        return VorlanError(VorlanErrorCode::FriendLimitReached);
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
    BackendCalls::CallServerFunction(
        function, {{"friendPlayFabId", friendID}},
        "PlayfabRequest: ExecuteCloudScriptRequest(" + std::string(requestName) + ")",
        {this, [onDone](const VorlanServerResponse&) { onDone(); }}, onFailure);
}

void ClientPlayerFriends::SendFriendRequest(const std::string& friendID, Callback<> onSuccess,
                                            OnFailure onFailure) {
    if (const std::optional<VorlanError> refusal = RefuseLocally(friendID, false)) {
        onFailure(*refusal);
        return;
    }
    CallFriendFunction("SendFriendRequest", "SendFriendRequest", friendID,
                       {this,
                        [friendID, onSuccess] {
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
             const auto invite =
                 std::find_if(_unconfirmedFriends.begin(), _unconfirmedFriends.end(),
                              [&](const FriendProfile& p) { return p.masterPlayerID == friendID; });
             if (invite != _unconfirmedFriends.end()) {
                 FriendProfile profile = *invite;
                 RemoveByMasterID(_unconfirmedFriends, friendID);
                 profile.status = FriendStatus::Friend;
                 _friends[profile.titlePlayerID] = std::move(profile);
             }
             OnFriendsRefreshed.Raise();
             if (const Ref<MessagingService> messaging = Service<MessagingService>::Get()) {
                 messaging->RefreshChannels();
                 messaging->GetMessageSender().NotifyPlayerOfFriendInviteAccepted(friendID);
             }
             if (const Ref<SeenService> seen = Service<SeenService>::Get())
                 seen->RefreshSeenFriendInvites();
             onSuccess();
         }},
        onFailure);
}

void ClientPlayerFriends::RejectFriendRequest(const std::string& friendID, Callback<> onSuccess,
                                              OnFailure onFailure) {
    CallFriendFunction("RejectFriendRequest", "RejectFriendRequest", friendID, onSuccess,
                       onFailure);
}

void ClientPlayerFriends::RemoveFriend(const std::string& friendID, Callback<> onSuccess,
                                       OnFailure onFailure) {
    CallFriendFunction("RemoveFriend", "RemoveFriend", friendID,
                       {this,
                        [this, friendID, onSuccess] {
                            std::erase_if(_friends, [&](const auto& entry) {
                                return entry.second.masterPlayerID == friendID;
                            });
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
                            RemoveByMasterID(_pendingFriends, friendID);
                            onSuccess();
                        }},
                       onFailure);
}

void ClientPlayerFriends::RemoveBlockedUserFromLists(const FriendProfile& playerToBlock) {
    _blockedPlayerIDs.push_back(playerToBlock.masterPlayerID);
    // The player may be in no list at all, say when blocked from a clan chat.
    RemoveByMasterID(_pendingFriends, playerToBlock.masterPlayerID);
    RemoveByMasterID(_unconfirmedFriends, playerToBlock.masterPlayerID);
    std::erase_if(_friends, [&](const auto& entry) {
        return entry.second.masterPlayerID == playerToBlock.masterPlayerID;
    });
    OnFriendsRefreshed.Raise();
}

void ClientPlayerFriends::OnFriendSignal(int type, const std::string& senderTitleID) {
    const SignalType signal = SignalType(type);
    Refresh(signal == SignalType::ReferredFriendAccepted,
            {this,
             [this, signal, senderTitleID] {
                 const Ref<NotificationService> toasts = Service<NotificationService>::Get();
                 const FriendProfile* sender = FindByTitleID(senderTitleID);
                 if (signal == SignalType::FriendInvite)
                     if (const Ref<SeenService> seen = Service<SeenService>::Get())
                         seen->RefreshSeenFriendInvites();
                 if (!toasts || !sender || signal == SignalType::RemovedFriend)
                     return;
                 if (signal == SignalType::FriendInvite)
                     toasts->ShowFriendInviteNotification(SenderOf(*sender));
                 else
                     toasts->ShowFriendAcceptedNotification(SenderOf(*sender));
             }},
            nullptr);
}

} // namespace Vorlan::Social
