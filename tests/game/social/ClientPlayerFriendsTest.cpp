/*
 * Feeds handwritten friend records to the friends model and checks how it sorts them, which
 * requests it refuses, what blocking removes and which channels follow. Records enter through
 * ProcessFriendsList, which replaces the earlier lists, and the messaging service draws its friend
 * channels from the same model. The player ids are global state: the fixture saves them, sets its
 * own and puts the old ones back, so the tests can share a process with others.
 */
#include "game/support/GameFixture.h"

#include "game/core/player/ClientPlayerInfo.h"
#include "game/social/friends/ClientPlayerFriends.h"
#include "game/social/messaging/MessagingService.h"

namespace Vorlan::Testing {
namespace {

using ClientServerShared::ErrorHandling::VorlanErrorCode;
using ErrorCodes::VorlanError;
using Social::ClientPlayerFriends;

/// One backend friend record as the friend list gives it.
Json Record(const std::string& masterID, const std::string& titleID, Json tags) {
    // The title id is not a field of its own. It travels as the last part of a profile tag, so
    // "TA" is sent as "title.local.TA", and the model must take it from there.
    return {{"FriendPlayFabId", masterID},
            {"Tags", std::move(tags)},
            {"Profile",
             {{"DisplayName", "Baker " + masterID},
              {"TitleId", "local"},
              {"Tags", Json::Array({{{"TagValue", "title.local." + titleID}}})}}}};
}

/// The friends model of player M1 beside the messaging service, filled from records the test
/// writes; the requests it refuses locally never reach a backend.
class ClientPlayerFriendsTest : public GameFixture {
protected:
    ClientPlayerFriendsTest()
        : ownMaster(ClientPlayerInfo::MasterPlayerID()),
          ownTitle(ClientPlayerInfo::TitlePlayerID()) {
        // The initialisers above have already saved the old ids. The test ids are set before the
        // services load, so the services start out with M1 as the player.
        ClientPlayerInfo::SetPlayerIDsFromRemote("M1", "T1");
        LoadServices("Social", R"("MessagingService": {}, "ClientPlayerFriends": {})");
        friends = Service<ClientPlayerFriends>::Get();
    }
    ~ClientPlayerFriendsTest() override {
        ClientPlayerInfo::SetPlayerIDsFromRemote(ownMaster, ownTitle);
    }

    /// `friendCount` friends, `received` invites received and `sent` sent.
    void Fill(int friendCount, int received, int sent) {
        Json records = Json::Array();
        // The counter runs on across all three kinds, which keeps the ids distinct. Fill(1, 1, 1)
        // makes friend F0/T10, received invite F1/T11 and sent invite F2/T12.
        int next = 0;
        const auto add = [&](int count, Json tags) {
            for (int i = 0; i < count; ++i, ++next)
                records.Append(
                    Record("F" + std::to_string(next), "T" + std::to_string(next + 10), tags));
        };
        add(friendCount, Json::Array());
        add(received, Json::Array({"unconfirmed"}));
        add(sent, Json::Array({"pending"}));
        friends->ProcessFriendsList(records, nullptr);
    }

    /// The code of a request's local refusal, or none when it went out (and, with no backend
    /// here, failed as a transport error without a game code).
    std::optional<VorlanErrorCode> Refusal(const std::string& id) {
        // Read as soon as the call returns, so a local refusal has to arrive through the callback
        // before SendFriendRequest comes back.
        std::optional<VorlanErrorCode> code;
        friends->SendFriendRequest(
            id, nullptr, {&owner, [&](const VorlanError& error) { code = error.VorlanErrorCode; }});
        return code;
    }

