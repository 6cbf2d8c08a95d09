/*
 * Plays through finding, creating and chatting in a clan, and checks both the state behind the
 * screens and the texts drawn on them. A test boots the game, goes online and shows the clans tab,
 * which turns to the search view or the chat view depending on whether the player has a clan.
 * Backend answers arrive over later frames, so steps that need one wait with RunUntil before they
 * go on. Pictures are taken along the way at the points where a screen has settled.
 */
#include "online/social/SocialScreensFixture.h"

#include "game/boot/LoadingController.h"
#include "game/core/network/NetworkService.h"
#include "game/social/SocialConnection.h"
#include "game/social/chat/ChatCellView.h"
#include "game/social/chat/ChatInputArea.h"
#include "game/social/chat/ChatScroller.h"
#include "game/social/clans/ClanBadge.h"
#include "game/social/clans/ClanBadgeSelectPopup.h"
#include "game/social/clans/ClanChatViewModel.h"
#include "game/social/clans/ClanCreateViewModel.h"
#include "game/social/clans/ClansService.h"
#include "game/social/clans/ClansTabViewModel.h"
#include "game/social/clans/FindClansViewModel.h"
#include "game/social/messaging/MessagingService.h"

#include "engine/platform/HiddenDisplay.h"
#include "engine/render/Renderer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace Vorlan::Testing {
namespace {

using namespace Social;

/// The online game's clan screens against the backend inside it, driven through the same
/// operations that their buttons call.
class ClanScreensTest : public SocialScreensFixture {};

// Follows a new player from the empty search screen to a sent chat message. The later steps need
// the clan that the earlier ones create.
TEST_F(ClanScreensTest, APlayerMakesAClanAndChatsInIt) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(GoOnline());
    ClansTabViewModel& tab = Screen<ClansTabViewModel>();
    tab.Show();
    FindClansViewModel& find = *tab.Object().Find("FindClans")->Get<FindClansViewModel>();
    ASSERT_TRUE(RunUntil([&] { return find.Object().IsActive(); }));
    // The condition is never true, so RunUntil uses up its whole limit of 60. It serves as a plain
    // wait, and its result is ignored on purpose.
    RunUntil([] { return false; }, 60);
    Picture("clans-find-empty");

    find.OnCreateClanPressed();
    ClanCreateViewModel& create = Screen<ClanCreateViewModel>();
    RunFrames(40);
    Picture("clans-create-empty");
    // Nothing has been typed yet; the same button is checked again once the title and description
    // are filled in.
    EXPECT_FALSE(create.CreateButtonEnabled());
    // The level asked stays between the default, which is the lowest, and the most.
    for (int i = 0; i < 12; ++i)
        create.ClanRequiredLevelIncrease();
    // Twelve steps up from 0 would pass 10, so the value is held at the top; the twelve steps down
    // then end at 0 and not at -2.
    EXPECT_EQ(create.ClanRequiredLevel(), 10);
    for (int i = 0; i < 12; ++i)
        create.ClanRequiredLevelDecrease();
    EXPECT_EQ(create.ClanRequiredLevel(), 0);
    create.ClanTypeOnPrivateSelected();
    EXPECT_EQ(create.SelectedClanType(), ClanType::Private);
    create.Object().Find("TitleField")->Get<InputField>()->SetText("Crumbs");
    create.Object().Find("DescriptionField")->Get<InputField>()->SetText("We bake at dawn 🍞");
    RunFrames(2);
    EXPECT_TRUE(create.CreateButtonEnabled());

    create.OpenClanBadgeSelectPopup();
    ClanBadgeSelectPopup& picker = Screen<ClanBadgeSelectPopup>();
    RunFrames(40);
    Picture("clans-badge-picker");
    // Guards the index 2 on the next line; a fatal check stops the test before it reads past the
    // end.
    ASSERT_GE(picker.ClanBadges().size(), 3u);
    picker.ClanBadges()[2]->SelectedClanBadge();
    picker.OnOKPressed();
    // The third badge in the picker has this ID, so the check covers both the choice made there
    // and its way back to the create screen after OK.
    EXPECT_EQ(create.SelectedBadgeConfig()->BadgeID, "berry-round");
    RunFrames(20);
    Picture("clans-create-filled");

