/*
 * Checks what the social widgets show for a given friend relation, along with the static functions
 * that choose modes, styles and message terms. The fixture makes M1 the local player, and Fill
 * hands written records to the friends model the widgets read, where a record's relation tag
 * decides its list. Filling alone is not relied on to redraw anything: a test then calls the
 * widget's Init or Refresh, or has the seen service recount, before it looks at the scene.
 */
#include "game/support/GameFixture.h"

#include "game/core/TimeService.h"
#include "game/core/player/ClientPlayerInfo.h"
#include "game/social/friends/AddFriendByIDPopup.h"
#include "game/social/friends/ClientPlayerFriends.h"
#include "game/social/friends/FriendScroller.h"
#include "game/social/hub/NotificationBadge.h"
#include "game/social/hub/OnlineStatusUI.h"
#include "game/social/hub/ProfileButtonWidget.h"
#include "game/social/hub/SocialMessages.h"
#include "game/social/profile/ProfileViewModel.h"

#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

#include <gmock/gmock.h>

namespace Vorlan::Testing {
namespace {

using ClientServerShared::ErrorHandling::VorlanErrorCode;
using ErrorCodes::VorlanError;
using Social::ClientPlayerFriends;
using Mode = ProfileButtonWidget::Mode;

/// A friend record as the backend's friend list gives it, tagged with the relation.
Json Record(const std::string& masterID, Json tags) {
    // The outer tags hold the relation: "unconfirmed", "pending", or none for a confirmed friend.
    // The tag inside the profile carries the title ID after "title.local.", so Record("F1", ...)
    // has the title ID "TF1", and that is the key under which Friends() lists it.
    return {{"FriendPlayFabId", masterID},
            {"Tags", std::move(tags)},
            {"Profile",
             {{"DisplayName", "Baker " + masterID},
              {"TitleId", "local"},
              {"Tags", Json::Array({{{"TagValue", "title.local.T" + masterID}}})}}}};
}

/// The social widgets beside the friends model of player M1, which is filled from records
/// that the test writes.
class SocialWidgetsTest : public GameFixture {
protected:
    // The real IDs are saved before M1 replaces them. M1 has to be in place before the scene loads
    // its services and before a record is processed.
    SocialWidgetsTest()
        : ownMaster(ClientPlayerInfo::MasterPlayerID()),
          ownTitle(ClientPlayerInfo::TitlePlayerID()) {
        ClientPlayerInfo::SetPlayerIDsFromRemote("M1", "T1");
        // The components name their parts by path from their own object, so "Dot/Count" is the
        // text two levels below Badge. A renamed child has to be changed in both places and in the
        // paths the tests use.
        LoadScene("Social", R"({"objects": [
            {"name": "Services", "MessagingService": {}, "SeenService": {},
             "ClientPlayerFriends": {}},
            {"name": "Status", "RectTransform": {},
             "OnlineStatusUI": {"onlineIcon": "On", "offlineIcon": "Off", "onlineStatus": "Text"},
             "children": [{"name": "On", "RectTransform": {}, "Image": {}},
                          {"name": "Off", "RectTransform": {}, "Image": {}},
                          {"name": "Text", "RectTransform": {}, "Text": {}}]},
            {"name": "Badge", "RectTransform": {},
             "NotificationBadge": {"seenType": "FriendInvite", "container": "Dot",
                                   "countNumber": "Dot/Count"},
             "children": [{"name": "Dot", "RectTransform": {},
                           "children": [{"name": "Count", "RectTransform": {}, "Text": {}}]}]},
            {"name": "List", "FriendScroller": {}}
        ]})");
        RunFrames(1);
        friends = Service<ClientPlayerFriends>::Get();
    }
    // The IDs are global and would otherwise stay M1 and T1 for the next test.
    ~SocialWidgetsTest() override { ClientPlayerInfo::SetPlayerIDsFromRemote(ownMaster, ownTitle); }

    // The records go straight into the model, so no friend list has to be requested.
    void Fill(Json records) { friends->ProcessFriendsList(records, nullptr); }
    // Only the part before the first slash is matched against the scene's roots; the rest is
    // passed on whole. "Badge/Dot/Count" picks the root Badge and then looks up "Dot/Count" below
    // it. An unknown root throws, which ends the test with the path in the message.
    SceneObject& Find(std::string_view path) {
        const size_t slash = path.find('/');
        for (SceneObject* root : Scenes::Find("Social")->Roots())
            if (root->Name() == path.substr(0, slash))
                return slash == std::string_view::npos ? *root
                                                       : *root->Find(path.substr(slash + 1));
        throw std::logic_error("no object " + std::string(path));
    }
    std::string TextOf(std::string_view path) { return Find(path).Get<Text>()->GetText(); }

