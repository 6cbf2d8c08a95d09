/*
 * Serves title data, the catalog, the inventory, user data, events, and the profiles and objects
 * of players. Most handlers read the database or the loaded content and shape the rows into the
 * answer, while UnlockContainerItem and SetObjects change what a player has. Two ids are in play:
 * inventory and user data hang on the master id, objects on the title id, and EntityPlayer
 * resolves either into a Caller that carries both. The handlers run with a session, so
 * context.Player() is set.
 */
#include "backend/PlayFabCalls.h"
#include "backend/Players.h"

namespace Vorlan::Backend {
namespace {

// 204800 bytes for the JSON text of one object; exactly that size still passes.
constexpr size_t maxObjectBytes = 200 * 1024;

// Without a Keys array all title data is returned. An empty array is a filter that matches
// nothing, and keys that do not exist are left out without an error.
Json GetTitleData(PlayFabContext& context) {
    Json data = Json::Object();
    const Json& keys = context.request["Keys"];
    for (const auto& [key, value] : context.state.content.titleData) {
        bool wanted = !keys.IsArray();
        for (const Json& asked : keys.IsArray() ? keys.Items() : std::vector<Json>())
            wanted = wanted || (asked.IsString() && asked.AsString() == key);
        if (wanted)
            data.Set(key, value);
    }
    return {{"Data", std::move(data)}};
}

Json GetContentDownloadUrl(PlayFabContext& context) {
    const std::string& key = RequireText(context.request, "Key");
    // The key goes into the address as it stands, so it has to be checked before it is joined on.
    if (!BackendContent::IsFileKey(key))
        throw InvalidParams("A file key is a plain file name");
    return {{"URL", context.state.options.publicAddress + "/files/" + key}};
}

Json GetCatalogItems(PlayFabContext& context) {
    return {{"Catalog", context.state.content.catalog}};
}

Json GetUserInventory(PlayFabContext& context) {
    return {{"Inventory", Players::InventoryItems(context.state, context.Player().masterId)},
            {"VirtualCurrency",
             {{"HC", Players::HardCurrency(context.state, context.Player().masterId)}}},
            {"VirtualCurrencyRechargeTimes", Json::Object()}};
}

/// Opens a container that the player owns: it is used up, and what it holds is granted.
Json UnlockContainerItem(PlayFabContext& context) {
    Backend::State& state = context.state;
    const std::string& masterId = context.Player().masterId;
    const std::string& containerId = RequireText(context.request, "ContainerItemId");
    // One row is one container, so a player with several of a kind opens a single one per call.
    const std::optional<Row> owned = state.db.QueryOne(
        "SELECT instance_id FROM inventory WHERE master_id = ? AND item_id = ? LIMIT 1",
        {masterId, containerId});
    const Json* item = state.content.FindCatalogItem(containerId);
    // Not owning the item, an item missing from the catalog and an item that is no container all
    // give the same error.
    if (!owned || !item || !(*item)["Container"].IsObject())
        throw Fault(400, 1018, "ContainerNotOwned", "The player has no such container");
    const Json& container = (*item)["Container"];
    // Stays empty when the container needs no key, which is also how the end of the method knows
    // whether to name one.
    std::string keyInstance;
    if (container["KeyItemId"].IsString()) {
        const std::optional<Row> key = state.db.QueryOne(
            "SELECT instance_id FROM inventory WHERE master_id = ? AND item_id = ? LIMIT 1",
            {masterId, container["KeyItemId"].AsString()});
        // The last check that can refuse the call comes before the first delete, so a player
        // without the key loses neither item.
        if (!key)
            throw Fault(400, 1019, "KeyNotOwned", "The player has no key for it");
        keyInstance = key->Text(0);
        state.db.Execute("DELETE FROM inventory WHERE instance_id = ?", {keyInstance});
    }
    // The container goes before its contents are granted. The delete names the instance, not the
    // item id, so other containers of the same kind stay.
    state.db.Execute("DELETE FROM inventory WHERE instance_id = ?", {owned->Text(0)});

    Json granted = Json::Array();
    // ItemContents may be missing, which counts as empty. An id listed twice is granted twice,
    // each time as its own inventory row.
    for (const Json& content : container["ItemContents"].IsArray()
                                   ? container["ItemContents"].Items()
                                   : std::vector<Json>())
        if (content.IsString())
            granted.Append(Players::GrantItem(state, masterId, content.AsString()));
    // Lists all currencies of the container for the client, including those that are not credited
    // here. With HC 50 and another currency 200, the stored balance grows by 50 and the answer
    // shows both.
    Json currencies = Json::Object();
    if (container["VirtualCurrencyContents"].IsObject())
        for (const Json::Member& currency : container["VirtualCurrencyContents"].Members()) {
            // Soft currency lives in the player's own record, so only hard currency is kept.
            if (currency.key == "HC" && currency.value.IsNumber())
                Players::AddHardCurrency(state, masterId, currency.value.AsInt());
            currencies.Set(currency.key, currency.value);
        }
    Json result = {{"GrantedItems", std::move(granted)},
                   {"VirtualCurrency", std::move(currencies)},
                   {"UnlockedItemInstanceId", owned->Text(0)}};
    if (!keyInstance.empty())
        result.Set("UnlockedWithItemInstanceId", keyInstance);
    return result;
}

// Shared by the two user data calls, which differ only in the readonly column. A missing id means
// the caller, and naming another player is refused, not answered with an empty set.
Json UserDataOf(PlayFabContext& context, bool readOnly) {
    const std::string id = OptionalText(context.request, "PlayFabId", context.Player().masterId);
    if (id != context.Player().masterId)
        throw NotAuthorized("Only the player's own data can be read");
    Json data = Json::Object();
    for (const Row& row : context.state.db.Query(
             "SELECT key, value, updated FROM user_data WHERE master_id = ? AND readonly = ?",
             {id, int64_t(readOnly)}))
        data.Set(row.Text(0), {{"Value", row.Text(1)},
                               {"LastUpdated", TimeText(row.Int(2))},
                               {"Permission", "Private"}});
    return {{"Data", std::move(data)}, {"DataVersion", 0}};
}

Json GetUserData(PlayFabContext& context) { return UserDataOf(context, false); }
Json GetUserReadOnlyData(PlayFabContext& context) { return UserDataOf(context, true); }

Json WritePlayerEvent(PlayFabContext& context) {
    // Called only for its check: an event without a name is refused before anything is stored.
    RequireText(context.request, "EventName");
    // The request is read-only, hence the copy. Setting PlayFabId from the session replaces
    // whatever id the client sent, so an event cannot be filed under another player.
    Json event = context.request;
    event.Set("PlayFabId", context.Player().masterId);
    KeepEvent(context.state, "playfab", event.Dump());
    // The id is the row that KeepEvent has just inserted. Another insert on the same connection
    // between the two would make this return the wrong row.
    return {{"EventId",
             std::to_string(context.state.db.QueryOne("SELECT last_insert_rowid()")->Int(0))}};
}

// Checks the shape of the request and answers with an empty object; the values are not stored.
Json UpdatePlayerStatistics(PlayFabContext& context) {
    if (!context.request["Statistics"].IsArray())
        throw InvalidParams("Statistics is required");
    return Json::Object();
}

/// The player an entity key names, or none.
std::optional<Caller> EntityPlayer(Backend::State& state, const Json& entity) {
    // A malformed key or an unsupported type throws, while a well-formed key that matches no
    // player returns nothing. Callers depend on the difference: GetProfiles skips the latter but
    // fails on the former.
    if (!entity.IsObject() || !entity["Id"].IsString())
        throw InvalidParams("An entity needs an Id and a Type");
    // A missing type becomes an empty text, which matches neither kind and ends in the throw
    // below.
    const std::string type = entity["Type"].IsString() ? entity["Type"].AsString() : "";
    if (type == "title_player_account")
        return Players::ByTitleId(state, entity["Id"].AsString());
    if (type == "master_player_account")
        return Players::ByMasterId(state, entity["Id"].AsString());
    throw InvalidParams("Profiles are kept for players only");
}

Json EntityProfile(Backend::State& state, const Caller& player, bool asObject) {
    Json objects = Json::Object();
    for (const Row& row :
         state.db.Query("SELECT name, json FROM objects WHERE entity_id = ?", {player.titleId})) {
        Json object = {{"ObjectName", row.Text(0)}};
        // Objects are stored as JSON text. They go out either parsed, as part of the answer, or as
        // one escaped string that the client parses itself.
        if (asObject)
            object.Set("DataObject", Json::Parse(row.Text(1)));
        else
            object.Set("EscapedDataObject", row.Text(1));
        objects.Set(row.Text(0), std::move(object));
    }
    // An empty text stands for both no name and no player, and is sent as a JSON null.
    const std::string name = Players::DisplayName(state, player.masterId);
    return {{"Entity", {{"Id", player.titleId}, {"Type", "title_player_account"}}},
            {"DisplayName", name.empty() ? Json() : Json(name)},
            {"Lineage",
             {{"MasterPlayerAccountId", player.masterId},
              {"TitlePlayerAccountId", player.titleId},
              {"TitleId", "local"}}},
            {"Objects", std::move(objects)}};
}

bool AsObject(const Json& request) {
    return request["DataAsObject"].IsBool() && request["DataAsObject"].AsBool();
}

Json GetProfile(PlayFabContext& context) {
    const Json& entity = context.request["Entity"];
    // A request without an entity asks for the caller's own profile.
    const std::optional<Caller> player =
        entity.IsNull() ? context.caller : EntityPlayer(context.state, entity);
    if (!player)
        throw Fault(400, 1001, "AccountNotFound", "No such player");
    return {{"Profile", EntityProfile(context.state, *player, AsObject(context.request))}};
}

Json GetProfiles(PlayFabContext& context) {
    const Json& entities = context.request["Entities"];
    // The limit bounds the work of one call, as each entity costs several queries.
    if (!entities.IsArray() || entities.Items().empty() || entities.Items().size() > 25)
        throw InvalidParams("Entities holds 1 to 25 entities");
    Json profiles = Json::Array();
    // Unknown players are left out, so the list can be shorter than the request; a client should
    // match by entity id, not by position.
    for (const Json& entity : entities.Items())
        if (const std::optional<Caller> player = EntityPlayer(context.state, entity))
            profiles.Append(EntityProfile(context.state, *player, AsObject(context.request)));
    return {{"Profiles", std::move(profiles)}};
}

/// A player writes only the object that the game owns; "readonly" is for server functions.
Json SetObjects(PlayFabContext& context) {
    const Json& entity = context.request["Entity"];
    // Unlike in GetProfile, the entity is required here: leaving it out makes EntityPlayer throw.
    // Either type of key is accepted, as the check compares master ids.
    const std::optional<Caller> player = EntityPlayer(context.state, entity);
    if (!player || player->masterId != context.Player().masterId)
        throw NotAuthorized("A player writes only its own objects");
    const Json& objects = context.request["Objects"];
    if (!objects.IsArray() || objects.Items().empty())
        throw InvalidParams("Objects is required");
    Json results = Json::Array();
    // Objects are checked and written one at a time, so a refusal can come after earlier ones were
    // already written within the call's transaction.
    for (const Json& object : objects.Items()) {
        const std::string& name = RequireText(object, "ObjectName");
        if (name != "data")
            throw NotAuthorized("Only the object \"data\" may be written by the player");
        std::string result;
        if (object["DeleteObject"].IsBool() && object["DeleteObject"].AsBool()) {
            context.state.db.Execute("DELETE FROM objects WHERE entity_id = ? AND name = ?",
                                     {player->titleId, name});
            result = "Deleted";
        } else {
            // An escaped object is parsed and dumped again, so only valid JSON is stored and
            // EntityProfile can parse it later. Bad text raises a JsonError, which HandlePlayFab
            // answers as invalid parameters. If both forms are sent, the escaped one wins.
            const std::string json =
                object["EscapedDataObject"].IsString()
                    ? Json::Parse(object["EscapedDataObject"].AsString()).Dump()
                    : object["DataObject"].Dump();
            if (json.size() > maxObjectBytes)
                throw InvalidParams("The object is too large");
            // Must be asked before SetObject writes the row; afterwards the object would exist in
            // either case and the result would read "Updated" even for a new one.
            result = Players::Object(context.state, player->titleId, name) ? "Updated" : "Created";
            Players::SetObject(context.state, player->titleId, name, json);
        }
        results.Append({{"ObjectName", name}, {"SetResult", result}});
    }
    return {{"ProfileVersion", 1}, {"SetResults", std::move(results)}};
}

} // namespace

// No entry sets needsSession, so the default of true holds for all of them.
std::vector<PlayFabCall> DataCalls() {
    return {
        {"Client/GetTitleData", &GetTitleData},
        {"Client/GetContentDownloadUrl", &GetContentDownloadUrl},
        {"Client/GetCatalogItems", &GetCatalogItems},
        {"Client/GetUserInventory", &GetUserInventory},
        {"Client/UnlockContainerItem", &UnlockContainerItem},
        {"Client/GetUserData", &GetUserData},
        {"Client/GetUserReadOnlyData", &GetUserReadOnlyData},
        {"Client/WritePlayerEvent", &WritePlayerEvent},
        {"Client/UpdatePlayerStatistics", &UpdatePlayerStatistics},
        {"Profile/GetProfile", &GetProfile},
        {"Profile/GetProfiles", &GetProfiles},
        {"Object/SetObjects", &SetObjects},
    };
}

} // namespace Vorlan::Backend
