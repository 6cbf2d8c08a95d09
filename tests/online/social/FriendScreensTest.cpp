/*
 * Runs friend invites, chat, unread badges, reports and blocking with two players on one backend:
 * the game itself, and Bob as a bare client. Bob acts through calls that wait for their answer,
 * while the local player acts through the screens or the friends service. The order matters: the
 * game must be online before Bob logs in, and the friends tab must be opened before the helpers
 * that read its list are used. What Bob does reaches the game later, through a refresh or the
 * messaging service, so the tests wait for the counts to change.
 */
#include "online/social/SocialScreensFixture.h"

#include "game/core/network/NetworkService.h"
#include "game/shell/HomeButton.h"
#include "game/shell/MainMenuTabButton.h"
#include "game/shell/MainTabMenu.h"
#include "game/social/SocialConnection.h"
#include "game/social/chat/ChatInputArea.h"
#include "game/social/chat/ChatScroller.h"
#include "game/social/friends/AddFriendByIDPopup.h"
#include "game/social/friends/BlockPlayerViewModel.h"
#include "game/social/friends/ClientPlayerFriends.h"
#include "game/social/friends/FriendChatViewModel.h"
#include "game/social/friends/FriendScroller.h"
#include "game/social/friends/FriendsTabViewModel.h"
#include "game/social/friends/InviteFriendsPopup.h"
#include "game/social/friends/RemoveFriendViewModel.h"
#include "game/social/hub/ProfileBarWidgetArea.h"
#include "game/social/hub/SocialViewModel.h"
#include "game/social/messaging/MessagingService.h"
#include "game/social/profile/ProfileDropdownButton.h"
#include "game/social/profile/ProfileViewModel.h"
#include "game/social/profile/ReportViewModel.h"
#include "game/social/seen/SeenService.h"
#include "game/ui/GenericPopup.h"
#include "services/pubnub/PubNubClient.h"
#include "shared/Messaging/SharedMessagingUtils.h"

#include "engine/base/Log.h"
#include "engine/platform/HiddenDisplay.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace Vorlan::Testing {
namespace {

using Social::ClientPlayerFriends;
using testing::Contains;
using testing::HasSubstr;

/// The online game's friend screens against the backend inside it. The local player is the
/// game's own account; another player, Bob, speaks to the same backend through a client of
/// his own, as a second phone would.
class FriendScreensTest : public SocialScreensFixture {
protected:
    // Hides the base version to add thirty frames first, so that a popup or tab that is still
    // moving comes to rest before the picture.
    void Picture(const std::string& name) {
        RunFrames(30);
        SocialScreensFixture::Picture(name);
    }

