/*
 * Plays out friendships, clans, chat channels and unread counts through the services and their
 * backend, with one process acting as several players in turn. Become logs in as a device and
 * swaps the global player IDs, so later calls speak for that player while the service objects stay
 * the same. For that reason a test refreshes the friends after a switch before it reads a friend
 * list. Answer turns a pair of callbacks into a return value by running frames until one of them
 * fires. The last test needs no login and hands clan JSON straight to the parser.
 */
#include "game/online/OnlineFixture.h"

#include "game/core/network/NetworkService.h"
#include "game/core/player/ClientPlayerInfo.h"
#include "game/social/SocialConnection.h"
#include "game/social/clans/ClansService.h"
#include "game/social/friends/ClientPlayerFriends.h"
#include "game/social/messaging/MessagingService.h"
#include "game/social/seen/SeenService.h"

#include "services/http/Network.h"

namespace Vorlan::Testing {
namespace {

using ClientServerShared::ErrorHandling::VorlanErrorCode;
using ErrorCodes::VorlanError;
using Social::ClansService;
using Social::ClientPlayerFriends;
using Social::VorlanClan;

/// The social services of the game against the backend inside it; the test switches between
/// players by logging the services in as another device.
class SocialBackendTest : public OnlineFixture {
protected:
    // The player IDs are global, so they are saved in the initialiser list, before any login can
    // overwrite them, and put back by the destructor.
    SocialBackendTest()
        : ownMaster(ClientPlayerInfo::MasterPlayerID()),
          ownTitle(ClientPlayerInfo::TitlePlayerID()) {
        LoadServices("Online", R"("OnlineServices": {}, "NetworkService": {},
                                  "MessagingService": {}, "SeenService": {},
                                  "ClientPlayerFriends": {}, "ClansService": {},
                                  "SocialConnection": {})");
        // The references are taken once, after a frame has run with the services loaded, and then
        // serve every player of the test; Become does not fetch them again.
        RunFrames(1);
        messaging = Service<Messaging::MessagingService>::Get();
        friends = Service<ClientPlayerFriends>::Get();
        clans = Service<ClansService>::Get();
    }
    ~SocialBackendTest() override {
        // The cut is static state that outlives the fixture. Lifting it here covers a test that
        // ends between SetCut(true) and SetCut(false), which would otherwise leave the next test
        // without a network.
        Network::SetCut(false);
        ClientPlayerInfo::SetPlayerIDsFromRemote(ownMaster, ownTitle);
    }

    // Both IDs are needed: friend calls and channel names take the master ID, while chat senders
    // and listed profiles are matched by the title ID. Both are strings, so a swapped order would
    // still compile.
    struct Player {
        std::string masterID, titleID;
    };
    // The same device name brings back the same player, which is how a test returns to someone. It
    // changes only the login and the IDs; the friends and clan services are not told to reload.
    // Keep the result if the player must be addressed after the next switch.
    Player Become(const std::string& device) {
        const Json answer = LoginAs(device);
        Player player{answer["PlayFabId"].AsString(),
                      answer["EntityToken"]["Entity"]["Id"].AsString()};
        ClientPlayerInfo::SetPlayerIDsFromRemote(player.masterID, player.titleID);
        return player;
    }

    /// Runs an operation to its answer: none on success, else its error.
    template <class Operation> std::optional<VorlanError> Answer(Operation operation) {
        // A separate flag is needed because success leaves the error empty, just as no answer
        // does. If the wait runs out, the expectation below fails the test, and the empty result
        // returned then must not be taken for success.
        bool done = false;
        std::optional<VorlanError> error;
        operation(Callback<>{&owner, [&] { done = true; }},
                  ClansService::OnFailure{&owner, [&](const VorlanError& e) {
                                              error = e;
                                              done = true;
                                          }});
        EXPECT_TRUE(RunUntil([&] { return done; }));
        return error;
    }
    std::optional<VorlanError> RefreshFriends() {
        return Answer([&](auto ok, auto failed) { friends->Refresh(false, ok, failed); });
    }