    const std::string ownMaster, ownTitle; ///< The ids are global: put them back afterwards.
    Ref<ClientPlayerFriends> friends;
    struct Owner : Tracked {
    } owner;
};

TEST_F(ClientPlayerFriendsTest, TheListIsSortedByItsTags) {
    // One record for each outcome: no tag is a friend, "unconfirmed" is a received invite, and
    // "pending" is a sent one even with both tags. The last record has no title tag, so it is
    // logged and lands in no list.
    Json records = Json::Array({Record("A", "TA", Json::Array()),
                                Record("B", "TB", Json::Array({"unconfirmed"})),
                                Record("C", "TC", Json::Array({"pending", "unconfirmed"})),
                                Json{{"FriendPlayFabId", "D"}, {"Profile", Json::Object()}}});
    bool completed = false;
    friends->ProcessFriendsList(records, {&owner, [&] { completed = true; }});
    EXPECT_TRUE(completed);
    EXPECT_EQ(friends->TotalFriends(), 1);
    // Friends are keyed by title id, "TA", and not by the master id "A".
    EXPECT_EQ(friends->Friends().at("TA")->DisplayName(), "Baker A");
    ASSERT_EQ(friends->UnconfirmedFriendCount(), 1);
    EXPECT_EQ(friends->UnconfirmedFriends()[0]->MasterPlayerID(), "B");
    EXPECT_EQ(friends->UnconfirmedFriends()[0]->GetPlayerFriend()->FriendStatus(),
              FriendStatus::Unconfirmed);
    ASSERT_EQ(friends->PendingFriendCount(), 1) << "pending wins over unconfirmed";
    EXPECT_EQ(friends->PendingFriends()[0]->TitlePlayerID(), "TC");
    EXPECT_TRUE(log.Contains("No TitleAccountID found for friend"));

    completed = false;
    // An empty list is a valid answer: it clears all three lists and still reports completion.
    friends->ProcessFriendsList(Json::Array(), {&owner, [&] { completed = true; }});
    EXPECT_TRUE(completed);
    EXPECT_FALSE(friends->HasFriends() || friends->HasUnconfirmedFriends() ||
                 friends->HasPendingFriends());
}

TEST_F(ClientPlayerFriendsTest, RequestsAreRefusedLocallyForTheLimitTheSelfAndBlockedIDs) {
    // The blocked ids come as one comma-separated value. The empty piece between the two commas is
    // kept as an entry.
    friends->ProcessReadOnlyData({{"blocked-players", {{"Value", "A1,,B2"}}}});
    EXPECT_EQ(friends->BlockedPlayerIDs(), (std::vector<std::string>{"A1", "", "B2"}));
    struct Case {
        int friendCount, received, sent;
        std::string id;
        std::optional<VorlanErrorCode> refusal;
    };
    // Friends and invites in both directions count towards the limit together: 20 + 3 + 2 = 25 is
    // refused, while 20 + 3 + 1 = 24 still goes out. Blocked ids must match whole, so neither "A"
    // nor "B22" is stopped by "A1" or "B2".
    const Case cases[] = {
        {20, 3, 2, "C3", VorlanErrorCode::FriendLimitReached},
        {0, 0, 0, "M1", VorlanErrorCode::CannotAddYourselfAsFriend},
        {0, 0, 0, "B2", VorlanErrorCode::PlayerOnBlockedList},
        {0, 0, 0, "A", std::nullopt}, // only part of a blocked id
        {0, 0, 0, "B22", std::nullopt},
        {20, 3, 1, "C3", std::nullopt},
    };
    for (const Case& test : cases) {
        // Refilling replaces the friend lists but leaves the blocked ids loaded above, which the
        // "B2" case relies on.
        Fill(test.friendCount, test.received, test.sent);
        EXPECT_EQ(Refusal(test.id), test.refusal) << test.id;
    }
}

TEST_F(ClientPlayerFriendsTest, BlockingTakesThePlayerOutOfEveryList) {
    Fill(1, 1, 1);
    int refreshed = 0;
    friends->OnFriendsRefreshed.Subscribe(&owner, [&] { ++refreshed; });
    // Taken out of the list first, because the removal drops the entry and its id is still needed
    // for the check afterwards.
    const VorlanProfilePtr invite = friends->UnconfirmedFriends()[0];
    friends->RemoveBlockedUserFromLists(*invite);
    EXPECT_FALSE(friends->HasUnconfirmedFriends());
    EXPECT_EQ(friends->BlockedPlayerIDs().back(), invite->MasterPlayerID());
    // Someone who is in no list at all, say from a clan chat.
    friends->RemoveBlockedUserFromLists(
        VorlanProfile("X9", "TX9", ClientServerShared::ProfileEntityData(), {}));
    // The friend and the sent invite are untouched: 1 + 1 = 2.
    EXPECT_EQ(friends->TotalFriends() + friends->PendingFriendCount(), 2);
    // Each call raises the refresh once, including the one for a player who was in none of the
    // lists.
    EXPECT_EQ(refreshed, 2);
}

TEST_F(ClientPlayerFriendsTest, TheChannelTableTakesItsFriendChannelsFromTheModel) {
    // Friends F0 and F1 get channels and the received invite F2 does not: 1 personal channel + 2
    // friends = 3.
    Fill(2, 1, 0);
    RunFrames(1);
    const Ref<Messaging::MessagingService> messaging = Service<Messaging::MessagingService>::Get();
    messaging->RefreshChannels();
    EXPECT_EQ(messaging->Channels().size(), 3u) << "own channel and two friends, no invite";
    // The two ids stand in sorted order in the channel's name, so F0 comes before the player's own
    // M1.
    EXPECT_NE(messaging->FindChannel("friend-F0-M1"), nullptr);
}

} // namespace
} // namespace Vorlan::Testing
