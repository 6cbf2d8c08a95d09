#include "backend/PlayFabCalls.h"
#include "backend/Players.h"
#include "backend/Tokens.h"

#include "engine/base/Strings.h"

namespace Vorlan::Backend {
namespace {

/// The stand-in sign-in account behind a token that the sign-in dialog was given.
std::string StandInAccount(Backend::State& state, const std::string& provider,
                           const std::string& token, bool useUp) {
    // Tokens are looked up by their hash. The provider is part of the lookup too, so a Facebook
    // token cannot be spent as a Google code.
    const std::string hash = Tokens::Sha256Hex(token);
    const std::optional<Row> row = state.db.QueryOne(
        "SELECT account FROM standin_tokens WHERE hash = ? AND provider = ?", {hash, provider});
    // A provider other than "facebook" gets the Google error, so a third provider would need its
    // own branch here.
    if (!row)
        throw provider == "facebook"
            ? Fault(400, 1013, "InvalidFacebookToken", "The access token is not valid")
            : Fault(400, 1026, "InvalidGoogleToken", "The auth code is not valid");
    if (useUp) // An auth code is good for one exchange only.
        state.db.Execute("DELETE FROM standin_tokens WHERE hash = ?", {hash});
    return row->Text(0);
}

// The common end of the three logins: finds the player behind the identity or creates one, opens a
// session and builds the answer. Here context.caller is still empty, so the code works with its
// own player and must not call context.Player().
Json LoginResult(PlayFabContext& context, const std::string& kind, const std::string& id) {
    std::optional<Caller> player = Players::ByIdentity(context.state, kind, id);
    // Creation is the default. Only a boolean false in CreateAccount turns it off; a missing
    // member, or a value of another type such as the text "false", still creates the player.
    const bool create =
        !context.request["CreateAccount"].IsBool() || context.request["CreateAccount"].AsBool();
    bool newlyCreated = false;
    if (!player) {
        if (!create)
            throw Fault(400, 1001, "AccountNotFound", "No account for that sign-in");
        // The player comes first because the identity row needs its new master id. Without that
        // row the next login with the same id would not find this player and would create another
        // one.
        player = Players::Create(context.state);
        context.state.db.Execute(
            "INSERT INTO identities (kind, external_id, name, master_id) VALUES (?, ?, ?, ?)",
            {kind, id, id, player->masterId});
        newlyCreated = true;
    }
    // This must come before CombinedInfo below, because StartSession also writes last_login, which
    // the account info and the profile in the payload read back.
    const std::string ticket = Players::StartSession(context.state, *player);
    // The session ticket doubles as the entity token, so a client holds one secret under two
    // names. LastLoginTime is the time of this login, not of the one before. The announced
    // expiration lies 86400 seconds, one day, ahead.
    Json result = {{"PlayFabId", player->masterId},
                   {"SessionTicket", ticket},
                   {"NewlyCreated", newlyCreated},
                   {"LastLoginTime", TimeText(NowSeconds())},
                   {"EntityToken",
                    {{"EntityToken", ticket},
                     {"TokenExpiration", TimeText(NowSeconds() + 86400)},
                     {"Entity", {{"Id", player->titleId}, {"Type", "title_player_account"}}}}}};
    // The payload is added only when the request asks for it with an object; otherwise the member
    // is left out rather than sent empty.
    if (context.request["InfoRequestParameters"].IsObject())
        result.Set("InfoResultPayload",
                   CombinedInfo(context.state, *player, context.request["InfoRequestParameters"]));
    return result;
}

// The device id itself is the external id, with no token to check first.
Json LoginWithAndroidDeviceID(PlayFabContext& context) {
    return LoginResult(context, "android", RequireText(context.request, "AndroidDeviceId"));
}

// The access token is not used up, so the same one can serve several logins and a later link.
Json LoginWithFacebook(PlayFabContext& context) {
    const std::string account = StandInAccount(context.state, "facebook",
                                               RequireText(context.request, "AccessToken"), false);
    return LoginResult(context, "facebook", account);
}

// The auth code is used up by the lookup, before the player is known. A client that wants to link
// after a login therefore needs a fresh code.
Json LoginWithGoogleAccount(PlayFabContext& context) {
    const std::string account = StandInAccount(
        context.state, "google", RequireText(context.request, "ServerAuthCode"), true);
    return LoginResult(context, "google", account);
}

/// Links an identity to the caller. `takenCode` answers an identity that another player holds.
Json Link(PlayFabContext& context, const std::string& kind, const std::string& id, int takenCode,
          const char* takenName) {
    // Force needs an explicit boolean true, the opposite default to CreateAccount.
    const bool force =
        context.request["ForceLink"].IsBool() && context.request["ForceLink"].AsBool();
    // The three outcomes are tested in this order for a reason: an identity that the caller
    // already holds succeeds without a change, so a repeated link is harmless, and only then does
    // a foreign holder count as a conflict.
    const std::optional<Caller> holder = Players::ByIdentity(context.state, kind, id);
    if (holder && holder->masterId == context.Player().masterId)
        return Json::Object();
    if (holder && !force)
        throw Fault(400, takenCode, takenName, "Another player holds that account");
    // A player has at most one Facebook and one Google account through this path, but may link
    // several devices. ForceLink does not lift this: it takes an identity from another player, yet
    // never swaps out the caller's own one, which has to be unlinked first.
    if (kind != "android") {
        const std::optional<Row> own =
            context.state.db.QueryOne("SELECT external_id FROM identities WHERE kind = ? AND "
                                      "master_id = ?",
                                      {kind, context.Player().masterId});
        if (own)
            throw Fault(400, 1011, "AccountAlreadyLinked", "This player has such an account");
    }
    // With OR REPLACE a row that collides on a unique key is removed before the new one goes in,
    // where a plain INSERT would fail.
    context.state.db.Execute("INSERT OR REPLACE INTO identities (kind, external_id, name, "
                             "master_id) VALUES (?, ?, ?, ?)",
                             {kind, id, id, context.Player().masterId});
    return Json::Object();
}

// Removes the caller's identities of one kind: the one with the given id, or all of that kind when
// the id is empty. Both statements also match the caller's master id, so another player's link
// cannot be removed by naming its id.
Json Unlink(PlayFabContext& context, const std::string& kind, const std::string& id) {
    if (id.empty())
        context.state.db.Execute("DELETE FROM identities WHERE kind = ? AND master_id = ?",
                                 {kind, context.Player().masterId});
    else
        context.state.db.Execute(
            "DELETE FROM identities WHERE kind = ? AND external_id = ? AND master_id = ?",
            {kind, id, context.Player().masterId});
    // Changes reports on the latest statement, so it has to be read right after the delete. Zero
    // means that nothing matched, which is answered as an error instead of a silent success.
    if (context.state.db.Changes() == 0)
        throw kind == "android" ? Fault(400, 1120, "DeviceNotLinked", "No such device")
                                : Fault(400, 1014, "AccountNotLinked", "No such account");
    return Json::Object();
}

// A token that does not resolve fails in StandInAccount, before any link is looked at.
Json LinkFacebookAccount(PlayFabContext& context) {
    const std::string account = StandInAccount(context.state, "facebook",
                                               RequireText(context.request, "AccessToken"), false);
    return Link(context, "facebook", account, 1012, "LinkedAccountAlreadyClaimed");
}

// The code is used up here as well. Error 1011 is the answer both when another player holds the
// account and when the caller already has a different Google account.
Json LinkGoogleAccount(PlayFabContext& context) {
    const std::string account = StandInAccount(
        context.state, "google", RequireText(context.request, "ServerAuthCode"), true);
    return Link(context, "google", account, 1011, "AccountAlreadyLinked");
}

Json LinkAndroidDeviceID(PlayFabContext& context) {
    return Link(context, "android", RequireText(context.request, "AndroidDeviceId"), 1118,
                "LinkedDeviceAlreadyClaimed");
}

// The request names no account, and none is needed: Link lets a player have one per kind, so the
// empty id, meaning the whole kind, fits.
Json UnlinkFacebookAccount(PlayFabContext& context) { return Unlink(context, "facebook", ""); }
Json UnlinkGoogleAccount(PlayFabContext& context) { return Unlink(context, "google", ""); }
// A request without a device id unlinks all of the caller's devices; with one, only that device
// goes.
Json UnlinkAndroidDeviceID(PlayFabContext& context) {
    return Unlink(context, "android", OptionalText(context.request, "AndroidDeviceId"));
}

/// A player's account info. Another player sees the ids and the name, not the sign-ins.
Json AccountInfo(Backend::State& state, const Caller& player, bool own) {
    // The columns are read by position below: 0 is the display name, 1 the creation time, 2 the
    // last login. A change to the SELECT must keep these in step.
    const std::optional<Row> row = state.db.QueryOne(
        "SELECT display_name, created, last_login FROM players WHERE master_id = ?",
        {player.masterId});
    Json info = {
        {"PlayFabId", player.masterId},
        {"Created", TimeText(row->Int(1))},
        {"TitleInfo",
         {{"DisplayName", row->IsNull(0) ? Json() : Json(row->Text(0))},
          {"Created", TimeText(row->Int(1))},
          {"LastLogin", TimeText(row->Int(2))},
          {"TitlePlayerAccount", {{"Id", player.titleId}, {"Type", "title_player_account"}}}}}};
    // The cut-off for other players. Members added below this line stay private to the account's
    // owner; members added above it are visible to whoever looks the player up.
    if (!own)
        return info;
    for (const Row& identity : state.db.Query(
             "SELECT kind, external_id FROM identities WHERE master_id = ?", {player.masterId})) {
        const std::string kind = identity.Text(0);
        const std::string id = identity.Text(1);
        if (kind == "facebook")
            info.Set("FacebookInfo",
                     {{"FacebookId", Tokens::Sha256Hex(id).substr(0, 16)}, {"FullName", id}});
        else if (kind == "google")
            info.Set("GoogleInfo",
                     {{"GoogleId", Tokens::Sha256Hex(id).substr(0, 20)}, {"GoogleEmail", id}});
        else if (kind == "android")
            info.Set("AndroidDeviceInfo", {{"AndroidDeviceId", id}});
    }
    return info;
}

// Picks the player by PlayFabId if given, else by TitleDisplayName, else takes the caller. When
// both are sent, the name is ignored, even if the id finds nobody.
Json GetAccountInfo(PlayFabContext& context) {
    std::optional<Caller> player = context.caller;
    if (const std::string id = OptionalText(context.request, "PlayFabId"); !id.empty())
        player = Players::ByMasterId(context.state, id);
    else if (const std::string name = OptionalText(context.request, "TitleDisplayName");
             !name.empty()) {
        // At most one row is read, so a name that several players share still yields a single
        // account.
        const std::optional<Row> row = context.state.db.QueryOne(
            "SELECT master_id FROM players WHERE display_name = ? LIMIT 1", {name});
        player = row ? Players::ByMasterId(context.state, row->Text(0)) : std::nullopt;
    }
    if (!player)
        throw Fault(400, 1001, "AccountNotFound", "No such account");
    // Ownership is decided by comparing master ids, not by how the player was found, so a caller
    // who asks for its own id or name still sees its sign-ins.
    return {{"AccountInfo",
             AccountInfo(context.state, *player, player->masterId == context.Player().masterId)}};
}

// The id defaults to the caller's own. Sending another player's id is refused, because
// CombinedInfo includes sign-ins, currency and private data without checking who asks.
Json GetPlayerCombinedInfo(PlayFabContext& context) {
    const std::string id = OptionalText(context.request, "PlayFabId", context.Player().masterId);
    if (id != context.Player().masterId)
        throw NotAuthorized("Only the player's own combined info can be read");
    if (!context.request["InfoRequestParameters"].IsObject())
        throw InvalidParams("InfoRequestParameters is required");
    return {{"PlayFabId", id},
            {"InfoResultPayload", CombinedInfo(context.state, context.Player(),
                                               context.request["InfoRequestParameters"])}};
}

Json UpdateUserTitleDisplayName(PlayFabContext& context) {
    const std::string& name = RequireText(context.request, "DisplayName");
    const size_t length = Strings::CharacterCount(name);
    // Both bounds are allowed: lengths 3 and 25 pass, 2 and 26 are refused. Malformed UTF-8 gets
    // the same answer as a wrong length.
    if (length < 3 || length > 25 || !Strings::IsValidUtf8(name))
        throw InvalidParams("A display name has 3 to 25 characters");
    context.state.db.Execute("UPDATE players SET display_name = ? WHERE master_id = ?",
                             {name, context.Player().masterId});
    return {{"DisplayName", name}};
}

// Stores a report and tells how many more the caller may send today. The limit counts reports by
// the sender, whoever they are about.
Json ReportPlayer(PlayFabContext& context) {
    const std::string& reportee = RequireText(context.request, "ReporteeId");
    if (!Players::ByMasterId(context.state, reportee))
        throw Fault(400, 1001, "AccountNotFound", "No such player");
    const std::string comment = OptionalText(context.request, "Comment");
    // Rounds down to a multiple of 86400, the start of the day: at second 100000 the remainder is
    // 13600, so the day starts at 86400.
    const int64_t dayStart = NowSeconds() - NowSeconds() % 86400;
    const int64_t sent = context.state.db
                             .QueryOne("SELECT COUNT(*) FROM reports WHERE reporter = ? AND "
                                       "created >= ?",
                                       {context.Player().masterId, dayStart})
                             ->Int(0);
    // The sixth report of a day is dropped without an error; the client only sees that none
    // remain.
    if (sent >= 5)
        return {{"SubmissionsRemaining", 0}};
    context.state.db.Execute(
        "INSERT INTO reports (reporter, reportee, comment, created) VALUES (?, ?, ?, ?)",
        {context.Player().masterId, reportee, comment.substr(0, 1000), NowSeconds()});
    // The count was taken before the insert, so the new report is subtracted as well: the first
    // one has sent = 0 and leaves 4, the fifth has sent = 4 and leaves 0.
    return {{"SubmissionsRemaining", int(4 - sent)}};
}

} // namespace

// Holds nothing about sign-ins, so it can be shown to others. A name or avatar that was never set
// becomes a JSON null rather than an empty text.
Json PlayerProfile(Backend::State& state, const Caller& player) {
    const std::optional<Row> row = state.db.QueryOne(
        "SELECT display_name, avatar_url, created, last_login FROM players WHERE master_id = ?",
        {player.masterId});
    return {{"PlayerId", player.masterId},
            {"DisplayName", row->IsNull(0) ? Json() : Json(row->Text(0))},
            {"AvatarUrl", row->IsNull(1) ? Json() : Json(row->Text(1))},
            {"Created", TimeText(row->Int(2))},
            {"LastLogin", TimeText(row->Int(3))},
            {"Locations", Json::Array()}};
}

// Builds a payload with just the parts whose flags are set. It does no access check of its own:
// callers must pass the signed-in player.
Json CombinedInfo(Backend::State& state, const Caller& player, const Json& parameters) {
    // A flag counts only as a boolean true; a missing one, a number or a text leaves the part out.
    const auto wants = [&](std::string_view flag) {
        return parameters[flag].IsBool() && parameters[flag].AsBool();
    };
    Json payload = Json::Object();
    if (wants("GetUserAccountInfo"))
        payload.Set("AccountInfo", AccountInfo(state, player, true));
    if (wants("GetUserInventory"))
        payload.Set("UserInventory", Players::InventoryItems(state, player.masterId));
    if (wants("GetUserVirtualCurrency"))
        payload.Set("UserVirtualCurrency", {{"HC", Players::HardCurrency(state, player.masterId)}});
    // The two kinds of user data differ only in the flag, the answer's member and the readonly
    // column, so one loop serves both. A kind that is asked for but has no rows still appears, as
    // an empty object.
    for (const auto& [flag, member, readOnly] :
         {std::tuple{"GetUserData", "UserData", false},
          std::tuple{"GetUserReadOnlyData", "UserReadOnlyData", true}}) {
        if (!wants(flag))
            continue;
        Json data = Json::Object();
        for (const Row& row : state.db.Query("SELECT key, value, updated FROM user_data WHERE "
                                             "master_id = ? AND readonly = ?",
                                             {player.masterId, int64_t(readOnly)}))
            data.Set(row.Text(0), {{"Value", row.Text(1)},
                                   {"LastUpdated", TimeText(row.Int(2))},
                                   {"Permission", "Private"}});
        payload.Set(member, std::move(data));
    }
    if (wants("GetTitleData")) {
        Json data = Json::Object();
        for (const auto& [key, value] : state.content.titleData)
            data.Set(key, value);
        payload.Set("TitleData", std::move(data));
    }
    if (wants("GetPlayerProfile"))
        payload.Set("PlayerProfile", PlayerProfile(state, player));
    return payload;
}

// The false on the three logins lets them run without a session. The other entries keep the
// default of true, which their use of context.Player() depends on.
std::vector<PlayFabCall> AccountCalls() {
    return {
        {"Client/LoginWithAndroidDeviceID", &LoginWithAndroidDeviceID, false},
        {"Client/LoginWithFacebook", &LoginWithFacebook, false},
        {"Client/LoginWithGoogleAccount", &LoginWithGoogleAccount, false},
        {"Client/LinkFacebookAccount", &LinkFacebookAccount},
        {"Client/UnlinkFacebookAccount", &UnlinkFacebookAccount},
        {"Client/LinkGoogleAccount", &LinkGoogleAccount},
        {"Client/UnlinkGoogleAccount", &UnlinkGoogleAccount},
        {"Client/LinkAndroidDeviceID", &LinkAndroidDeviceID},
        {"Client/UnlinkAndroidDeviceID", &UnlinkAndroidDeviceID},
        {"Client/GetAccountInfo", &GetAccountInfo},
        {"Client/GetPlayerCombinedInfo", &GetPlayerCombinedInfo},
        {"Client/UpdateUserTitleDisplayName", &UpdateUserTitleDisplayName},
        {"Client/ReportPlayer", &ReportPlayer},
    };
}

} // namespace Vorlan::Backend
