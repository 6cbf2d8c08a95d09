/*
 * Hands messages and signals to the messaging handlers as if they had just arrived, and follows
 * them into channel histories, unread counts and events. The channel table is rebuilt by
 * RefreshChannels from a friend source and a clan source that the tests control, and messages are
 * filed by looking their channel up in that table. The seen service reads its chat counts from the
 * same channels and clears them when a chat is seen. Subscriptions made in the fixture record what
 * was passed on, which lets a test tell "filed" from "raised".
 */
#include "game/support/GameFixture.h"

#include "game/core/player/ClientPlayerInfo.h"
#include "game/social/messaging/MessagingService.h"
#include "game/social/seen/SeenService.h"

#include "shared/Messaging/SharedMessagingUtils.h"

#include "engine/base/Strings.h"

namespace Vorlan::Testing {
namespace {

using ClientServerShared::Messaging::SignalType;
using Messaging::Channel;
using Messaging::MessageSender;
using Messaging::MessagingService;
namespace Utils = ClientServerShared::Messaging::SharedMessagingUtils;

/// The messaging and unread-count services of a player M1 (title id T1) with friends whose
/// master ids the test chooses, and optionally a clan.
class MessagingServiceTest : public GameFixture {
protected:
    MessagingServiceTest()
        : ownMaster(ClientPlayerInfo::MasterPlayerID()),
          ownTitle(ClientPlayerInfo::TitlePlayerID()) {
        // The ids are saved in the initialisers and replaced before the services load, so the
        // personal channel is made for M1 and messages from T1 count as the player's own.
        ClientPlayerInfo::SetPlayerIDsFromRemote("M1", "T1");
        LoadServices("Social", R"("MessagingService": {}, "SeenService": {})");
        messaging = Service<MessagingService>::Get();
        seen = Service<SeenService>::Get();
        // The sources read the fixture's members when asked. A test that changes friends or clan
        // must call RefreshChannels before the table shows it.
        messaging->SetFriendSource([this] { return friends; });
        messaging->SetClanSource([this] { return clan; });
        messaging->GetMessageHandler().OnReceivedChatMessage.Subscribe(
            &owner, [this](const PubNub::Message& message) { raised.push_back(message.channel); });
        messaging->GetSignalHandler().OnFriendSignal.Subscribe(
            &owner, [this](SignalType type, const std::string& sender) {
                signals.emplace_back(type, sender);
            });
        friends = {"B2"};
        // The table needs this refresh to contain the friend channel, which nearly all the tests
        // below look up.
        messaging->RefreshChannels();
    }

    ~MessagingServiceTest() override {
        ClientPlayerInfo::SetPlayerIDsFromRemote(ownMaster, ownTitle);
    }

    // Gives "friend-B2-M1", as the ids are put in sorted order.
    std::string FriendChannel() const { return Utils::GetFriendChannelID("M1", "B2"); }

    // Builds a chat message. The sender is a title id, T1 for the player and T2 for the friend,
    // while channel names use master ids. The timetoken must be new within the channel, or the
    // message counts as a duplicate.
    PubNub::Message Chat(std::string channel, std::string sender, int64_t timetoken,
                         std::string type = "1") {
        PubNub::Message message;
        message.channel = std::move(channel);
        message.payload = {
            {"messagetype", type}, {"playerid", sender}, {"msg", Utils::EncodeMessage("hi 🍞")}};
        message.timetoken = timetoken;
        return message;
    }

    // A signal's payload is normally an array of the sender and the type, both as text. It is left
    // open here so that tests can pass malformed ones.
    PubNub::Message SignalOn(std::string channel, Json payload) {
        PubNub::Message signal;
        signal.channel = std::move(channel);
        signal.payload = std::move(payload);
        signal.isSignal = true;
        return signal;
    }

    const std::string ownMaster, ownTitle; ///< The ids are global: put them back afterwards.
    Ref<MessagingService> messaging;
    Ref<SeenService> seen;
    std::vector<std::string> friends;
    std::optional<std::string> clan;
    std::vector<std::string> raised;
    std::vector<std::pair<SignalType, std::string>> signals;
    struct Owner : Tracked {
    } owner; ///< Holds the test's subscriptions.
};

TEST_F(MessagingServiceTest, TheChannelTableFollowsTheFriendsAndTheClanAndKeepsItsChannels) {
    // Either order of the ids yields the same name, so both friends arrive at the same channel.
    EXPECT_EQ(Utils::GetFriendChannelID("B7", "A3"), "friend-A3-B7");
    EXPECT_EQ(Utils::GetFriendChannelID("A3", "B7"), "friend-A3-B7");
    Channel* kept = messaging->FindChannel(FriendChannel());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Type(), Channel::ChannelType::Friend);
    ASSERT_NE(messaging->FindChannel("player-M1"), nullptr);
    EXPECT_EQ(messaging->FindChannel("player-M1")->Type(), Channel::ChannelType::Personal);
    // Gives the channel some state that a rebuilt one would lose, so the check after the refresh
    // shows that the channel was really kept.
    kept->SetUnreadMessageCount(3);