    /// Bob's phone: his own client to the same backend, logged in and named.
    void BobLogsIn(const std::string& name) {
        const ServiceSettings& settings = ServiceHub::Get().Settings();
        // Uses the game's own HTTP layer and settings, so it reaches the same backend, but as a
        // separate client with a login of its own.
        bob = std::make_unique<PlayFab::Client>(ServiceHub::Get().Http(), settings.playFab.endpoint,
                                                settings.playFab.titleId, 10);
        // CreateAccount makes the first login with this device create the account, so nothing has
        // to be set up beforehand.
        const Json login = BobCalls("Client/LoginWithAndroidDeviceID",
                                    {{"AndroidDeviceId", "device-bob"}, {"CreateAccount", true}});
        // Bob has two IDs. This one names him in friend requests, blocks and the pair channel; the
        // title ID below names him as the sender of a chat message.
        bobID = login["PlayFabId"].AsString();
        bobTitleID = login["EntityToken"]["Entity"]["Id"].AsString();
        BobCalls("Client/UpdateUserTitleDisplayName", {{"DisplayName", name}});
        // The name is set twice: once in the PlayFab profile and once through the game's own
        // backend function.
        BobRuns("UpdateDisplayName", {{"newDisplayName", name}});
    }
    // Turns a callback request into a blocking one by running the game until the answer is in. The
    // caller gets an empty Json if the call fails or the wait runs out, and the test is marked as
    // failed in both cases.
    Json BobCalls(std::string_view path, Json request) {
        std::optional<Json> answer;
        bob->Call(path, std::move(request), {&owner, [&](const Json& d) { answer = d; }},
                  {&owner, [&](const PlayFab::Error& e) {
                       ADD_FAILURE() << e.GenerateErrorReport();
                       // An empty answer still counts as an answer, so a failed call ends the wait
                       // at once.
                       answer = Json();
                   }});
        // GoogleTest's fatal checks need a function that returns void, so this one is not fatal
        // and the helper goes on.
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
        return answer.value_or(Json());
    }
    /// Bob writes in a chat from his phone, as its messaging client sends it.
    void BobWrites(const std::string& channel, const std::string& text) {
        const ServiceSettings& settings = ServiceHub::Get().Settings();
        // The client is local to this call, so the wait at the end must come before the return, or
        // it would be destroyed with the message still under way.
        PubNub::Client pubnub(ServiceHub::Get().Http(), settings.pubNub.endpoint,
                              settings.pubNub.publishKey, settings.pubNub.subscribeKey, 10);
        // Publishes as Bob: his account ID together with the ticket from his login, so BobLogsIn
        // must have run.
        pubnub.SetIdentity(bobID, bob->SessionTicket());
        Json payload = Json::Object();
        // The shared helper fills in the fields that chat messages have in common; the text is
        // added after it, in its encoded form.
        for (const auto& [key, value] :
             ClientServerShared::Messaging::SharedMessagingUtils::GenerateBaseMessage(
                 ClientServerShared::Messaging::MessageType::ChatTextMessage, bobTitleID))
            payload.Set(key, value);
        payload.Set("msg",
                    ClientServerShared::Messaging::SharedMessagingUtils::EncodeMessage(text));
        bool sent = false;
        pubnub.Publish(channel, payload, {&owner, [&](int64_t) { sent = true; }},
                       {&owner, [&](const std::string& error) {
                            ADD_FAILURE() << error;
                            // Set on an error too, to end the wait; the failure has been recorded
                            // by then.
                            sent = true;
                        }});
        EXPECT_TRUE(RunUntil([&] { return sent; }));
    }
    // Runs one of the game's backend functions as Bob and waits for it to finish. The result is
    // dropped, so use it where the effect is what counts.
    void BobRuns(std::string_view function, Json parameter) {
        bool done = false;
        bob->ExecuteFunction(function, std::move(parameter),
                             {&owner, [&](const Json&) { done = true; }},
                             {&owner, [&](const PlayFab::Error& e) {
                                  ADD_FAILURE() << e.GenerateErrorReport();
                                  done = true;
                              }});
        EXPECT_TRUE(RunUntil([&] { return done; }));
    }

    /// OK on the message popup, as the player would before going on.
    void CloseMessage() {
        // The frames before let the popup come up, and those after let it close, so that it does
        // not cover the next screen.
        RunFrames(30);
        Service<UIService>::Get()
            ->Object()
            .Find("GenericPopup")
            ->Get<GenericPopup>()
            ->OnOKPressed();
        RunFrames(30);
    }

    // Fetches the friends state anew, which is how the game learns of something Bob did. No error
    // callback is passed, so a failure comes back as false once the wait runs out.
    bool RefreshFriends() {
        bool done = false;
        Service<ClientPlayerFriends>::Get()->Refresh(false, {&owner, [&] { done = true; }},
                                                     nullptr);
        return RunUntil([&] { return done; });
    }

    /// The rows of the friends list in view: each row's player name, or a header's text.
    std::vector<std::string> ListTexts() {
        std::vector<std::string> texts;
        for (const auto& entry : list->Data()) {
            // The mark in front keeps a header apart from a player who has the same name.
            if (const auto* header = dynamic_cast<const FriendHeaderCellViewData*>(entry.get()))
                texts.push_back("# " + header->Text);
            else
                texts.push_back(
                    static_cast<const FriendCellViewData&>(*entry).PlayerFriend->DisplayName());
        }
        return texts;
    }