    create.OnCreateClanPressed();
    ClanChatViewModel& chat = *tab.Object().Find("ClanChat")->Get<ClanChatViewModel>();
    // The chat view turning active is the sign that the backend has made the clan and that the tab
    // has left the search view.
    ASSERT_TRUE(RunUntil([&] { return chat.Object().IsActive(); }));
    const Ref<ClansService> clans = Service<ClansService>::Get();
    ASSERT_TRUE(clans->PlayerClan());
    EXPECT_EQ(clans->PlayerClan()->ClanName(), "Crumbs");

    ChatInputArea& input = *chat.Object().Find("Input")->Get<ChatInputArea>();
    // The input field turns active some time after the view does, and the message is typed into
    // it, so it has to be waited for separately.
    ASSERT_TRUE(RunUntil([&] { return input.HiddenInputField()->Object().IsActive(); }));
    ChatScroller& scroller = *chat.Object().Find("Chat")->Get<ChatScroller>();
    // The history comes first, so that it does not arrive after the message and replace it.
    ASSERT_TRUE(RunUntil([&] { return scroller.ListeningToMessages(); }));
    input.HiddenInputField()->SetText("Fresh rolls are out! 🥐 焼きたてです");
    input.SendMessage();
    // Two entries are needed because the sent message is not the only row in a new clan's chat.
    ASSERT_TRUE(RunUntil([&] { return scroller.Data().size() >= 2; }));
    RunUntil([] { return false; }, 60);
    Picture("clans-chat");
    // The text has an emoji and Japanese in it, so it also shows that characters outside ASCII
    // survive the way to the screen.
    EXPECT_THAT(ShownTexts(), testing::Contains("Fresh rolls are out! 🥐 焼きたてです"));
}

// After a restart the player's clan comes back from the backend's records alone, and its header
// still shows what its founder wrote and chose, not the bare group's defaults.
TEST_F(ClanScreensTest, TheClanHeaderKeepsItsDescriptionAndBadgeAcrossARestart) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(GoOnline());
    bool created = false;
    // The clan is made through the service, without the screens, as only its return after the
    // restart matters here. An error is reported as a test failure at once, and the wait below
    // then runs out.
    Service<ClansService>::Get()->CreateClan(
        "Crumbs", "We bake at dawn 🍞", "berry-round", {&owner, [&] { created = true; }},
        {&owner, [](const ErrorCodes::VorlanError& e) { ADD_FAILURE() << e.ToString(); }});
    ASSERT_TRUE(RunUntil([&] { return created; }));

    Service<LoadingController>::Get()->UnloadAllScenesAndRestart(ReloadGameReason::None);
    // The restart drops the connection as well, so the game must have begun again before it can go
    // online a second time.
    ASSERT_TRUE(RunUntilBegun());
    ASSERT_TRUE(GoOnline());
    // Screens are looked up only after the restart, because references taken before it would point
    // into unloaded scenes.
    ClansTabViewModel& tab = Screen<ClansTabViewModel>();
    tab.Show();
    ClanChatViewModel& chat = *tab.Object().Find("ClanChat")->Get<ClanChatViewModel>();
    ASSERT_TRUE(RunUntil([&] { return chat.Object().IsActive(); }));
    EXPECT_EQ(chat.Clan().ClanDescription(), "We bake at dawn 🍞");
    // Leaves time for the header to be drawn before its texts and badge are read.
    RunUntil([] { return false; }, 60);
    Picture("clans-chat-after-restart");
    EXPECT_THAT(ShownTexts(), testing::Contains("We bake at dawn 🍞"));
    EXPECT_THAT(ShownTexts(), testing::Not(testing::Contains("nothing..")));
    const ClanBadge& badge = *chat.Object().Find("Header/Badge")->Get<ClanBadge>();
    // Fatal, because the next line reads through this config.
    ASSERT_TRUE(badge.GetClanBadgeConfig());
    EXPECT_EQ(badge.GetClanBadgeConfig()->BadgeID, "berry-round");
}

