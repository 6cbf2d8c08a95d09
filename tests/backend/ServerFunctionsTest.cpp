/*
 * Drives the server functions together with the client calls around them, and checks both the
 * reply and the state it leaves. A typical test logs in by device name, runs a function, repeats
 * it or breaks one of its rules, and then reads the account, inventory, friends list or stored
 * record through a separate call. Refusals are checked by their numeric codes. Steps within a test
 * build on each other, so their order cannot be changed freely.
 */
#include "BackendFixture.h"

#include "shared/ReadOnlyPlayerData.h"

using Vorlan::Json;

namespace {

// Expects the whole answer with its "data" wrapper, so callers pass `.json` and not the inner
// part.
int HardCurrency(const Json& inventoryAnswer) {
    return inventoryAnswer["data"]["VirtualCurrency"]["HC"].AsInt();
}

} // namespace

TEST_F(BackendTest, NewPlayerIsSetUpOnceAndComesBackAsExisting) {
    const Player first = Login("device-1");
    EXPECT_EQ(
        Function(first, "NewPlayerInitialize", {{"titleDataVersion", "development"}})["success"],
        Json(true));
    const Json params = {{"GetUserReadOnlyData", true}, {"GetTitleData", true}};
    // This login does not ask for an account to be created, so it has to find the one made by the
    // first login.
    const Answer again = Post("Client/LoginWithAndroidDeviceID",
                              {{"AndroidDeviceId", "device-1"}, {"InfoRequestParameters", params}});
    const Json& data = again.json["data"];
    EXPECT_EQ(data["NewlyCreated"], Json(false));
    EXPECT_EQ(data["PlayFabId"], Json(first.masterId));
    // The record travels as text inside a Value member, so it is read with the same shared reader
    // that the game's records use.
    const auto record = ClientServerShared::ReadOnlyPlayerData::CreateFromJson(
        data["InfoResultPayload"]["UserReadOnlyData"]["data"]["Value"].AsString());
    EXPECT_TRUE(record.InitizedRemotely);
    EXPECT_TRUE(data["InfoResultPayload"]["TitleData"].Has("development"));
}

TEST_F(BackendTest, TheNameChangesOnceButTheDefaultNameIsFree) {
    const Player player = Login("device-1");
    // The client renames the account first and then asks the function to confirm; a refusal
    // must leave the account with the name that was last confirmed.
    const struct {
        std::string name;
        bool accepted;
        std::string accountName;
    } steps[] = {
        {"Player", true, "Player"},
        {"Marzipan", true, "Marzipan"},
        {"Crumble", false, "Marzipan"},
        {"Strudel", false, "Marzipan"},
    };
    // The rows run on one account and depend on each other. "Player" is the default name and uses
    // nothing up, "Marzipan" takes the one change, and the last two are refused, so the account
    // must read "Marzipan" after each of them.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // The rename itself answers 200 even for a name that is refused a moment later. The
        // refusal comes from the function, which must then put the account's name back.
        EXPECT_EQ(
            Post("Client/UpdateUserTitleDisplayName", {{"DisplayName", step.name}}, &player).status,
            200);
        const Json reply = Function(player, "UpdateDisplayName", {{"newDisplayName", step.name}});
        EXPECT_EQ(reply["success"], Json(step.accepted));
        if (!step.accepted) {
            EXPECT_EQ(reply["vorlanErrorCode"], Json(14));
            EXPECT_TRUE(reply["playFabErrorCode"].IsNull());
        }
        const Json account = Post("Client/GetAccountInfo", Json::Object(), &player).json["data"];
        EXPECT_EQ(account["AccountInfo"]["TitleInfo"]["DisplayName"], Json(step.accountName));
    }

    // The name is also kept in the player's read-only object, and the two must agree. That object
    // is stored as text, hence the second parse.
    const Json profile = Post("Profile/GetProfile", Json::Object(), &player).json["data"];
    const Json readOnly =
        Json::Parse(profile["Profile"]["Objects"]["readonly"]["EscapedDataObject"].AsString());
    EXPECT_EQ(readOnly["DisplayName"], Json("Marzipan"));
    // The refused name no longer finds the account.
    EXPECT_EQ(Post("Client/GetAccountInfo", {{"TitleDisplayName", "Crumble"}}, &player).status,
              400);
}

TEST_F(BackendTest, AMailGiftIsClaimedOnce) {
    const Player player = Login("device-1");
    const Json args = {{"titleDataVersion", "development"}, {"mailID", "welcome-2026"}};
    const Json claimed = Function(player, "MailClaimGift", args);
    ASSERT_EQ(claimed["success"], Json(true)) << claimed.Dump();
    // `data` is a string that holds JSON, not an array, so it has to be parsed before comparing.
    EXPECT_EQ(Json::Parse(claimed["data"].AsString()), Json::Array({"welcome-2026"}));
    EXPECT_EQ(claimed["hardCurrencyAwarded"], Json(10));

    const Json twice = Function(player, "MailClaimGift", args);
    EXPECT_EQ(twice["vorlanErrorCode"], Json(15));
    EXPECT_EQ(Function(player, "MailClaimGift",
                       {{"titleDataVersion", "development"},
                        {"mailID", "no-such-mail"}})["vorlanErrorCode"],
              Json(16));
    // The balance is still 10 after three claims, so neither the repeat nor the unknown mail paid
    // anything; a second payment would show as 20.
    EXPECT_EQ(HardCurrency(Post("Client/GetUserInventory", Json::Object(), &player).json), 10);
}