    // Gives the first built cell that holds a profile button, which skips header rows. Cells are
    // reused as the list changes, so ask again after a change and do not keep the reference.
    ProfileButtonWidget& FirstPlayerRow() {
        ProfileButtonWidget* row = nullptr;
        for (CellView* cell : list->Object().Get<RecyclingList>()->ActiveCellViews())
            if (!row)
                if (const Ref<ProfileButtonWidget> widget = cell->Get<ProfileButtonWidget>())
                    row = widget.Get();
        EXPECT_NE(row, nullptr);
        return *row;
    }

    /// As a player gets there: the home button, then the Social tab of the main menu.
    void OpenFriendsTab() {
        // Also sets the list that ListTexts and FirstPlayerRow read, so it has to run before
        // either of them.
        const Ref<UIService> ui = Service<UIService>::Get();
        ui->Object().Find("InGame/Home")->Get<HomeButton>()->OnPressed();
        RunFrames(2);
        // The button is picked by its menu type, so the order of the tabs does not matter.
        for (const Ref<MainMenuTabButton>& button : ui->MainTabMenu()->LiveTabButtons())
            if (button->MenuType() == MainTabMenuType::Social)
                button->OnPressed();
        RunFrames(60);
        list =
            Screen<FriendsTabViewModel>().Object().Find("FriendsList/List")->Get<FriendScroller>();
    }

    // Null until BobLogsIn; the other helpers for Bob use it without a check.
    std::unique_ptr<PlayFab::Client> bob;
    std::string bobID, bobTitleID;
    Ref<FriendScroller> list;
};

// Takes one friendship through its whole life: invite, accept, chat and removal. Each part starts
// from the state the one before it leaves.
TEST_F(FriendScreensTest, AnInviteIsAcceptedFromItsRowAndTheFriendIsChattedWithAndRemoved) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(GoOnline());
    // A name that would be markup and a format if it were read as either.
    BobLogsIn("<b>Bob</b>{1}");
    // Bob sends the invite, so the local player is on the receiving side and sees it as a row that
    // can be accepted.
    BobRuns("SendFriendRequest", {{"friendPlayFabId", ClientPlayerInfo::MasterPlayerID()}});
    ASSERT_TRUE(RefreshFriends());
    // As when online mode comes on: the counts behind the badges.
    Service<SeenService>::Get()->CalculateAllUnseen();
    OpenFriendsTab();
    // The name must come out letter for letter, under the header for invites.
    EXPECT_THAT(ListTexts(), testing::ElementsAre("# Friend invites", "<b>Bob</b>{1}"));
    for (const char* badge : {"SocialTab/Unread/Badge", "FriendsTabButton/Unread/Badge"})
        EXPECT_TRUE(Service<UIService>::Get()->Object().Find(badge)->IsActive()) << badge;
    EXPECT_THAT(ShownTexts(), Contains("<b>Bob</b>{1}"));
    Picture("friends-invite");

    ProfileButtonWidget& invite = FirstPlayerRow();
    EXPECT_EQ(invite.CurrentMode(), ProfileButtonWidget::Mode::Invite);
    invite.OnProfilePressed();
    ProfileViewModel& profile = Screen<ProfileViewModel>();
    EXPECT_EQ(profile.Style(), ProfileStyle::UnconfirmedFriend);
    Picture("profile-invite");
    profile.HidePopup();

    // Hides the fixture's log on purpose: this capture starts here, so the check for errors covers
    // the accept and what follows it, not the boot.
    Log::Capture log;
    invite.Object().Find("Actions")->Get<ProfileBarWidgetArea>()->OnAcceptFriendInvite();
    const Ref<ClientPlayerFriends> friends = Service<ClientPlayerFriends>::Get();
    // The accept is answered by the backend later; the friend count is what shows that it went
    // through.
    ASSERT_TRUE(RunUntil([&] { return friends->TotalFriends() == 1; }));
    // The new friend's row binds its badge to the pair channel, which the accept has made.
    EXPECT_THAT(log.Errors(), testing::Not(Contains(HasSubstr("cant SetChannelID"))));
    // The row has moved from the invites to the friends, and the invites header is gone with its
    // last row.
    EXPECT_THAT(ListTexts(), testing::ElementsAre("# Friends", "<b>Bob</b>{1}"));
    // The row is looked up again, because the accept has changed the list. Its button now offers a
    // message where it offered the invite before.
    EXPECT_EQ(FirstPlayerRow().CurrentMode(), ProfileButtonWidget::Mode::Message);
    EXPECT_THAT(ShownTexts(), Contains("1/1 Online")) << "Bob has just logged in";
    Picture("friends-list");