    const std::string ownMaster, ownTitle;
    Ref<Messaging::MessagingService> messaging;
    Ref<ClientPlayerFriends> friends;
    Ref<ClansService> clans;
};

TEST_F(SocialBackendTest, AnInviteIsAcceptedAndOpensTheirChannel) {
    // Bob logs in first only so that his ID is known. Alice logs in last and is therefore the one
    // who sends the request.
    const Player bob = Become("device-bob");
    const Player alice = Become("device-alice");
    EXPECT_FALSE(Answer(
        [&](auto ok, auto failed) { friends->SendFriendRequest(bob.masterID, ok, failed); }));
    // Repeating the request must give the specific game code and no second entry: the refresh that
    // follows still finds one pending friend.
    const std::optional<VorlanError> again =
        Answer([&](auto ok, auto failed) { friends->SendFriendRequest(bob.masterID, ok, failed); });
    ASSERT_TRUE(again);
    EXPECT_EQ(again->VorlanErrorCode, VorlanErrorCode::AlreadySentFriendRequest);
    EXPECT_FALSE(RefreshFriends());
    EXPECT_EQ(friends->PendingFriendCount(), 1);

    // The same invite seen from the other end: what is pending for the sender is unconfirmed for
    // the receiver.
    Become("device-bob");
    EXPECT_FALSE(RefreshFriends());
    ASSERT_EQ(friends->UnconfirmedFriendCount(), 1);
    EXPECT_EQ(friends->UnconfirmedFriends()[0]->TitlePlayerID(), alice.titleID);
    EXPECT_FALSE(Answer(
        [&](auto ok, auto failed) { friends->AcceptFriendInvite(alice.masterID, ok, failed); }));
    // Read without a refresh, so accepting must already have moved Alice from the unconfirmed list
    // to the friends by the time its callback runs.
    EXPECT_EQ(friends->TotalFriends(), 1);
    EXPECT_FALSE(friends->HasUnconfirmedFriends());
    // The channel's name is computed from the two master IDs, so the test can look for it without
    // asking the messaging service what it opened.
    const std::string channel =
        ClientServerShared::Messaging::SharedMessagingUtils::GetFriendChannelID(bob.masterID,
                                                                                alice.masterID);
    EXPECT_NE(messaging->FindChannel(channel), nullptr);

    EXPECT_FALSE(
        Answer([&](auto ok, auto failed) { friends->RemoveFriend(alice.masterID, ok, failed); }));
    // The friend count drops with the answer itself, whereas the channel is only expected to be
    // gone after the refresh below.
    EXPECT_EQ(friends->TotalFriends(), 0);
    EXPECT_FALSE(RefreshFriends());
    EXPECT_EQ(messaging->FindChannel(channel), nullptr);
}

TEST_F(SocialBackendTest, ARetractedOrDeclinedInviteEndsTheRelationAtOnce) {
    const Player bob = Become("device-bob");
    Become("device-alice");
    // The request goes out as whoever is logged in when the lambda is called, so both calls have
    // to come before the switch to Bob.
    const auto invite = [&] {
        return Answer(
            [&](auto ok, auto failed) { friends->SendFriendRequest(bob.masterID, ok, failed); });
    };
    EXPECT_FALSE(invite());
    EXPECT_FALSE(RefreshFriends());
    ASSERT_EQ(friends->PendingFriendCount(), 1);
    // The pointer is held across the retraction because the list no longer offers the profile
    // afterwards. It shows that the shared object itself loses its friend data, not just its place
    // in the list.
    const VorlanProfilePtr sent = friends->PendingFriends()[0];
    EXPECT_FALSE(Answer(
        [&](auto ok, auto failed) { friends->RetractFriendInvite(bob.masterID, ok, failed); }));
    EXPECT_EQ(friends->PendingFriendCount(), 0);
    EXPECT_FALSE(sent->HasFriendData()) << "a profile on screen no longer shows the invite";

    EXPECT_FALSE(invite());
    // Read before the switch; after Become the same call would return Bob's ID.
    const std::string aliceID = ClientPlayerInfo::MasterPlayerID();
    Become("device-bob");
    EXPECT_FALSE(RefreshFriends());
    ASSERT_EQ(friends->UnconfirmedFriendCount(), 1);
    const VorlanProfilePtr received = friends->UnconfirmedFriends()[0];
    EXPECT_FALSE(
        Answer([&](auto ok, auto failed) { friends->RejectFriendRequest(aliceID, ok, failed); }));
    // Zero here comes from the local model alone. The same check after the refresh shows that the
    // backend dropped the relation too and does not bring it back.
    EXPECT_EQ(friends->UnconfirmedFriendCount(), 0) << "before the next refresh";
    EXPECT_FALSE(received->HasFriendData());
    EXPECT_FALSE(RefreshFriends());
    EXPECT_EQ(friends->UnconfirmedFriendCount(), 0);

    // A second decline is refused by the backend and told to the caller alone.
    EXPECT_TRUE(
        Answer([&](auto ok, auto failed) { friends->RejectFriendRequest(aliceID, ok, failed); }));
    EXPECT_FALSE(log.Contains("Opps Something went wrong"));
}

TEST_F(SocialBackendTest, ACreatedClanIsThePlayersAndARefusedOneIsAFailure) {
    Become("device-alice");
    EXPECT_FALSE(Answer([&](auto ok, auto failed) {
        clans->CreateClan("Crumbs", "We bake", "badge-1", ok, failed);
    }));
    ASSERT_TRUE(clans->PlayerClan());
    // A copy, because PlayerClan() is read again after a refused creation and later for Bob, and
    // those results are compared with this first clan.
    const VorlanClan crumbs = *clans->PlayerClan();
    EXPECT_EQ(crumbs.ClanName(), "Crumbs");
    EXPECT_NE(messaging->FindChannel(crumbs.ChannelID()), nullptr);

    const std::optional<VorlanError> second =
        Answer([&](auto ok, auto failed) { clans->CreateClan("Loaves", "", "", ok, failed); });
    EXPECT_TRUE(second) << "a player in a clan cannot found another";
    EXPECT_TRUE(log.Contains("Result: ")) << "the function's result is logged";
    EXPECT_FALSE(log.Contains("Opps Something went wrong")) << "a refusal is the caller's to tell";
    // A refused creation must leave the current clan as it was, neither cleared nor replaced by
    // the one asked for.
    EXPECT_EQ(clans->PlayerClan()->ClanID(), crumbs.ClanID());

    Become("device-bob");
    std::vector<VorlanClan> suggested;
    // Answer cannot be used here, since this success callback carries a list. The flag marks the
    // arrival, so an empty list ends the wait too and then fails the size check instead of running
    // out the time.
    bool got = false;
    clans->Suggestions().GetSuggestedClans({&owner,
                                            [&](const std::vector<VorlanClan>& list) {
                                                suggested = list;
                                                got = true;
                                            }},
                                           nullptr);
    ASSERT_TRUE(RunUntil([&] { return got; }));
    ASSERT_EQ(suggested.size(), 1u);
    // The one member is Alice, who founded the clan; Bob has not joined yet.
    EXPECT_EQ(suggested[0].MemberCount(), 1);
    EXPECT_FALSE(
        Answer([&](auto ok, auto failed) { clans->JoinClan(suggested[0].ClanID(), ok, failed); }));
    EXPECT_EQ(clans->PlayerClan()->ClanID(), crumbs.ClanID());

    // The same leave is tried twice. With the network cut it must fail and keep the clan, and once
    // the network is back it must succeed and clear it, so the local clan may only go after a
    // successful answer.
    Network::SetCut(true);
    EXPECT_TRUE(Answer([&](auto ok, auto failed) { clans->LeaveClan(ok, failed); }));
    EXPECT_TRUE(clans->PlayerClan()) << "a leave that never arrived keeps the clan";
    Network::SetCut(false);
    EXPECT_FALSE(Answer([&](auto ok, auto failed) { clans->LeaveClan(ok, failed); }));
    EXPECT_FALSE(clans->PlayerClan());
}

TEST_F(SocialBackendTest, TheClanCacheFetchesAClanOnceAndThenAnswersAtOnce) {
    Become("device-alice");
    ASSERT_FALSE(Answer([&](auto ok, auto failed) {
        clans->CreateClan("Crumbs", "We bake", "badge-1", ok, failed);
    }));
    const std::string clanID = clans->PlayerClan()->ClanID();

    // A cache of the test's own starts empty. The clan created above is known to the clans service
    // but not to this object, so the first lookup has to be a miss.
    Social::ClanCache cache;
    std::optional<VorlanClan> found;
    // Clearing the result first proves that a value found afterwards came from this lookup. The
    // return value tells whether the cache could answer by itself; the callback delivers the clan
    // either way.
    const auto lookUp = [&] {
        found.reset();
        return cache.GetClanFromCache(
            clanID, {&owner, [&](const VorlanClan& clan) { found = clan; }}, nullptr);
    };
    EXPECT_FALSE(lookUp()) << "an unknown clan is fetched";
    ASSERT_TRUE(RunUntil([&] { return found.has_value(); }));
    EXPECT_EQ(found->ClanName(), "Crumbs");
    EXPECT_EQ(found->ChannelID(), "clanchat-" + clanID);
    // No frame runs between this call and the check below, so on a hit the callback must fire
    // inside the call.
    EXPECT_TRUE(lookUp()) << "a known clan answers at once";
    EXPECT_TRUE(found);

    std::optional<VorlanError> error;
    // With no success callback given, the only way for this lookup to end the wait is through the
    // failure callback.
    EXPECT_FALSE(cache.GetClanFromCache("NOSUCHCLAN", nullptr,
                                        {&owner, [&](const VorlanError& e) { error = e; }}));
    ASSERT_TRUE(RunUntil([&] { return error.has_value(); }));
    EXPECT_TRUE(error->PlayFabErrorCode) << "a failed read carries the backend's code";
}

TEST_F(SocialBackendTest, ARefusedLeaveKeepsTheClan) {
    Become("device-alice");
    // The clan is set locally under an ID the backend does not have. The leave thus reaches the
    // backend and is refused there, unlike the one lost to the cut network in the clan creation
    // test.
    clans->SetClanForLocalPlayer(VorlanClan("NOSUCHCLAN", "Ghosts", ""));
    const std::optional<VorlanError> refused =
        Answer([&](auto ok, auto failed) { clans->LeaveClan(ok, failed); });
    EXPECT_TRUE(refused);
    ASSERT_TRUE(clans->PlayerClan());
    EXPECT_EQ(clans->PlayerClan()->ClanID(), "NOSUCHCLAN");
}

TEST_F(SocialBackendTest, UnreadChatIsCountedWhenOnlineModeComesOnAfterARestart) {
    const Player bob = Become("device-bob");
    const Player alice = Become("device-alice");
    Answer([&](auto ok, auto failed) { friends->SendFriendRequest(bob.masterID, ok, failed); });
    Become("device-bob");
    EXPECT_FALSE(RefreshFriends());
    EXPECT_FALSE(Answer(
        [&](auto ok, auto failed) { friends->AcceptFriendInvite(alice.masterID, ok, failed); }));

    // Bob comes online and writes twice while Alice is away.
    const Ref<NetworkService> network = Service<NetworkService>::Get();
    const Ref<Social::SocialConnection> connection = Service<Social::SocialConnection>::Get();
    // The test raises the event itself to start the connection. Publishing has to wait for
    // Connected(), as the messages go out over it.
    network->OnOnlineModeChanged.Raise(true);
    ASSERT_TRUE(RunUntil([&] { return connection->Connected(); }));
    const std::string channel =
        ClientServerShared::Messaging::SharedMessagingUtils::GetFriendChannelID(bob.masterID,
                                                                                alice.masterID);
    // Both texts hold characters of several bytes in UTF-8. The test checks that they are counted,
    // not what they say.
    for (const char* text : {"おはよう", "fresh bread 🥖"})
        messaging->GetMessageSender().PublishChatMessage(channel, bob.titleID, text);
    // The condition never holds, so this runs to its limit of 300 and the result is ignored.
    // PublishChatMessage is given no callback to wait for, and the messages need time to get
    // through before the login changes to Alice.
    RunUntil([] { return false; }, 300);

    Become("device-alice");
    network->OnOnlineModeChanged.Raise(true);
    ASSERT_TRUE(RunUntil([&] { return connection->Connected(); }));
    const Ref<SeenService> seen = Service<SeenService>::Get();
    // Waits for exactly two, so a count that passes through one while messages come in does not
    // end the wait early.
    ASSERT_TRUE(RunUntil([&] { return seen->UnreadFriendChatMessages() == 2; }))
        << seen->UnreadFriendChatMessages();
    // The friend total and this channel's own count must agree, since Bob's is the only chat with
    // unread messages.
    EXPECT_EQ(messaging->FindChannel(channel)->UnseenMessageCount(), 2);
}

TEST(ClanSuggestions, TheReplyIsReadSafely) {
    // Counts arrive as text: "12" becomes 12, while "many" cannot be read and becomes 0 without
    // spoiling the entry. The second entry lacks several fields and is still kept, although it
    // repeats the ClanId of the first. Its channel is "clanchat-" followed by that ClanId.
    const auto clans = Social::ProcessClanJSON(
        R"([{"ID": "1", "ClanId": "G1", "Name": "A", "Description": "d", "BadgeID": "b",
             "MemberCount": "12"},
            {"ClanId": "G1", "Name": "B", "MemberCount": "many"}])");
    ASSERT_TRUE(clans);
    ASSERT_EQ(clans->size(), 2u);
    EXPECT_EQ((*clans)[0].MemberCount(), 12);
    EXPECT_EQ((*clans)[1].MemberCount(), 0);
    EXPECT_EQ((*clans)[1].ChannelID(), "clanchat-G1");
    // Each of these must reject the whole reply, which is not the same as returning an empty list.
    // They cover empty text, an object in place of an array, an entry that is no object, an entry
    // without an ID, and text that is not JSON.
    for (const char* malformed : {"", "{}", "[1]", "[{\"Name\": \"no id\"}]", "not json"})
        EXPECT_FALSE(Social::ProcessClanJSON(malformed)) << malformed;
    // A group gives no more than an ID and a name, so the remaining fields must come out as fixed
    // defaults.
    const VorlanClan group =
        VorlanClan::FromGroup({{"Group", {{"Id", "G2"}, {"Type", "group"}}}, {"GroupName", "C"}});
    EXPECT_EQ(group.ClanDescription(), "nothing..");
    EXPECT_EQ(group.MemberCount(), 0);
    EXPECT_TRUE(group.BadgeID().empty());
}

} // namespace
} // namespace Vorlan::Testing