TEST_F(BackendTest, ARefusedFunctionRollsBackWhatItChanged) {
    const Player alice = Login("device-alice");
    const Player bob = Login("device-bob");
    EXPECT_EQ(Function(alice, "SendFriendRequest", {{"friendPlayFabId", bob.masterId}})["success"],
              Json(true));
    EXPECT_EQ(Function(alice, "SendFriendRequest",
                       {{"friendPlayFabId", bob.masterId}})["vorlanErrorCode"],
              Json(13));
    EXPECT_EQ(Function(alice, "SendFriendRequest",
                       {{"friendPlayFabId", alice.masterId}})["vorlanErrorCode"],
              Json(7));
    // Alice sent three requests: one was accepted, one was a repeat and one was to herself. A
    // single entry on Bob's side shows that the repeat added nothing to his list.
    const Json bobsList = Post("Client/GetFriendsList", Json::Object(), &bob).json["data"];
    ASSERT_EQ(bobsList["Friends"].Items().size(), 1u);
    EXPECT_EQ(bobsList["Friends"].Items()[0]["Tags"], Json::Array({"unconfirmed"}));
    EXPECT_EQ(bobsList["Friends"].Items()[0]["Profile"]["Tags"].Items()[0]["TagValue"],
              Json("title.local." + alice.titleId));

    EXPECT_EQ(
        Function(bob, "AcceptFriendRequest", {{"friendPlayFabId", alice.masterId}})["success"],
        Json(true));
    // Accepting clears the "unconfirmed" tag, so a confirmed friend has an empty tag list.
    const Json alicesList = Post("Client/GetFriendsList", Json::Object(), &alice).json["data"];
    EXPECT_EQ(alicesList["Friends"].Items()[0]["Tags"], Json::Array());

    EXPECT_EQ(Function(bob, "BlockPlayer", {{"friendPlayFabId", alice.masterId}})["success"],
              Json(true));
    // Blocking her again is refused as already done.
    EXPECT_EQ(
        Function(bob, "BlockPlayer", {{"friendPlayFabId", alice.masterId}})["vorlanErrorCode"],
        Json(5));
    EXPECT_EQ(Function(alice, "SendFriendRequest",
                       {{"friendPlayFabId", bob.masterId}})["vorlanErrorCode"],
              Json(5));
    // Bob did the blocking, yet the friendship has to be gone from Alice's list as well.
    EXPECT_TRUE(Post("Client/GetFriendsList", Json::Object(), &alice)
                    .json["data"]["Friends"]
                    .Items()
                    .empty());
}

TEST_F(BackendTest, ContainersUpgradeAndOpenOnlyWhenOwned) {
    const Player player = Login("device-1");
    // Nothing has been granted yet, so opening is refused. The same code comes back at the end of
    // the test, once the last pinata has been used up.
    EXPECT_EQ(Post("Client/UnlockContainerItem", {{"ContainerItemId", "pinata-small"}}, &player)
                  .json["errorCode"],
              Json(1018));
    EXPECT_EQ(Function(player, "GrantDefaultEquipment")["success"], Json(true));
    EXPECT_EQ(Function(player, "GrantDefaultEquipment")["success"], Json(true));
    const Json inventory = Post("Client/GetUserInventory", Json::Object(), &player).json;
    // Two characters and the little pinata, granted once however often it is asked.
    EXPECT_EQ(inventory["data"]["Inventory"].Items().size(), 3u);

    // One pinata is carried from small to big to party to royal, and each call needs the result of
    // the one before. The reply names the new item directly in `data`, and the top tier is
    // refused.
    const Json upgraded =
        Function(player, "UpgradeContainer",
                 {{"titleDataVersion", "development"}, {"containerID", "pinata-small"}});
    EXPECT_EQ(upgraded["data"], Json("pinata-big"));
    // Each tier but the top one upgrades to the next.
    EXPECT_EQ(Function(player, "UpgradeContainer", {{"containerID", "pinata-big"}})["data"],
              Json("pinata-party"));
    EXPECT_EQ(Function(player, "UpgradeContainer", {{"containerID", "pinata-party"}})["data"],
              Json("pinata-royal"));
    EXPECT_EQ(
        Function(player, "UpgradeContainer", {{"containerID", "pinata-royal"}})["vorlanErrorCode"],
        Json(17));

    // The royal pinata was never granted directly, so opening it also proves that the upgrades
    // changed what the player owns.
    const Json opened =
        Post("Client/UnlockContainerItem", {{"ContainerItemId", "pinata-royal"}}, &player).json;
    EXPECT_EQ(opened["data"]["GrantedItems"].Items()[0]["ItemId"], Json("character-gardener"));
    EXPECT_EQ(HardCurrency(Post("Client/GetUserInventory", Json::Object(), &player).json), 12);
    EXPECT_EQ(Post("Client/UnlockContainerItem", {{"ContainerItemId", "pinata-royal"}}, &player)
                  .json["errorCode"],
              Json(1018));
}

TEST_F(BackendTest, AnAnsweredWriteIsThereAfterAReopen) {
    const Player player = Login("device-1");
    Function(player, "StartNewAvailableDailyRewardEvent", {{"titleDataVersion", "development"}});
    Reopen();
    // The player from before the reopening is used without a new login, so the account and its
    // session must still be known as well as the event.
    const Json data = Post("Client/GetUserReadOnlyData", Json::Object(), &player).json["data"];
    const auto record = ClientServerShared::ReadOnlyPlayerData::CreateFromJson(
        data["Data"]["data"]["Value"].AsString());
    ASSERT_EQ(record.DailyRewardEvents.size(), 1u);
    EXPECT_EQ(record.DailyRewardEvents[0].DailyRewardEventID, "first-week");
    EXPECT_EQ(record.DailyRewardEvents[0].Days->size(), 7u);
}