    FirstPlayerRow().OnProfilePressed();
    EXPECT_EQ(profile.Style(), ProfileStyle::Friend);
    profile.Object().Find("More")->Get<ProfileDropdownButton>()->OnPressed();
    RunFrames(2);
    // The option to remove is there because Bob is a friend; for a stranger the same entry is
    // hidden.
    EXPECT_TRUE(profile.Object().Find("More/Options/Remove")->IsActive());
    Picture("profile-friend-options");
    profile.Object().Find("More/Options")->Get<ProfileDropdownOptions>()->Hide();
    // The profile's chat button opens the same chat as the row does.
    profile.OnChatButtonPressed();
    EXPECT_FALSE(profile.ProfileOpen());
    // The chat is a view inside the friends tab, not a screen of its own, so it is found below the
    // tab.
    FriendChatViewModel& chat =
        *Screen<FriendsTabViewModel>().Object().Find("FriendChat")->Get<FriendChatViewModel>();
    ASSERT_TRUE(RunUntil([&] { return chat.Object().IsActive(); }));
    Social::ChatInputArea& input = *chat.Object().Find("Input")->Get<Social::ChatInputArea>();
    // The view becomes active before its input does, so both are waited for before anything is
    // typed.
    ASSERT_TRUE(RunUntil([&] { return input.HiddenInputField()->Object().IsActive(); }));
    Social::ChatScroller& scroller = *chat.Object().Find("Chat")->Get<Social::ChatScroller>();
    // The history comes first, so that it does not arrive after the message and replace it.
    ASSERT_TRUE(RunUntil([&] { return scroller.ListeningToMessages(); }));
    RunFrames(30);
    input.HiddenInputField()->SetText("Warm buns at noon? 🍞 お昼にパンを");
    input.SendMessage();
    // A new friend chat starts empty, so the first entry is the message just sent. A clan chat, by
    // contrast, has another row beside it.
    ASSERT_TRUE(RunUntil([&] { return !scroller.Data().empty(); }));
    EXPECT_THAT(ShownTexts(), Contains("Warm buns at noon? 🍞 お昼にパンを"));
    Picture("friend-chat");

    // Removing goes through the friend's profile, which the chat's header opens.
    chat.Object().Find("Header/Portrait")->Get<Button>()->Click();
    // The same profile screen opens again, so the reference taken for the invite still serves.
    EXPECT_TRUE(profile.ProfileOpen());
    profile.Object().Find("More")->Get<ProfileDropdownButton>()->OnPressed();
    profile.Object().Find("More/Options")->Get<ProfileDropdownOptions>()->RemoveFriendButton();
    RemoveFriendViewModel& remove = Screen<RemoveFriendViewModel>();
    // The name is put into a sentence here, which is where its {1} and its tags would be replaced
    // or dropped if they were read as a format or markup.
    EXPECT_EQ(remove.Object().Find("Body")->Get<Text>()->GetText(),
              "Do you really want to remove <b>Bob</b>{1} from your friends?");
    Picture("remove-friend");
    remove.ConfirmButton();
    ASSERT_TRUE(RunUntil([&] { return friends->TotalFriends() == 0; }));
    RunFrames(5);
    // The chat was open with the friend who is now gone, so it must close by itself.
    EXPECT_FALSE(chat.Object().IsActive()) << "the chat went back to the list";
    // No rows at all: the header goes together with the last friend under it.
    EXPECT_TRUE(ListTexts().empty());
    Picture("friend-removed");
}