    const std::string ownMaster, ownTitle;
    Ref<ClientPlayerFriends> friends;
};

TEST_F(SocialWidgetsTest, TheStatusSaysOnlineRecentlyOrWhenLastSeen) {
    Fill(Json::Array({Record("F1", Json::Array())}));
    const VorlanProfilePtr friendProfile = friends->Friends().at("TF1");
    OnlineStatusUI& status = *Find("Status").Get<OnlineStatusUI>();
    struct Case {
        double minutesAgo;
        bool online;
        std::string text;
    };
    // The ages lie on both sides of the two limits, one between 9 and 11 minutes and one between
    // 11 and 61. The last text ends in a space because a date follows it, which is why the loop
    // compares beginnings only. That case must stay last, as the check after the loop reads the
    // text it leaves behind.
    const Case cases[] = {
        {9, true, Localization::Translate("online")},
        {11, false, Localization::Translate("online-recently")},
        {61, false, Localization::Translate("last-online") + " "},
    };
    for (const Case& test : cases) {
        // The time is set on the same profile again and again, so Init must read it afresh on each
        // call and not keep what it showed before.
        friendProfile->GetPlayerFriend()->UpdateLastSeenTime(TimeService::TimeNow() -
                                                             TimeSpan::Minutes(test.minutesAgo));
        status.Init(friendProfile);
        EXPECT_TRUE(Find("Status").IsActiveSelf());
        EXPECT_EQ(Find("Status/On").IsActiveSelf(), test.online) << test.minutesAgo;
        EXPECT_EQ(Find("Status/Off").IsActiveSelf(), !test.online) << test.minutesAgo;
        EXPECT_THAT(TextOf("Status/Text"), testing::StartsWith(test.text)) << test.minutesAgo;
    }
    // The text is longer than its fixed beginning, so something follows it. The date itself is not
    // compared, as it depends on when the test runs.
    EXPECT_GT(TextOf("Status/Text").size(), cases[2].text.size()) << "with a pretty date";

    // A player who is no friend has no status at all.
    status.Init(std::make_shared<VorlanProfile>("X", "TX", ClientServerShared::ProfileEntityData(),
                                                ClientServerShared::ReadOnlyEntityData()));
    EXPECT_FALSE(Find("Status").IsActiveSelf());
}

TEST_F(SocialWidgetsTest, TheRowAndTheProfileFollowTheRelation) {
    // One record for each relation, so the first entry of the unconfirmed and of the pending list
    // is known.
    Fill(Json::Array({Record("F1", Json::Array()), Record("U1", Json::Array({"unconfirmed"})),
                      Record("P1", Json::Array({"pending"}))}));
    // This profile counts as one's own because it carries the IDs the fixture set for the local
    // player. The stranger below has no friend data and other IDs.
    const VorlanProfile own("M1", "T1", {}, {});
    const VorlanProfile stranger("S1", "TS1", {}, {});
    struct Case {
        // Borrowed pointers: the friends model must not be filled again while the cases are in
        // use.
        const VorlanProfile* profile;
        Mode mode;
        ProfileStyle style;
    };
    // The two mappings differ in detail. The button treats a pending friend like a stranger, both
    // NonFriend, while the profile gives each of the five its own style.
    const Case cases[] = {
        {&own, Mode::OwnProfile, ProfileStyle::SelfPlayer},
        {friends->Friends().at("TF1").get(), Mode::Message, ProfileStyle::Friend},
        {friends->UnconfirmedFriends()[0].get(), Mode::Invite, ProfileStyle::UnconfirmedFriend},
        {friends->PendingFriends()[0].get(), Mode::NonFriend, ProfileStyle::PendingFriend},
        {&stranger, Mode::NonFriend, ProfileStyle::Player},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(ProfileButtonWidget::ModeFor(*test.profile), test.mode)
            << test.profile->MasterPlayerID();
        EXPECT_EQ(ProfileViewModel::StyleFor(*test.profile), test.style)
            << test.profile->MasterPlayerID();
    }
}

