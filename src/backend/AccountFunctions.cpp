/*
 * Answers the server functions that deal with a player's account: first set-up, display name,
 * avatar and deletion. AccountFunctions, at the end, pairs each call's name with its handler. A
 * handler learns who is asking from the caller in its FunctionCall and not from the arguments.
 * Name and avatar are kept twice, in the players table and in a read-only entity record stored as
 * JSON under the title id; a handler loads that record, changes one member and saves it whole.
 * Refusals are thrown, as a Fault for a bad request or a RuleFailure for a broken game rule.
 */
#include "backend/Players.h"
#include "backend/ServerFunctions.h"

#include "shared/ReadOnlyEntityData.h"
#include "shared/SharedGameConsts.h"
#include "shared/SharedUtils.h"

#include "engine/base/Strings.h"

namespace Vorlan::Backend {
namespace {

using ClientServerShared::ErrorHandling::VorlanErrorCode;
namespace Consts = ClientServerShared::SharedGameConsts;

// A player with no stored record gets a default one in memory; reading writes nothing.
ClientServerShared::ReadOnlyEntityData ReadOnlyEntityOf(Backend::State& state,
                                                        const Caller& player) {
    const std::optional<std::string> stored = Players::Object(
        state, player.titleId, std::string(ClientServerShared::ReadOnlyEntityData::PLAYFAB_KEY));
    return stored ? ClientServerShared::ReadOnlyEntityData::FromJson(*stored)
                  : ClientServerShared::ReadOnlyEntityData();
}

// Replaces the whole stored record, so a caller that changes one member must start from
// ReadOnlyEntityOf or lose the others. The copy taken by value gets the new time stamp.
void SaveReadOnlyEntity(Backend::State& state, const Caller& player,
                        ClientServerShared::ReadOnlyEntityData data) {
    data.LastUpdated = Vorlan::Clock::UtcNow();
    Players::SetObject(state, player.titleId,
                       std::string(ClientServerShared::ReadOnlyEntityData::PLAYFAB_KEY),
                       data.ToJson());
}

/// Sets a new player up once: its read-only records exist and say so. A second call keeps what
/// the first made.
FunctionReply NewPlayerInitialize(FunctionCall& call) {
    ClientServerShared::ReadOnlyPlayerData data = ReadOnlyPlayerDataOf(call.state, call.caller);
    // The flag makes this part happen once, so the title data version stays the one that the first
    // call named.
    if (!data.InitizedRemotely) {
        data.InitizedRemotely = true;
        data.TitleDataVersion = OptionalText(call.arguments, "titleDataVersion", "development");
        SaveReadOnlyPlayerData(call.state, call.caller, data);
    }
    // Looked for apart from the flag above: a player already marked as set up still gets a missing
    // entity record, and an existing one keeps its name and avatar.
    if (!Players::Object(call.state, call.caller.titleId,
                         std::string(ClientServerShared::ReadOnlyEntityData::PLAYFAB_KEY))) {
        ClientServerShared::ReadOnlyEntityData entity;
        const std::string name = Players::DisplayName(call.state, call.caller.masterId);
        if (!name.empty())
            entity.DisplayName = name;
        SaveReadOnlyEntity(call.state, call.caller, entity);
    }
    return {};
}

/// Confirms the name that the player has just given itself. Each account may change it once;
/// the default name does not count. The client renames the account before it asks, so a refused
/// change puts the account's name back to the last confirmed one.
FunctionReply UpdateDisplayName(FunctionCall& call) {
    const std::string& name = call.Argument("newDisplayName");
    if (name != Players::DisplayName(call.state, call.caller.masterId))
        throw RuleFailure(VorlanErrorCode::Unknown, "Set the display name first");
    ClientServerShared::ReadOnlyEntityData entity = ReadOnlyEntityOf(call.state, call.caller);
    // The default name skips the count altogether, so going back to it is possible even after the
    // allowed changes are used up.
    if (name != ClientServerShared::SharedUtils::GenerateDefaultDisplayName("")) {
        // The row is used without a test, so the caller must have one in players.
        const int64_t changes = call.state.db
                                    .QueryOne("SELECT name_changes FROM players WHERE "
                                              "master_id = ?",
                                              {call.caller.masterId})
                                    ->Int(0);
        // With a limit of 1, the first change finds 0 and raises it to 1; the next finds 1 and is
        // refused.
        if (changes >= Consts::NAME_CHANGE_MAX) {
            // The entity record is saved only at the end of an accepted change, so here it still
            // holds the last confirmed name.
            const std::string confirmed = entity.DisplayName.value_or(
                ClientServerShared::SharedUtils::GenerateDefaultDisplayName(""));
            Backend::State& state = call.state;
            const std::string masterId = call.caller.masterId;
            // The renaming back travels with the exception, because a write made here would be
            // undone if the throw rolled a transaction back. Name and id are captured by value,
            // since this function's locals are gone once the throw has left it.
            throw RuleFailure(VorlanErrorCode::ExceededChangeNameAmount,
                              "The name has been changed already", [&state, confirmed, masterId] {
                                  state.db.Execute(
                                      "UPDATE players SET display_name = ? WHERE master_id = ?",
                                      {confirmed, masterId});
                              });
        }
        call.state.db.Execute("UPDATE players SET name_changes = name_changes + 1 WHERE "
                              "master_id = ?",
                              {call.caller.masterId});
    }
    entity.DisplayName = name;
    SaveReadOnlyEntity(call.state, call.caller, entity);
    return {};
}

/// An avatar is a web address, or nothing, which clears it.
FunctionReply UpdateAvatarURL(FunctionCall& call) {
    // Clearing the avatar takes an empty text; a missing or null member is refused.
    const Json& value = call.arguments["newAvatarURL"];
    if (!value.IsString())
        throw Fault(400, 1000, "InvalidParams", "newAvatarURL is required");
    const std::string& address = value.AsString();
    const std::string lower = Strings::ToLower(address);
    if (!address.empty() &&
        (address.size() > 2048 || !(lower.starts_with("http://") || lower.starts_with("https://"))))
        throw Fault(400, 1000, "InvalidParams", "An avatar is a web address");
    ClientServerShared::ReadOnlyEntityData entity = ReadOnlyEntityOf(call.state, call.caller);
    entity.AvatarURL = address.empty() ? std::nullopt : std::optional(address);
    SaveReadOnlyEntity(call.state, call.caller, entity);
    // The table must follow the record: a cleared avatar is an absent member there and NULL here.
    call.state.db.Execute(
        "UPDATE players SET avatar_url = ? WHERE master_id = ?",
        {address.empty() ? Value(nullptr) : Value(address), call.caller.masterId});
    return {};
}

/// A player deletes only its own account.
FunctionReply DeleteAccount(FunctionCall& call) {
    // The argument is only compared; the deletion itself works on the caller from the session.
    if (call.Argument("friendPlayFabId") != call.caller.masterId)
        throw Fault(403, 1089, "NotAuthorized", "A player deletes only its own account");
    Players::Delete(call.state, call.caller);
    return {};
}

} // namespace

std::vector<ServerFunctionEntry> AccountFunctions() {
    return {
        {"NewPlayerInitialize", &NewPlayerInitialize},
        {"UpdateDisplayName", &UpdateDisplayName},
        {"UpdateAvatarURL", &UpdateAvatarURL},
        {"DeleteAccount", &DeleteAccount},
    };
}

} // namespace Vorlan::Backend