// What a friend writes while the chat is closed shows on the Social tab and the Friends sub-tab
// until the chat is opened; the Clans sub-tab counts nothing.
TEST_F(FriendScreensTest, AFriendsUnreadMessagesShowOnTheTabsUntilTheChatIsOpened) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(GoOnline());
    BobLogsIn("Bob");
    BobRuns("SendFriendRequest", {{"friendPlayFabId", ClientPlayerInfo::MasterPlayerID()}});
    ASSERT_TRUE(RefreshFriends());
    const Ref<ClientPlayerFriends> friends = Service<ClientPlayerFriends>::Get();
    // Accepted through the service, without the screens and without callbacks; the wait on the
    // friend count below does their work.
    friends->AcceptFriendInvite(bobID, nullptr, nullptr);
    ASSERT_TRUE(RunUntil([&] { return friends->TotalFriends() == 1; }));
    // The pair channel's ID is built from both players' account IDs, by the same shared helper
    // that the backend side uses.
    const std::string channel =
        ClientServerShared::Messaging::SharedMessagingUtils::GetFriendChannelID(
            ClientPlayerInfo::MasterPlayerID(), bobID);
    const Ref<Messaging::MessagingService> messaging = Service<Messaging::MessagingService>::Get();
    // Bob must not write before the game knows the channel, or his messages could arrive with
    // nothing there to count them.
    ASSERT_TRUE(RunUntil([&] { return messaging->FindChannel(channel) != nullptr; }));
    RunFrames(60);

    // BobWrites waits for each message to be sent, so the two go out in this order.
    for (const char* text : {"Rye is ready 🍞", "まだ温かい"})
        BobWrites(channel, text);
    const Ref<SeenService> seen = Service<SeenService>::Get();
    // Both messages must have reached the game. The count is printed on failure, to tell a lost
    // message from one that was counted twice.
    ASSERT_TRUE(RunUntil([&] { return seen->UnreadFriendChatMessages() == 2; }))
        << seen->UnreadFriendChatMessages();
    // Opens the list of friends but not the chat, so the messages stay unread.
    OpenFriendsTab();
    SceneObject& ui = Service<UIService>::Get()->Object();
    // The main tab and the sub-tab each show the count, and both must say 2.
    for (const char* badge : {"SocialTab/Unread/Badge", "FriendsTabButton/Unread/Badge"}) {
        EXPECT_TRUE(ui.Find(badge)->IsActive()) << badge;
        EXPECT_EQ(ui.Find(std::string(badge) + "/Count")->Get<Text>()->GetText(), "2") << badge;
    }
    // The badge of the clans sub-tab stays off, so a friend's messages are not counted there as
    // well.
    EXPECT_FALSE(ui.Find("ClansTabButton/Unread/Badge")->IsActive());
    RunFrames(300); // past the message's toast
    Picture("friends-unread");

    // Pressing the row itself opens the chat, while OnProfilePressed opens the profile. Opening
    // the chat is what marks the messages as read.
    FirstPlayerRow().OnPressed();
    ASSERT_TRUE(RunUntil([&] { return seen->UnreadFriendChatMessages() == 0; }));
    // The count drops first, and the badges follow within the next frames.
    RunFrames(2);
    for (const char* badge : {"SocialTab/Unread/Badge", "FriendsTabButton/Unread/Badge"})
        EXPECT_FALSE(ui.Find(badge)->IsActive()) << badge;
}

