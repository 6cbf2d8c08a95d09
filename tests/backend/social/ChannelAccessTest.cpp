/*
 * Drives the messaging endpoints over HTTP-style calls as three players and checks who may
 * publish, signal, subscribe, read history or count messages on friend, personal and clan
 * channels. Friendships, blocks and clan memberships are changed through backend functions, and
 * the next messaging call must already follow the change. Most checks compare a status, 200 for
 * allowed and 403 for refused. History and counts then show what was really stored, so a refused
 * message that was kept all the same would be noticed.
 */
#include "../BackendFixture.h"

#include "shared/Messaging/SharedMessagingUtils.h"

#include <string>

using Vorlan::Json;
namespace Utils = ClientServerShared::Messaging::SharedMessagingUtils;

namespace {

/// Three players on one backend, with the messaging calls spoken as each of them.
class ChannelAccessTest : public BackendTest {
protected:
    // Members are initialised in the order they are declared, so the logins run a, b, c because
    // the field below says so, whatever the order written here.
    ChannelAccessTest() : a(Login("device-a")), b(Login("device-b")), c(Login("device-c")) {}

    // Every messaging call gets its identity here: the master id as uuid and the ticket as auth.
    // The query is taken by value so that it can be extended freely. In a multimap emplace adds
    // and never replaces, so a caller that passed its own uuid would send two.
    std::multimap<std::string, std::string> As(const Player& player,
                                               std::multimap<std::string, std::string> query = {}) {
        query.emplace("uuid", player.masterId);
        query.emplace("auth", player.ticket);
        return query;
    }

    // The payload travels as JSON text in the body and the channel as one part of the path. The
    // status alone comes back, since the tests read what was stored through History.
    int Publish(const Player& player, const std::string& channel, const Json& payload) {
        return Call("POST", "/publish/local/local/0/" + channel + "/0", payload.Dump(), {},
                    As(player))
            .status;
    }
    int Signal(const Player& player, const std::string& channel, const Json& payload) {
        return Call("POST", "/signal/local/local/0/" + channel + "/0", payload.Dump(), {},
                    As(player))
            .status;
    }
    // Channels may be several names joined by commas. The answer's body is dropped, so a 200 does
    // not tell which of them were served; Counts can show that.
    int Subscribe(const Player& player, const std::string& channels) {
        return Call("GET", "/v2/subscribe/local/" + channels + "/0", "", {},
                    As(player, {{"tt", "0"}}))
            .status;
    }
    Answer History(const Player& player, const std::string& channels) {
        return Call("GET", "/v3/history/sub-key/local/channel/" + channels, "", {}, As(player));
    }
    // The tokens are a comma-separated list beside the channels, one for each channel named.
    Answer Counts(const Player& player, const std::string& channels, const std::string& tokens) {
        return Call("GET", "/v3/history/sub-key/local/message-counts/" + channels, "", {},
                    As(player, {{"channelsTimetoken", tokens}}));
    }

    // The sender is named by title id, while the query from As carries the master id, so the
    // backend has to match the two to tell an own message from a forged one. The text goes in
    // encoded, not as it is typed.
    Json Chat(const Player& sender, const std::string& text) {
        return {{"messagetype", "1"},
                {"playerid", sender.titleId},
                {"msg", Utils::EncodeMessage(text)}};
    }
    Json Friend(const Player& player, const std::string& name, const Player& other) {
        return Function(player, name, {{"friendPlayFabId", other.masterId}});
    }
    // The order matters: the second player can accept only an invite that the first has already
    // sent. Both results are dropped, so a failure here shows up in the caller's later
    // expectations.
    void MakeFriends(const Player& first, const Player& second) {
        Friend(first, "SendFriendRequest", second);
        Friend(second, "AcceptFriendRequest", first);
    }
    std::string FriendChannel(const Player& first, const Player& second) {
        return Utils::GetFriendChannelID(first.masterId, second.masterId);
    }

