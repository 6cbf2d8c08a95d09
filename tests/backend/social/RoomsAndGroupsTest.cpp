/*
 * Checks matchmaking rooms and clan groups through the backend's Post calls. The room tests follow
 * players from a failed search to an opened room, a match and a full room, then show that opening
 * another room ends the wait in the first. The group tests create a clan through a function, then
 * use its id as a group id for adding members, applying and reading shared data. Refusals are told
 * apart by status: 401 without a player, 403 without the right, 404 when no room waits and 400 for
 * a request that cannot be met.
 */
#include "backend/BackendFixture.h"

#include <gmock/gmock.h>

namespace {

using Vorlan::Json;

class RoomsTest : public BackendTest {
protected:
    // The player goes on by address because Post takes a pointer, and leaving it out makes a call
    // with no login, as the 401 check does. Without a body an empty object is sent.
    Answer Room(const std::string& call, const Player& player, const Json& body = Json::Object()) {
        return Post("Rooms/" + call, body, &player);
    }
};

TEST_F(RoomsTest, TwoPlayersLookingForAMatchMeetInOneRoom) {
    const Player alice = Login("device-alice"), bob = Login("device-bob"),
                 carol = Login("device-carol");
    // Nobody is waiting yet, so the first to look opens a room.
    EXPECT_EQ(Room("JoinRandomRoom", alice).status, 404);
    // Two places and one player leave exactly one open, which is what the next search has to find.
    const Answer opened = Room("CreateRoom", alice, {{"MaxPlayers", 2}});
    ASSERT_EQ(opened.status, 200) << opened.json.Dump();
    const std::string name = opened.json["data"]["RoomName"].AsString();
    EXPECT_EQ(opened.json["data"]["PlayerCount"].AsInt(), 1);

    const Answer joined = Room("JoinRandomRoom", bob);
    ASSERT_EQ(joined.status, 200) << joined.json.Dump();
    EXPECT_EQ(joined.json["data"]["RoomName"].AsString(), name);
    EXPECT_EQ(Room("GetRoom", alice, {{"RoomName", name}}).json["data"]["PlayerCount"].AsInt(), 2);
    // The list is searched as text, so the test holds whatever the order of the players in it.
    EXPECT_THAT(
        Room("GetRoom", alice, {{"RoomName", name}}).json["data"]["Players"].Dump(),
        testing::AllOf(testing::HasSubstr(alice.masterId), testing::HasSubstr(bob.masterId)));

    // A full room is offered to no one, and only its players may look into it.
    EXPECT_EQ(Room("JoinRandomRoom", carol).status, 404);
    // The same room gives 403 to a player who is not in it and 401 to a caller who is no player at
    // all.
    EXPECT_EQ(Room("GetRoom", carol, {{"RoomName", name}}).status, 403);
    EXPECT_EQ(Post("Rooms/GetRoom", {{"RoomName", name}}).status, 401);
}

TEST_F(RoomsTest, RoomsAreForTwoAndAPlayerWaitsInOneAtATime) {
    const Player alice = Login("device-alice"), bob = Login("device-bob");
    const Answer big = Room("CreateRoom", alice, {{"MaxPlayers", 40}});
    // The 40 asked for is cut down to 2 without an error.
    EXPECT_EQ(big.json["data"]["MaxPlayers"].AsInt(), 2);
    const std::string first = big.json["data"]["RoomName"].AsString();
    // Alice opens this room while still waiting in the first, and that is what takes her out of
    // it.
    const std::string second = Room("CreateRoom", alice).json["data"]["RoomName"].AsString();
    EXPECT_NE(first, second);
    // The first room went when its only player left it for the second.
    EXPECT_EQ(Room("JoinRandomRoom", bob).json["data"]["RoomName"].AsString(), second);
    // Even the player who opened the first room now gets 403, the same answer an outsider gets,
    // and not 404.
    EXPECT_EQ(Room("GetRoom", alice, {{"RoomName", first}}).status, 403);
}

// Adds nothing to BackendTest. Its name puts the group tests in a suite of their own.
class GroupCallsTest : public BackendTest {};

TEST_F(GroupCallsTest, APlayerJoinsAClanDirectlyOnlyAsThemselves) {
    const Player founder = Login("device-a"), joiner = Login("device-b"), other = Login("device-c");
    const std::string clan = Function(founder, "ClanCreated",
                                      {{"clanName", "Crumbs"},
                                       {"description", "We bake 🍞"},
                                       {"badgeID", "berry-round"}})["data"]
                                 .AsString();
    // The clan id returned by the function serves directly as the group's id.
    const Json group = {{"Id", clan}, {"Type", "group"}};
    // Builds a list of one entity. Of the three opening braces the first starts the array's
    // elements, the second the object and the third its first pair; with one fewer it would no
    // longer be an array holding an object.
    const auto member = [](const Player& player) {
        return Json::Array({{{"Id", player.titleId}, {"Type", "title_player_account"}}});
    };

    // The three calls differ in who asks and who is added. An outsider adding another player gets
    // 403, adding themselves 200, and doing so again 400 because they are a member by then.
    EXPECT_EQ(
        Post("Group/AddMembers", {{"Group", group}, {"Members", member(other)}}, &joiner).status,
        403);
    EXPECT_EQ(
        Post("Group/AddMembers", {{"Group", group}, {"Members", member(joiner)}}, &joiner).status,
        200);
    EXPECT_EQ(
        Post("Group/AddMembers", {{"Group", group}, {"Members", member(joiner)}}, &joiner).status,
        400);
    // The clan's admin may add someone else.
    EXPECT_EQ(
        Post("Group/AddMembers", {{"Group", group}, {"Members", member(other)}}, &founder).status,
        200);

    // Asked by the player added last, so it also shows that someone brought in by the admin can
    // read the clan's data.
    const Answer shared =
        Post("Client/GetSharedGroupData", {{"SharedGroupId", clan}, {"GetMembers", true}}, &other);
    ASSERT_EQ(shared.status, 200) << shared.json.Dump();
    // Members were added by title id but are listed by master id. Comparing the text makes order
    // count: the founder first, then the others as they joined.
    EXPECT_EQ(shared.json["data"]["Members"].Dump(),
              Json::Array({founder.masterId, joiner.masterId, other.masterId}).Dump());
    // The shared data gives back what the group record lacks, for a returning member's game.
    EXPECT_EQ(shared.json["data"]["Data"]["Description"]["Value"].AsString(), "We bake 🍞");
    EXPECT_EQ(shared.json["data"]["Data"]["BadgeID"]["Value"].AsString(), "berry-round");
    EXPECT_EQ(Post("Client/GetSharedGroupData", {{"SharedGroupId", "nope"}}, &other).status, 400);
}

TEST_F(GroupCallsTest, AnApplicationIsKeptAndAMemberCannotApply) {
    const Player founder = Login("device-a"), applicant = Login("device-b");
    const std::string clan =
        Function(founder, "ClanCreated", {{"clanName", "Crumbs"}})["data"].AsString();
    const Json group = {{"Id", clan}, {"Type", "group"}};
    const Answer applied = Post("Group/ApplyToGroup", {{"Group", group}}, &applicant);
    ASSERT_EQ(applied.status, 200) << applied.json.Dump();
    // The answer names the applicant by title id, taken from the ticket, as the request held
    // nothing but the group.
    EXPECT_EQ(applied.json["data"]["Entity"]["Key"]["Id"].AsString(), applicant.titleId);
    // The founder has been a member since the clan was created, so the application is turned down.
    EXPECT_EQ(Post("Group/ApplyToGroup", {{"Group", group}}, &founder).status, 400);
    EXPECT_EQ(Post("Group/ApplyToGroup", {{"Group", {{"Id", "nope"}}}}, &applicant).status, 400);
}

} // namespace