// Feeds a thousand messages to the chat and checks that the list holds them all as data while it
// builds cells for just a few.
TEST_F(ClanScreensTest, AThousandRowChatBuildsOnlyTheRowsInView) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(GoOnline());
    const Ref<ClansService> clans = Service<ClansService>::Get();
    bool made = false;
    // No error callback is given, so a failed request shows up as the wait below running out.
    clans->CreateClan("Crumbs", "Dawn bakers", "star-hex", {&owner, [&] { made = true; }}, nullptr);
    ASSERT_TRUE(RunUntil([&] { return made; }));
    ClansTabViewModel& tab = Screen<ClansTabViewModel>();
    tab.Show();
    ClanChatViewModel& chat = *tab.Object().Find("ClanChat")->Get<ClanChatViewModel>();
    ChatScroller& scroller = *chat.Object().Find("Chat")->Get<ChatScroller>();
    // The chat must be listening before messages are fed in, or they would not reach it.
    ASSERT_TRUE(RunUntil([&] { return scroller.ListeningToMessages(); }));
    RunFrames(30); // The loading cover fades.
    // The chat may already hold rows of its own, so the count below is taken relative to this one.
    const size_t before = scroller.Data().size();

    // Others write: their words are shown as they stand, never read as markup or a format.
    const std::string channel = clans->PlayerClan()->ChannelID();
    // Messages go straight into the handler, as if they had just been received, which spares a
    // thousand round trips to the backend.
    Messaging::MessageHandler& handler =
        Service<Messaging::MessagingService>::Get()->GetMessageHandler();
    const auto arrive = [&](int i, const std::string& text) {
        Json payload = {
            {"messagetype", "1"},
            {"playerid", "someone-else"},
            {"msg", ClientServerShared::Messaging::SharedMessagingUtils::EncodeMessage(text)}};
        // Adding i gives each message its own number, higher than the one before. The literal does
        // not fit in an int, so the sum is done in 64 bits.
        handler.ProcessMessage({channel, payload, "u", 20000000000000000 + i, false, {}});
    };
    for (int i = 0; i < 999; ++i)
        arrive(i, "Message number " + std::to_string(i));
    // The markup, the placeholder, the printf format and the entity must all appear letter for
    // letter.
    arrive(999, "<b>not bold</b> {0} %s &amp;");
    // One from another channel is not shown here.
    handler.ProcessMessage({"clanchat-ELSEWHERE",
                            Json{{"messagetype", "1"}, {"playerid", "x"}, {"msg", "aGk="}},
                            "u",
                            30000000000000000,
                            false,
                            {}});
    RunFrames(3);
    // 999 numbered messages and the one with markup make 1000; the message for the other channel
    // must not count.
    ASSERT_EQ(scroller.Data().size(), before + 1000);

    RecyclingList& list = *scroller.EnhancedChatScroller();
    // Counts the cells that exist under the list's content, not the entries in its data. It is a
    // lambda because it is asked again after scrolling.
    const auto builtRows = [&] {
        return list.Scroller().Content()->Object().GetAllInChildren<ChatCellView>().size();
    };
    EXPECT_LT(builtRows(), 20u);
    // The list stayed at its newest row, which is the last to arrive.
    EXPECT_THAT(ShownTexts(), testing::Contains("<b>not bold</b> {0} %s &amp;"));
    Picture("chat-thousand-newest");

    list.SetNormalizedScrollPosition(0.5f);
    RunFrames(2);
    EXPECT_LT(builtRows(), 20u);
    // Halfway down about 1000 rows lies near row 500, so the view should hold some of 490 to 499,
    // which this prefix matches.
    EXPECT_THAT(ShownTexts(), testing::Contains(testing::StartsWith("Message number 49")));
    // This compares whole texts, so it rules out the first message alone and not others that begin
    // the same way.
    EXPECT_THAT(ShownTexts(), testing::Not(testing::Contains("Message number 0")));
    Picture("chat-thousand-middle");
}

} // namespace
} // namespace Vorlan::Testing