    friends = {"B2", "C3"};
    clan = "G1";
    messaging->RefreshChannels();
    // The personal channel, two friends and the clan: 1 + 2 + 1 = 4.
    EXPECT_EQ(messaging->Channels().size(), 4u);
    // Compares pointers: a channel whose friend remains must stay the same object through a
    // refresh.
    EXPECT_EQ(messaging->FindChannel(FriendChannel()), kept);
    EXPECT_EQ(kept->UnseenMessageCount(), 3);
    ASSERT_NE(messaging->FindChannel("clanchat-G1"), nullptr);

    friends = {"C3"};
    clan.reset();
    messaging->RefreshChannels();
    // The friend B2 is gone and the channel with it, so the pointer kept must not be used after
    // this refresh.
    EXPECT_EQ(messaging->FindChannel(FriendChannel()), nullptr);
    EXPECT_EQ(messaging->FindChannel("clanchat-G1"), nullptr);
    EXPECT_TRUE(log.Contains("Removed channel '" + FriendChannel() + "'"));
    EXPECT_EQ(messaging->Channels().size(), 2u);
}

TEST_F(MessagingServiceTest, ReceivedMessagesAreFiledCountedAndPassedOn) {
    auto& handler = messaging->GetMessageHandler();
    Channel& channel = *messaging->FindChannel(FriendChannel());
    // A history that was never started is different from an empty one. The optional stays unset
    // until a message or a loaded history fills it.
    EXPECT_FALSE(channel.History().has_value());

    handler.ProcessMessage(Chat(FriendChannel(), "T2", 10));
    EXPECT_EQ(channel.History()->size(), 1u) << "a first message starts an empty history";
    EXPECT_EQ(channel.UnseenMessageCount(), 1);
    EXPECT_EQ(seen->UnreadFriendChatMessages(), 1);

    // The sender T1 is the player's own title id, so the message is filed and raised but does not
    // add to the unread count.
    handler.ProcessMessage(Chat(FriendChannel(), "T1", 11)); // our own, from another device
    EXPECT_EQ(channel.History()->size(), 2u);
    EXPECT_EQ(channel.UnseenMessageCount(), 1);

    // The timetoken alone marks a duplicate: this message has another sender than the last one but
    // shares its 11, and is dropped before it is filed, counted or raised.
    handler.ProcessMessage(Chat(FriendChannel(), "T2", 11));
    EXPECT_TRUE(log.Contains("Got a message that is the exact same timetoken"));
    EXPECT_EQ(channel.History()->size(), 2u);
    EXPECT_EQ(raised.size(), 2u) << "a duplicate raises nothing";

    handler.ProcessMessage(Chat("friend-M1-Z9", "T9", 12));
    EXPECT_TRUE(log.Contains("No channel with ID 'friend-M1-Z9', cant call NewMessage"));
    EXPECT_EQ(raised.size(), 3u) << "an unknown channel's message is still passed on";

    // Type "7" is a number with no known meaning and "x1" is no number at all. Both are filed,
    // taking the history from 2 to 4, but neither is raised.
    handler.ProcessMessage(Chat(FriendChannel(), "T2", 13, "7"));
    handler.ProcessMessage(Chat(FriendChannel(), "T2", 14, "x1"));
    EXPECT_TRUE(log.Contains("Non int found as message type! String = x1"));
    EXPECT_EQ(raised.size(), 3u) << "unknown types are filed and go no further";
    EXPECT_EQ(channel.History()->size(), 4u);
}

TEST_F(MessagingServiceTest, MalformedMessagesAreLoggedAndDropped) {
    auto& handler = messaging->GetMessageHandler();
    PubNub::Message message = Chat(FriendChannel(), "T2", 20);
    // In order: an array instead of an object, bare text, no type, no sender, and a sender that is
    // not text. Each must be stopped before filing, so the history is not even started.
    const Json payloads[] = {Json::Array({"T2", "1"}), Json("just text"), Json{{"playerid", "T2"}},
                             Json{{"messagetype", "1"}},
                             Json{{"messagetype", "1"}, {"playerid", Json::Array()}}};
    for (const Json& payload : payloads) {
        message.payload = payload;
        handler.ProcessMessage(message);
    }
    EXPECT_FALSE(messaging->FindChannel(FriendChannel())->History().has_value());
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(log.Contains("Unable to extract payload type from message"));
    EXPECT_TRUE(log.Contains("Unable to extract payload senderID from message"));
}

TEST_F(MessagingServiceTest, OnlySignalsOnTheOwnPersonalChannelReachTheFriendsModel) {
    auto& handler = messaging->GetSignalHandler();
    // Only this first signal is complete: type "2" is a friend invite, sent on the player's own
    // channel. The next three fail on a type that is no number, a payload that is no array and an
    // unknown type 9. The last two are well formed but arrive on a friend channel and on another
    // player's personal channel.
    handler.ProcessSignal(SignalOn("player-M1", Json::Array({"ABC", "2"})));
    handler.ProcessSignal(SignalOn("player-M1", Json::Array({"ABC", "two"})));
    handler.ProcessSignal(SignalOn("player-M1", Json{{"playerid", "ABC"}}));
    handler.ProcessSignal(SignalOn("player-M1", Json::Array({"ABC", "9"})));
    handler.ProcessSignal(SignalOn(FriendChannel(), Json::Array({"ABC", "4"})));
    handler.ProcessSignal(SignalOn("player-B2", Json::Array({"ABC", "4"})));
    ASSERT_EQ(signals.size(), 1u);
    EXPECT_EQ(signals[0], std::pair(SignalType::FriendInvite, std::string("ABC")));
    EXPECT_TRUE(log.Contains("Could not get int from signal arrayMessage"));
}

TEST_F(MessagingServiceTest, SeeingAChatClearsItsCountAndStoresTheMark) {
    // Both marks are stored before the channels are constructed below, because a channel gets its
    // last-seen time from this preference.
    Preferences::SetString("chatlastseen-clanchat-G2", "abc");
    Preferences::SetString("chatlastseen-clanchat-G3", "150000000");
    const int64_t now = Utils::CurrentTimeToken();
    // A mark that cannot be read as a number falls back to the current time. The variable now was
    // taken just before, hence "at least" and not "equal".
    EXPECT_GE(Channel("clanchat-G2", Channel::ChannelType::Clan).LastTimeSeen(), now);
    EXPECT_EQ(Channel("clanchat-G3", Channel::ChannelType::Clan).LastTimeSeen(), 150000000);

    auto& handler = messaging->GetMessageHandler();
    // The tokens differ because a repeated one would be dropped as a duplicate and leave the count
    // below 3.
    for (int64_t token : {1, 2, 3})
        handler.ProcessMessage(Chat(FriendChannel(), "T2", token));
    EXPECT_EQ(seen->GetUnseenCountForType(SeenService::SeenType::FriendsChat), 3);
    seen->SeenFriendChat(FriendChannel());
    EXPECT_EQ(messaging->FindChannel(FriendChannel())->UnseenMessageCount(), 0);
    EXPECT_EQ(seen->UnreadFriendChatMessages(), 0);
    // The mark is stored as decimal text and must be no older than the time taken at the start of
    // the test.
    EXPECT_GE(std::stoll(Preferences::GetString("chatlastseen-" + FriendChannel())), now);

    seen->SeenFriendChat("friend-nobody");
    EXPECT_TRUE(log.Contains("No channel with ID 'friend-nobody', cant call SeenMessages()"));
}

TEST_F(MessagingServiceTest, BadgeCountsByType) {
    int invites = 2;
    seen->SetInviteSource([&] { return invites; });
    // The invite count is pulled from the source by this call, so it has to come after the source
    // is set.
    seen->RefreshSeenFriendInvites();
    messaging->GetMessageHandler().ProcessMessage(Chat(FriendChannel(), "T2", 1));
    using Type = SeenService::SeenType;
    // With 2 invites and 1 unread chat, the friends tab shows 2 + 1 = 3, and the social badge
    // shows the same because clans add 0. Mail is compared with the service's own count instead of
    // a fixed number.
    const std::pair<Type, int> cases[] = {
        {Type::Social, 3},       {Type::FriendsTab, 3},
        {Type::FriendInvite, 2}, {Type::FriendsChat, 1},
        {Type::ClansTab, 0},     {Type::FriendChatChannel, 0},
        {Type::None, 0},         {Type::Mail, seen->UnreadMail()},
    };
    for (const auto& [type, count] : cases)
        EXPECT_EQ(seen->GetUnseenCountForType(type), count) << int(type);
}

TEST(MessageSenderText, ChatTextIsTrimmedAndCutByCharacters) {
    std::string japanese;
    // Each character takes three bytes in UTF-8, so 250 of them are 750 bytes and the 200 that
    // remain are 600.
    for (int i = 0; i < 250; ++i)
        japanese += "語";
    // Trimming has to come before cutting. The other way round, the two leading spaces would use
    // up part of the limit and only 198 characters would be left.
    const std::string cut = MessageSender::CleanText("  " + japanese + "  ");
    EXPECT_EQ(Strings::CharacterCount(cut), 200u);
    EXPECT_TRUE(Strings::IsValidUtf8(cut));
    EXPECT_EQ(MessageSender::CleanText("\t hello 🍞 \n"), "hello 🍞");
}

} // namespace
} // namespace Vorlan::Testing