TEST_F(SocialWidgetsTest, TheListHasASectionOnlyForWhatIsThereAndTheBadgeCountsInvites) {
    FriendScroller& list = *Find("List").Get<FriendScroller>();
    // The list's data mixes header cells and player rows. The cast picks out the headers and keeps
    // their order, which the ElementsAre checks rely on.
    const auto headers = [&] {
        std::vector<std::string> texts;
        for (const auto& entry : list.Data())
            if (const auto* header = dynamic_cast<const FriendHeaderCellViewData*>(entry.get()))
                texts.push_back(header->Text);
        return texts;
    };
    list.Init(nullptr);
    EXPECT_TRUE(list.Data().empty()) << "no headers without invites or friends";
    EXPECT_FALSE(Find("Badge/Dot").IsActiveSelf());

    Fill(Json::Array(
        {Record("U1", Json::Array({"unconfirmed"})), Record("U2", Json::Array({"unconfirmed"}))}));
    list.Refresh();
    EXPECT_THAT(headers(), testing::ElementsAre(Localization::Translate("friend-invite")));
    // One header and two invites; there is no header for friends, as there are none.
    EXPECT_EQ(list.Data().size(), 3u);
    // The badge takes its number from the seen service, not from the list, so the invites have to
    // be recounted before it can show the dot.
    Service<SeenService>::Get()->RefreshSeenFriendInvites();
    EXPECT_TRUE(Find("Badge/Dot").IsActiveSelf());
    EXPECT_EQ(TextOf("Badge/Dot/Count"), "2");

    Fill(Json::Array({Record("U1", Json::Array({"unconfirmed"})), Record("F1", Json::Array())}));
    list.Refresh();
    // The order matters too: invites stand above friends.
    EXPECT_THAT(headers(), testing::ElementsAre(Localization::Translate("friend-invite"),
                                                Localization::Translate("friends")));
    // The last cell is the row of friend F1 and the first is the invite header, so this pins one
    // height for rows and one for headers.
    EXPECT_EQ(list.Data().back()->CellHeight, 125);
    EXPECT_EQ(list.Data().front()->CellHeight, 60);

    // A type that counts no invites, as the clans tab's badge.
    Find("Badge").Get<NotificationBadge>()->UpdateSeenType(SeenService::SeenType::ClansTab);
    EXPECT_FALSE(Find("Badge/Dot").IsActiveSelf());
}

TEST_F(SocialWidgetsTest, ARefusedInviteIsExplainedByItsGameCode) {
    // Eight codes have a term of their own, and Unknown is one of them. The last two rows show the
    // fallback: a code that has no term here and an error without any game code both give
    // "could-not-find-player", as does a null error after the loop.
    const std::pair<std::optional<VorlanErrorCode>, std::string_view> cases[] = {
        {VorlanErrorCode::Unknown, "unknown-error"},
        {VorlanErrorCode::FriendLimitReached, "friend-limit-reached"},
        {VorlanErrorCode::FriendLimitReachedOnAdd, "friend-limit-reached-on-add"},
        {VorlanErrorCode::FriendLimitReachedAfterReferral, "friend-limit-reached-after-referral"},
        {VorlanErrorCode::PlayerOnBlockedList, "player-on-blocked-list"},
        {VorlanErrorCode::AlreadyFriends, "already-friends"},
        {VorlanErrorCode::CannotAddYourselfAsFriend, "cannot-add-yourself-as-friend"},
        {VorlanErrorCode::AlreadySentFriendRequest, "already-sent-friend-request"},
        {VorlanErrorCode::ExceededChangeNameAmount, "could-not-find-player"},
        {std::nullopt, "could-not-find-player"},
    };
    for (const auto& [code, term] : cases) {
        VorlanError error;
        error.VorlanErrorCode = code;
        EXPECT_EQ(AddFriendByIDPopup::FailureTerm(&error), term);
    }
    EXPECT_EQ(AddFriendByIDPopup::FailureTerm(nullptr), "could-not-find-player");
}

// Arguments must be put in by a single pass over the pattern. With "{1}" and "Bob", replacing {0}
// first and {1} afterwards would turn the player's name "{1}" into "Bob" and ask about the wrong
// person.
TEST_F(SocialWidgetsTest, APlayersTextIsNeverReadAsAPlaceholder) {
    // Neither the name nor a missing argument changes the pattern's own text.
    EXPECT_EQ(SocialMessages::FormatTerm("remove-friend-body", {"{1}", "Bob"}),
              "Do you really want to remove {1} from your friends?");
    // Without an argument the placeholder stays visible as {0}; it neither vanishes nor fails.
    EXPECT_EQ(SocialMessages::FormatTerm("report-OptionA", {}),
              "Send a report about {0} to our moderators?");
}

} // namespace
} // namespace Vorlan::Testing
