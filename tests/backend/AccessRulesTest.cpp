/*
 * Checks who may read or change which records, and how refused requests are answered. The tests
 * log players in, send calls as one of them or with no valid session, and compare statuses;
 * several then read the state back to see that a refusal left nothing behind. The fixture is built
 * anew for each test, so "device-alice" is a new account every time.
 */
#include "BackendFixture.h"

#include "engine/base/Files.h"

using Vorlan::Json;

TEST_F(BackendTest, APlayerWritesOnlyItsOwnGameObject) {
    const Player alice = Login("device-alice");
    const Player bob = Login("device-bob");
    // `as` supplies the session and `entity` the target, so passing two different players is an
    // attempt to write someone else's record.
    const auto set = [&](const Player& as, const std::string& entity, const std::string& name) {
        return Post("Object/SetObjects",
                    {{"Entity", {{"Id", entity}, {"Type", "title_player_account"}}},
                     {"Objects", Json::Array({{{"ObjectName", name},
                                               {"EscapedDataObject", "{\"SoftCurrency\": 1}"}}})}},
                    &as)
            .status;
    };
    // Ownership and object name are tested apart: the owner may write "data", Bob may not write it
    // for her, and "readonly" is refused even to its owner.
    EXPECT_EQ(set(alice, alice.titleId, "data"), 200);
    EXPECT_EQ(set(bob, alice.titleId, "data"), 403);
    EXPECT_EQ(set(alice, alice.titleId, "readonly"), 403);

    // Profiles are public, so Bob reads what Alice wrote and nothing that he tried.
    const Answer profile =
        Post("Profile/GetProfile",
             {{"Entity", {{"Id", alice.titleId}, {"Type", "title_player_account"}}}}, &bob);
    // The object was sent with a space after the colon and is expected back without it, so the
    // comparison uses the compact form.
    EXPECT_EQ(profile.json["data"]["Profile"]["Objects"]["data"]["EscapedDataObject"],
              Json("{\"SoftCurrency\":1}"));
    // The 403 alone would not show that nothing was stored.
    EXPECT_FALSE(profile.json["data"]["Profile"]["Objects"].Has("readonly"));
}

TEST_F(BackendTest, AnotherPlayersPrivateRecordsStayPrivate) {
    const Player alice = Login("device-alice");
    const Player bob = Login("device-bob");
    const Json everything = {
        {"GetUserAccountInfo", true}, {"GetUserData", true}, {"GetUserInventory", true}};
    // The combined request must fail as a whole, not come back with the private parts left out.
    EXPECT_EQ(Post("Client/GetPlayerCombinedInfo",
                   {{"PlayFabId", alice.masterId}, {"InfoRequestParameters", everything}}, &bob)
                  .status,
              403);
    EXPECT_EQ(Post("Client/GetUserData", {{"PlayFabId", alice.masterId}}, &bob).status, 403);

    // This call is open to other players, but the device id must be missing from the answer, since
    // that id is what Login signs in with.
    const Json seen =
        Post("Client/GetAccountInfo", {{"PlayFabId", alice.masterId}}, &bob).json["data"];
    EXPECT_FALSE(seen["AccountInfo"].Has("AndroidDeviceInfo"));
    const Json own =
        Post("Client/GetAccountInfo", {{"PlayFabId", alice.masterId}}, &alice).json["data"];
    // Seeing the field as the owner shows that its absence above depends on who asks.
    EXPECT_EQ(own["AccountInfo"]["AndroidDeviceInfo"]["AndroidDeviceId"], Json("device-alice"));

    // Bob cannot delete Alice, and a failed deletion leaves her able to log in as before.
    const Answer deletion = Post("CloudScript/ExecuteFunction",
                                 {{"FunctionName", "DeleteAccount"},
                                  {"FunctionParameter", {{"friendPlayFabId", alice.masterId}}}},
                                 &bob);
    EXPECT_EQ(deletion.status, 403);
    // Login creates an account when none exists, so success alone would not show that Alice
    // survived; the unchanged id does.
    EXPECT_EQ(Login("device-alice").masterId, alice.masterId);
}

