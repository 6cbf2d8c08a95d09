/*
 * Checks small pieces of chat and clan display against tables of inputs and exact results: turning
 * a received payload into a row, cutting text and names by characters, working out how far the
 * keyboard lifts the view, and looking up badges. Rows are built straight from a message, with no
 * service or connection between. The notice and badge tests run inside the game fixture; the
 * others are plain function checks.
 */
#include "game/support/GameFixture.h"

#include "game/social/chat/ChatBubbleMessage.h"
#include "game/social/chat/ChatCellViewData.h"
#include "game/social/chat/RaiseUIOnKeyboard.h"
#include "game/social/clans/ClanBadgesConfig.h"
#include "game/social/clans/ClanScroller.h"

#include "shared/Messaging/SharedMessagingUtils.h"

#include "engine/base/Strings.h"

#include <gmock/gmock.h>

namespace Vorlan::Testing {
namespace {

using Social::ChatCellViewData;
using Social::ChatClanNotification;
using Type = ChatCellViewData::MessageType;
namespace Utils = ClientServerShared::Messaging::SharedMessagingUtils;

// Wraps a payload in a message with fixed surroundings. The timetoken 150000000 is the one the
// table test expects back from each row, even when the payload is unusable.
ChatCellViewData Row(const Json& payload) {
    return ChatCellViewData(PubNub::Message{"clanchat-C1", payload, "u", 150000000, false, {}});
}

TEST(ChatCellViewData, ReadsWhatAnotherClientSent) {
    struct Case {
        const char* what;
        Json payload;
        bool canDisplay;
        Type type;
        float height;
        std::string message;
    };
    const std::string japanese = "焼きたてのパン🍞";
    // Only a payload that is not an object is refused for display, and it keeps the height of 130.
    // An object whose type is missing, unreadable or unknown counts as displayable but gets height
    // 0, so it takes no room. The type may be text or a number, an unknown 7 is kept as 7, and
    // text that fails to decode is shown as it came.
    const std::vector<Case> cases = {
        {"not an object", Json::Array({"P1", "1"}), false, Type::Unknown, 130, "none"},
        {"no type", Json{{"playerid", "P1"}}, true, Type::Unknown, 0, "none"},
        {"a type that is no number", Json{{"messagetype", "x1"}}, true, Type::Unknown, 0, "none"},
        {"a type written as a number", Json{{"messagetype", 3}}, true, Type::JoinClan, 100, "none"},
        {"text", Json{{"messagetype", "1"}, {"msg", Utils::EncodeMessage("  " + japanese + " ")}},
         true, Type::ChatTextMessage, 130, japanese},
        {"text that is not Base64", Json{{"messagetype", "1"}, {"msg", "hello there"}}, true,
         Type::ChatTextMessage, 130, "hello there"},
        {"a kind this game does not know", Json{{"messagetype", "7"}}, true, Type(7), 0, "none"},
    };
    for (const Case& c : cases) {
        const ChatCellViewData row = Row(c.payload);
        EXPECT_EQ(row.CanDisplay, c.canDisplay) << c.what;
        EXPECT_EQ(row.Type, c.type) << c.what;
        EXPECT_EQ(row.CellHeight, c.height) << c.what;
        EXPECT_EQ(row.Message, c.message) << c.what;
        EXPECT_EQ(row.Timetoken, 150000000) << c.what;
    }
}

TEST(ChatCellViewData, CutsALongMessageByCharactersNotBytes) {
    std::string text;
    // Each "ü" takes two bytes in UTF-8, so the text is 250 characters but 500 bytes. A cut at 200
    // bytes would leave 100 characters, where 200 are expected.
    for (int i = 0; i < 250; ++i)
        text += "ü";
    const ChatCellViewData row =
        Row({{"messagetype", "1"}, {"playerid", "P1"}, {"msg", Utils::EncodeMessage(text)}});
    EXPECT_EQ(Vorlan::Strings::CharacterCount(row.Message), 200u);
    EXPECT_TRUE(Vorlan::Strings::IsValidUtf8(row.Message));
    EXPECT_EQ(row.SenderID(), "P1");
}

class ChatNoticeTest : public GameFixture {};

TEST_F(ChatNoticeTest, NamesAreCutToTwelveCharacters) {
    using Notice = ChatClanNotification::ChatClanNotificationType;
    // The name is exactly 12 characters and stays whole. One more letter makes 13, and the name is
    // then cut to the first 12 with dots added.
    EXPECT_EQ(ChatClanNotification::NoticeText(Notice::Join, "Thirteen_Chr"),
              "'Thirteen_Chr' joined the team 💪");
    EXPECT_EQ(ChatClanNotification::NoticeText(Notice::Join, "Thirteen_Chrs"),
              "'Thirteen_Chr...' joined the team 💪");
    // Twelve characters again, but 36 bytes, so a limit counted in bytes would cut this name.
    EXPECT_EQ(ChatClanNotification::NoticeText(Notice::Leave, "山田さんのパン屋さんです"),
              "'山田さんのパン屋さんです' left the team 👋");
    EXPECT_EQ(ChatClanNotification::NoticeText(Notice::Created, "anyone"),
              "The team was founded 🎉");
}

TEST(KeyboardRaise, LiftsTheLowestRowAboveTheKeyboardAndNoFurther) {
    struct Case {
        const char* what;
        float keyboard, moved, viewBottom, lowestBottom, inset, topMargin, raise;
    };
    // The raise is keyboard + topMargin minus the higher of two bottoms, the lowest row's and the
    // view's plus inset, both less moved, and never below 0. Second case: 700 + 25 - 500 = 225.
    // Fourth: 700 + 25 - (200 + 40) = 485. Fifth: the row at 800 has already risen 300, so 700 +
    // 25 - 500 = 225 again. The result is thus the full raise from rest, not an addition to the
    // current one.
    const std::vector<Case> cases = {
        {"no keyboard", 0, 0, 200, 300, 0, 25, 0},
        {"rows end 25 above the keyboard", 700, 0, 200, 500, 0, 25, 225},
        {"never above the view's own bottom", 700, 0, 200, 100, 0, 25, 525},
        {"the inset counts against that bound", 700, 0, 200, 100, 40, 25, 485},
        {"what it already rose is taken off", 700, 300, 500, 800, 0, 25, 225},
        {"a keyboard below the rows moves nothing", 300, 0, 200, 600, 0, 25, 0},
        {"without the top margin", 700, 0, 200, 100, 0, 0, 500},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Social::KeyboardRaise(c.keyboard, c.moved, c.viewBottom, c.lowestBottom,
                                              c.inset, c.topMargin),
                        c.raise)
            << c.what;
}

class ClanPiecesTest : public GameFixture {};

TEST_F(ClanPiecesTest, BadgesAreFoundByExactIdOrFallBackToTheDefault) {
    const ClanBadgesConfig* badges = ClanBadgesConfig::Find();
    ASSERT_NE(badges, nullptr);
    EXPECT_EQ(badges->GetClanBadgeFromID("gold-coin").BadgeID, "gold-coin");
    EXPECT_TRUE(badges->GetClanBadgeFromID("gold-coin").Shiny);
    // Comparing addresses shows that the default entry itself is returned, not an equal copy. The
    // lookup is case-sensitive, so the upper-case id falls back too.
    EXPECT_EQ(&badges->GetClanBadgeFromID("GOLD-COIN"), &badges->DefaultBadgeConfig);
    EXPECT_EQ(&badges->GetClanBadgeFromID(""), &badges->DefaultBadgeConfig);
    EXPECT_EQ(Social::ClanCellView::MemberCountText(7), "7/25");
}

} // namespace
} // namespace Vorlan::Testing