// Bob never sends an invite here, so he begins as a stranger. He then becomes a pending friend, a
// stranger again and at last a blocked player, with the same profile screen following each change.
TEST_F(FriendScreensTest, AStrangerIsAddedByIDReportedAndBlocked) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(GoOnline());
    BobLogsIn("Bob");
    OpenFriendsTab();

    AddFriendByIDPopup& add = Screen<AddFriendByIDPopup>();
    add.ShowPopup();
    InputField& id = *add.Object().Find("PlayerID")->Get<InputField>();
    Button& submit = *add.Object().Find("Submit")->Get<Button>();
    // Not a valid player ID, so the button stays off; Bob's real ID then turns it on.
    id.SetText("ab");
    EXPECT_FALSE(submit.IsInteractable());
    id.SetText(bobID);
    EXPECT_TRUE(submit.IsInteractable());
    // In this mode the popup must send nothing. The thirty frames give a request time to show the
    // spinner, so its absence means something.
    add.ClanInvite(true);
    add.OnSubmitPressed();
    RunFrames(30);
    EXPECT_FALSE(Service<UIService>::Get()->IsSpinnerShowing()) << "a clan invite sends nothing";
    add.ClanInvite(false);
    // The same ID is still in the field, so the mode is the one thing that differs from the submit
    // above.
    add.OnSubmitPressed();
    const Ref<ClientPlayerFriends> friends = Service<ClientPlayerFriends>::Get();
    ASSERT_TRUE(RunUntil([&] { return friends->PendingFriendCount() == 1; }));
    // The popup closes separately from the change in the count, so it gets a wait of its own.
    ASSERT_TRUE(RunUntil([&] { return !add.Showing(); }));
    EXPECT_THAT(ShownTexts(), Contains("Your friend invite is on its way!"));
    CloseMessage();

    // The wait above made sure that there is one pending friend, so index 0 exists.
    const VorlanProfilePtr stranger = friends->PendingFriends()[0];
    ProfileViewModel& profile = Screen<ProfileViewModel>();
    profile.Show(stranger);
    EXPECT_EQ(profile.Style(), ProfileStyle::PendingFriend);
    Picture("profile-pending");
    profile.OnRetractFriendInvitePressed();
    ASSERT_TRUE(RunUntil([&] { return friends->PendingFriendCount() == 0; }));
    // The profile stays open while the invite is taken back, and must change its style without
    // being shown again.
    EXPECT_EQ(profile.Style(), ProfileStyle::Player) << "a retracted invite leaves a stranger";
    Picture("profile-stranger");
    CloseMessage();

    // The profile is still showing Bob, so the report and the block below apply to him with no new
    // lookup.
    profile.Object().Find("More")->Get<ProfileDropdownButton>()->OnPressed();
    EXPECT_FALSE(profile.Object().Find("More/Options/Remove")->IsActive()) << "not a friend";
    profile.Object().Find("More/Options")->Get<ProfileDropdownOptions>()->ReportButton();
    ReportViewModel& report = Screen<ReportViewModel>();
    Button& send = *report.Object().Find("Send")->Get<Button>();
    // A report needs a reason: the button is off until an entry is chosen in the dropdown.
    EXPECT_FALSE(send.IsInteractable());
    report.Object().Find("Reason")->Get<Dropdown>()->SetValue(2);
    EXPECT_TRUE(send.IsInteractable());
    EXPECT_EQ(report.Object().Find("Header")->Get<Text>()->GetText(),
              "Send a report about Bob to our moderators?");
    Picture("report");
    report.ReportPlayer();
    // The popup closes once the report has gone through, and the thanks appear in the message
    // popup, which has to be closed before the next step.
    ASSERT_TRUE(RunUntil([&] { return !report.Showing(); }));
    EXPECT_THAT(ShownTexts(), Contains("Thank you! We will look into it."));
    CloseMessage();

    // The options are opened again, because the report was chosen from the same menu.
    profile.Object().Find("More")->Get<ProfileDropdownButton>()->OnPressed();
    profile.Object().Find("More/Options")->Get<ProfileDropdownOptions>()->BlockButton();
    BlockPlayerViewModel& block = Screen<BlockPlayerViewModel>();
    Picture("block");
    block.BlockPlayer();
    ASSERT_TRUE(RunUntil([&] { return !block.Showing(); }));
    // The block is checked in the friends state as well as on the screen, since the refusal below
    // depends on that state.
    EXPECT_THAT(friends->BlockedPlayerIDs(), Contains(bobID));
    EXPECT_FALSE(profile.ProfileOpen()) << "the blocked player's profile closed";
    EXPECT_THAT(ShownTexts(), Contains("Bob, has been blocked."));
    // A blocked player is refused before any request goes out.
    add.ShowPopup();
    // The popup is the same object as before, so the references to its field and button are still
    // good.
    id.SetText(bobID);
    add.OnSubmitPressed();
    // Two frames and no wait for the backend: the refusal has to come from what the game already
    // knows.
    RunFrames(2);
    EXPECT_THAT(ShownTexts(),
                Contains("One of you has blocked the other, so you can't be friends."));
}

} // namespace
} // namespace Vorlan::Testing