TEST_F(BackendTest, CallsWithoutAValidSessionAreRefused) {
    const Player alice = Login("device-alice");
    // The ids are right and only the ticket is altered, by one extra character, so the ticket
    // alone must cause the refusal.
    const Player forged{alice.ticket + "0", alice.masterId, alice.titleId};
    // The cast gives both list elements the same type; a bare nullptr would stop the list's type
    // from being deduced.
    for (const Player* who : {static_cast<const Player*>(nullptr), &forged}) {
        const Answer answer = Post("Client/GetUserInventory", Json::Object(), who);
        EXPECT_EQ(answer.status, 401);
        EXPECT_EQ(answer.json["errorCode"], Json(1074));
    }
    // The database keeps no ticket, only its hash.
    const std::optional<std::string> database = Vorlan::Files::Read(folder.Path() + "/backend.db");
    // ASSERT ends the test if the file cannot be read, because the next line dereferences the
    // optional.
    ASSERT_TRUE(database);
    EXPECT_EQ(database->find(alice.ticket), std::string::npos);
}

TEST_F(BackendTest, BadRequestsGetTheErrorFormAndChangeNothing) {
    const Player alice = Login("device-alice");
    struct Case {
        std::string method, path, body;
        int status;
    };
    // Each row has one reason to fail: broken JSON, an array instead of an object, a number as the
    // name, a name of 2 characters where the minimum is 3, a body above 300 KiB, an unknown call,
    // the wrong method, and an unknown path.
    const std::vector<Case> cases = {
        {"POST", "/Client/UpdateUserTitleDisplayName", "{not json", 400},
        {"POST", "/Client/UpdateUserTitleDisplayName", "[1, 2]", 400},
        {"POST", "/Client/UpdateUserTitleDisplayName", R"({"DisplayName": 7})", 400},
        {"POST", "/Client/UpdateUserTitleDisplayName", R"({"DisplayName": "ab"})", 400},
        {"POST", "/Client/UpdateUserTitleDisplayName",
         R"({"DisplayName": ")" + std::string(300 * 1024, 'a') + "\"}", 413},
        {"POST", "/Client/NoSuchCall", "{}", 404},
        {"GET", "/Client/GetTitleData", "", 405},
        {"POST", "/nothing/here", "{}", 404},
    };
    for (const Case& c : cases) {
        // Call takes the raw body and method, which Post would not allow. The valid ticket rules
        // out a missing session as the cause.
        const Answer answer = Call(c.method, c.path, c.body, {{"x-authorization", alice.ticket}});
        // The cut keeps the 300 KiB body out of a failure message.
        EXPECT_EQ(answer.status, c.status) << c.path << " " << c.body.substr(0, 40);
        EXPECT_TRUE(answer.json["errorCode"].IsNumber()) << answer.json.Dump();
    }
    const Json info = Post("Client/GetAccountInfo", Json::Object(), &alice).json["data"];
    // The account never had a name set, so null means that none of the rejected names was stored.
    EXPECT_TRUE(info["AccountInfo"]["TitleInfo"]["DisplayName"].IsNull());
}

TEST_F(BackendTest, DeletingTheAccountEndsItsSessionsAndFreesTheDevice) {
    const Player alice = Login("device-alice");
    const Json result = Function(alice, "DeleteAccount", {{"friendPlayFabId", alice.masterId}});
    EXPECT_EQ(result["success"], Json(true));
    // The old ticket is tried before the device logs in again, so the refusal cannot come from the
    // newer session.
    EXPECT_EQ(Post("Client/GetUserInventory", Json::Object(), &alice).status, 401);
    const Player again = Login("device-alice");
    // An equal id would mean that the device was still tied to the deleted account.
    EXPECT_NE(again.masterId, alice.masterId);
}
