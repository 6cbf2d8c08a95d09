#pragma once

#include "game/online/VorlanError.h"
#include "game/online/profile/VorlanProfile.h"

#include "engine/base/Event.h"
#include "engine/base/Json.h"
#include "engine/scene/Component.h"

#include <map>

namespace Vorlan::Social {

/// The local player's friends: the confirmed friends, the invites received and not yet
/// answered, the invites sent, and the players blocked. Filled from the backend's friend list;
/// every change keeps the chat channels in step and tells the other player with a signal.
class ClientPlayerFriends : public Component {
public:
    using OnFailure = Callback<const ErrorCodes::VorlanError&>;

    /// Keyed by title player id. Every profile in the lists carries its friend record.
    const std::map<std::string, VorlanProfilePtr>& Friends() const { return _friends; }
    bool HasFriends() const { return !_friends.empty(); }
    const std::vector<VorlanProfilePtr>& UnconfirmedFriends() const { return _unconfirmedFriends; }
    bool HasUnconfirmedFriends() const { return !_unconfirmedFriends.empty(); }
    int UnconfirmedFriendCount() const { return int(_unconfirmedFriends.size()); }
    const std::vector<VorlanProfilePtr>& PendingFriends() const { return _pendingFriends; }
    bool HasPendingFriends() const { return !_pendingFriends.empty(); }
    int PendingFriendCount() const { return int(_pendingFriends.size()); }
    const std::vector<std::string>& BlockedPlayerIDs() const { return _blockedPlayerIDs; }
    /// Friends seen within the last few minutes.
    int OnlineFriends() const;
    int TotalFriends() const { return int(_friends.size()); }
    bool GotInitialRequest() const { return _gotInitialRequest; }

    /// Reloads the lists from the backend, then the channels.
    void Refresh(bool checkReferrals, Callback<> onSuccess, OnFailure onFailure);
    /// Rebuilds the three collections from the backend's friend records, with each friend's
    /// profile from the profile cache, then calls `onComplete`. A failed profile fetch leaves
    /// the collections empty and reaches `onFailure`, so that a caller's wait ends. Without an
    /// account service, each profile is made from the friend record's own name and avatar.
    void ProcessFriendsList(const Json& friendRecords, Callback<> onComplete,
                            OnFailure onFailure = nullptr);
    /// Takes the blocked list from the player's read-only data ({key: {"Value": ...}}).
    void ProcessReadOnlyData(const Json& readOnlyData);
    bool IsPendingFriend(const VorlanProfile& profile) const;
    bool IsUnconfirmedFriend(const VorlanProfile& profile) const;
    /// Finds a player in the lists by title player id; null when it is in none.
    VorlanProfilePtr FindByTitleID(const std::string& titlePlayerID) const;

    /// Each takes the other player's master player id.
    void SendFriendRequest(const std::string& friendPlayfabID, Callback<> onSuccess,
                           OnFailure onFailure);
    void AddRefereeAsFriend(const std::string& friendPlayfabID, Callback<> onSuccess,
                            OnFailure onFailure);
    void AcceptFriendInvite(const std::string& friendPlayfabID, Callback<> onSuccess,
                            OnFailure onFailure);
    void RejectFriendRequest(const std::string& friendPlayfabID, Callback<> onSuccess,
                             OnFailure onFailure);
    void RemoveFriend(const std::string& friendPlayfabID, Callback<> onSuccess,
                      OnFailure onFailure);
    void RetractFriendInvite(const std::string& friendPlayfabID, Callback<> onSuccess,
                             OnFailure onFailure);
    /// Local bookkeeping after the account service blocked the player.
    void RemoveBlockedUserFromLists(const VorlanProfile& playerToBlock);

    /// Raised after every change of the lists.
    Event<> OnFriendsRefreshed;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    /// The limit, self and blocked tests that refuse a request before it is sent.
    std::optional<ErrorCodes::VorlanError> RefuseLocally(const std::string& friendID,
                                                         bool referral) const;
    void CallFriendFunction(std::string_view function, std::string_view requestName,
                            const std::string& friendID, Callback<> onDone, OnFailure onFailure);
    void OnFriendSignal(int type, const std::string& senderTitleID);
    /// Files each profile under its friend record's status.
    void SortProfiles(const Json& friendRecords, const std::vector<VorlanProfilePtr>& profiles);

    std::map<std::string, VorlanProfilePtr> _friends;
    std::vector<VorlanProfilePtr> _unconfirmedFriends;
    std::vector<VorlanProfilePtr> _pendingFriends;
    std::vector<std::string> _blockedPlayerIDs;
    bool _gotInitialRequest = false;
};

} // namespace Vorlan::Social