    Player a, b, c;
};

TEST_F(ChannelAccessTest, AFriendChannelIsOpenOnlyWhileTheTwoAreFriends) {
    const std::string channel = FriendChannel(a, b);
    Friend(a, "SendFriendRequest", b);
    EXPECT_EQ(Publish(a, channel, Chat(a, "hi")), 403) << "an open invite is no friendship";
    // The invited player is kept out as well as the one who sent the invite.
    EXPECT_EQ(Subscribe(b, channel), 403);

    Friend(b, "AcceptFriendRequest", a);
    EXPECT_EQ(Publish(a, channel, Chat(a, "こんにちは 🍞")), 200);
    // The presence twin of the channel, with -pnpres at its end, is allowed together with the
    // channel itself.
    EXPECT_EQ(Subscribe(b, channel + "," + channel + "-pnpres"), 200);
    // One message, not two: the "hi" refused with 403 before the friendship was not stored.
    EXPECT_EQ(History(b, channel).json["channels"][channel].Items().size(), 1u);
    EXPECT_EQ(Subscribe(c, channel), 403);
    EXPECT_EQ(Publish(c, channel, Chat(c, "let me in")), 403);
    // A name that only looks like the pair's, unsorted or padded, is no channel of theirs.
    EXPECT_EQ(Subscribe(a, "friend-" + std::max(a.masterId, b.masterId) + "-" +
                               std::min(a.masterId, b.masterId)),
              403);

    // One side ending the friendship is enough. Both players lose the channel, and messages
    // already stored in it can no longer be read.
    Friend(a, "RemoveFriend", b);
    EXPECT_EQ(Subscribe(a, channel), 403);
    EXPECT_EQ(History(b, channel).status, 403);
    EXPECT_EQ(Publish(b, channel, Chat(b, "still there?")), 403);
}

TEST_F(ChannelAccessTest, BlockingEndsTheChannelAndSilencesTheBlockedPlayer) {
    // They start as friends, so the refusal below comes from the block and not from a friendship
    // that never was.
    MakeFriends(a, b);
    Friend(a, "BlockPlayer", b);
    EXPECT_EQ(Publish(b, FriendChannel(a, b), Chat(b, "hello")), 403);
    const std::string personal = Utils::GetPersonalChannelID(a.masterId);
    // A signal to a personal channel needs no friendship, so this 403 can come only from the
    // block. The same kind of signal from c passes at the end.
    EXPECT_EQ(Signal(b, personal, Json::Array({b.titleId, "2"})), 403);
    // Here the refusal is read from the function's result, as success false, and not from a
    // status.
    EXPECT_EQ(Friend(b, "SendFriendRequest", a)["success"], Json(false));
    // The block is the blocker's against that one player alone.
    EXPECT_EQ(Signal(c, personal, Json::Array({c.titleId, "2"})), 200);
}

TEST_F(ChannelAccessTest, APersonalChannelIsHeardByItsOwnerAndSignalledBySenders) {
    const std::string personal = Utils::GetPersonalChannelID(b.masterId);
    EXPECT_EQ(Subscribe(b, personal + "," + personal + "-pnpres"), 200);
    EXPECT_EQ(Subscribe(a, personal), 403);
    // The two are not friends here and a may not listen to this channel, yet the signal passes.
    EXPECT_EQ(Signal(a, personal, Json::Array({a.titleId, "2"})), 200);
    // The name has the right form but belongs to no player, so it is refused instead of taking
    // signals nobody could hear.
    EXPECT_EQ(Signal(a, Utils::GetPersonalChannelID("nobody"), Json::Array({a.titleId, "2"})), 403);
}

TEST_F(ChannelAccessTest, APayloadMustNameItsSenderAndKeepToTheRules) {
    // With the friendship in place the channel itself is open to a, so each refusal in the table
    // is down to the payload.
    MakeFriends(a, b);
    const std::string channel = FriendChannel(a, b);
    const std::string personal = Utils::GetPersonalChannelID(b.masterId);
    const std::string longest(200, 'x');
    // 200 characters at three bytes each make 600 bytes. A limit counted in bytes would refuse
    // this text, while one more character, 201 in all, must be refused.
    std::string japanese;
    for (int i = 0; i < 200; ++i)
        japanese += "語";
    struct Case {
        const char* what;
        bool signal;
        Json payload;
        int status;
    };
    // A chat is an object and a signal an array of sender and kind, and each shape is refused on
    // the other's call. Clan notices are refused from a player even under the player's own id.
    const Case cases[] = {
        {"own chat", false, Chat(a, longest), 200},
        {"200 characters of three bytes each", false, Chat(a, japanese), 200},
        {"201 characters", false, Chat(a, japanese + "x"), 403},
        {"another sender", false, Chat(b, "as b"), 403},
        {"no sender", false, Json{{"messagetype", "1"}, {"msg", "aGk="}}, 403},
        {"a clan notice", false, Json{{"messagetype", "3"}, {"playerid", a.titleId}}, 403},
        {"an array", false, Json::Array({a.titleId, "1"}), 403},
        {"own signal", true, Json::Array({a.titleId, "2"}), 200},
        {"a signal as another", true, Json::Array({b.titleId, "2"}), 403},
        {"a short signal", true, Json::Array({a.titleId}), 403},
        {"a signal object", true, Json{{"playerid", a.titleId}}, 403},
    };
    for (const Case& test : cases) {
        // Signals go to b's personal channel and everything else to the friend channel, so the
        // history read at the end holds published messages alone.
        const int status =
            test.signal ? Signal(a, personal, test.payload) : Publish(a, channel, test.payload);
        EXPECT_EQ(status, test.status) << test.what;
    }
    // Just the first two cases are publishes answered with 200, so two messages are stored.
    EXPECT_EQ(History(b, channel).json["channels"][channel].Items().size(), 2u);
}

TEST_F(ChannelAccessTest, AClanChannelIsForItsMembersAndCarriesTheBackendsNotices) {
    // The function answers with the new clan's id in data, and the channel name is built from it.
    const std::string id = Function(a, "ClanCreated", {{"clanName", "Crumbs"}})["data"].AsString();
    const std::string channel = Utils::GetClanChannelID(id);
    EXPECT_EQ(Subscribe(b, channel), 403);
    EXPECT_EQ(Function(b, "JoinClan", {{"clanID", id}})["success"], Json(true));
    EXPECT_EQ(Publish(b, channel, Chat(b, "hello clan")), 200);
    EXPECT_EQ(Publish(c, channel, Chat(c, "hello?")), 403);

    // Kept by value because the Answer it comes from is a temporary that is gone after this
    // statement.
    const Json items = History(a, channel).json["channels"][channel];
    // Three items, oldest first: a notice of type 5, the notice of b joining and b's chat. The
    // message from c was refused and is missing. ASSERT stops the test here if the count is wrong,
    // before the indexing below could run past the end.
    ASSERT_EQ(items.Items().size(), 3u);
    EXPECT_EQ(items.Items()[0]["message"]["messagetype"], Json("5"));
    EXPECT_EQ(items.Items()[1]["message"]["messagetype"], Json("3"));
    EXPECT_EQ(items.Items()[1]["message"]["playerid"], Json(b.titleId));

    EXPECT_EQ(Function(b, "LeaveClan", {{"clanID", id}})["success"], Json(true));
    EXPECT_EQ(Subscribe(b, channel), 403);
    // The founder reads the history, since b has just lost access to it. The notice of leaving has
    // to be the newest item, hence back().
    EXPECT_EQ(
        History(a, channel).json["channels"][channel].Items().back()["message"]["messagetype"],
        Json("4"));
}

TEST_F(ChannelAccessTest, StaleChannelsAreLeftOutOfASubscribeOrCountAndTheRestServed) {
    MakeFriends(a, b);
    const std::string channel = FriendChannel(a, b);
    Publish(b, channel, Chat(b, "one"));
    Publish(b, channel, Chat(b, "two"));
    MakeFriends(a, c);
    const std::string stale = FriendChannel(a, c);
    // Either side can end a friendship: a sent the invite, and c's removal makes the channel stale
    // for a.
    Friend(c, "RemoveFriend", a);
    const std::string personal = Utils::GetPersonalChannelID(a.masterId);

    EXPECT_EQ(Subscribe(a, personal + "," + stale + "," + channel), 200);
    // The stale channel is named first and brings its own token, so the backend has to drop a
    // channel from the front of the list and still count the other.
    const Answer counts = Counts(a, stale + "," + channel, "0,0");
    ASSERT_EQ(counts.status, 200);
    EXPECT_FALSE(counts.json["channels"].Has(stale));
    // Both of b's messages count, as the token is 0.
    EXPECT_EQ(counts.json["channels"][channel], Json(2));
    // With no channel left to serve, the call is refused as a whole instead of answering with an
    // empty count.
    EXPECT_EQ(Counts(a, stale, "0").status, 403);
}

} // namespace
