/*
 * Keeps the players' records in the database: ids, sessions, objects, user data, currency,
 * inventory and one-time claims. A Caller pairs a player's master id with the title id, and the
 * functions take whichever one their table is keyed by. The code holds no state of its own;
 * everything goes through the database in the Backend::State that is passed in. Item details come
 * from the catalog when a record is read, so inventory rows store little more than the item's id
 * and class.
 */
#include "backend/Players.h"

#include "backend/Tokens.h"

#include "engine/base/Strings.h"

#include <map>

namespace Vorlan::Backend::Players {
namespace {

// The column name is pasted into the SQL, since a placeholder can stand only for a value. It must
// therefore be a literal from this code, never text from a request; the id itself is bound.
std::optional<Caller> Find(Backend::State& state, const char* column, const std::string& id) {
    const std::optional<Row> row = state.db.QueryOne(
        std::string("SELECT master_id, title_id FROM players WHERE ") + column + " = ?", {id});
    if (!row)
        return std::nullopt;
    return Caller{row->Text(0), row->Text(1)};
}

} // namespace

Caller Create(Backend::State& state) {
    // Upper-case hex ids, in the shape the service gives its ids.
    Caller player{Strings::ToUpper(Tokens::NewId(8)), Strings::ToUpper(Tokens::NewId(8))};
    // The new player has no display name, no identity and no session yet. LoginResult adds the
    // identity and StartSession the session and the first last_login.
    state.db.Execute("INSERT INTO players (master_id, title_id, display_name, created) "
                     "VALUES (?, ?, NULL, ?)",
                     {player.masterId, player.titleId, NowSeconds()});
    return player;
}

std::optional<Caller> ByMasterId(Backend::State& state, const std::string& masterId) {
    return Find(state, "master_id", masterId);
}

std::optional<Caller> ByTitleId(Backend::State& state, const std::string& titleId) {
    return Find(state, "title_id", titleId);
}

// The join needs both rows, so an identity whose player no longer exists counts as unknown.
std::optional<Caller> ByIdentity(Backend::State& state, const std::string& kind,
                                 const std::string& externalId) {
    const std::optional<Row> row =
        state.db.QueryOne("SELECT p.master_id, p.title_id FROM identities i JOIN players p "
                          "USING (master_id) WHERE i.kind = ? AND i.external_id = ?",
                          {kind, externalId});
    if (!row)
        return std::nullopt;
    return Caller{row->Text(0), row->Text(1)};
}

// Returns the token itself but stores only its hash, so the returned value is the one chance to
// hand it to the client. Earlier sessions of the player are left in place.
std::string StartSession(Backend::State& state, const Caller& player) {
    const std::string token = Tokens::NewToken();
    state.db.Execute("INSERT INTO sessions (hash, master_id, created) VALUES (?, ?, ?)",
                     {Tokens::Sha256Hex(token), player.masterId, NowSeconds()});
    state.db.Execute("UPDATE players SET last_login = ? WHERE master_id = ?",
                     {NowSeconds(), player.masterId});
    return token;
}

// An unknown player gives an empty text, so callers cannot tell that case from a missing name.
std::string DisplayName(Backend::State& state, const std::string& masterId) {
    const std::optional<Row> row =
        state.db.QueryOne("SELECT display_name FROM players WHERE master_id = ?", {masterId});
    return row ? row->Text(0) : std::string();
}

// Returns the stored JSON text unparsed, or nothing if there is no such object, which is how
// SetObjects tells a create from an update.
std::optional<std::string> Object(Backend::State& state, const std::string& entityId,
                                  const std::string& name) {
    const std::optional<Row> row = state.db.QueryOne(
        "SELECT json FROM objects WHERE entity_id = ? AND name = ?", {entityId, name});
    if (!row)
        return std::nullopt;
    return row->Text(0);
}

// Stores the text as it is, without checking that it is JSON. EntityProfile may parse it later, so
// callers must pass valid JSON.
void SetObject(Backend::State& state, const std::string& entityId, const std::string& name,
               const std::string& json) {
    state.db.Execute("INSERT OR REPLACE INTO objects (entity_id, name, json) VALUES (?, ?, ?)",
                     {entityId, name, json});
}

std::optional<std::string> UserData(Backend::State& state, const std::string& masterId,
                                    bool readOnly, const std::string& key) {
    const std::optional<Row> row = state.db.QueryOne(
        "SELECT value FROM user_data WHERE master_id = ? AND readonly = ? AND key = ?",
        {masterId, int64_t(readOnly), key});
    if (!row)
        return std::nullopt;
    return row->Text(0);
}

// The write also renews the updated time, which clients see as LastUpdated. The same key can exist
// once as read-only and once as writable data, as the flag is part of each lookup.
void SetUserData(Backend::State& state, const std::string& masterId, bool readOnly,
                 const std::string& key, const std::string& value) {
    state.db.Execute("INSERT OR REPLACE INTO user_data (master_id, readonly, key, value, updated) "
                     "VALUES (?, ?, ?, ?, ?)",
                     {masterId, int64_t(readOnly), key, value, NowSeconds()});
}

int HardCurrency(Backend::State& state, const std::string& masterId) {
    const std::optional<Row> row =
        state.db.QueryOne("SELECT hard_currency FROM players WHERE master_id = ?", {masterId});
    return row ? int(row->Int(0)) : 0;
}

// The amount may be negative to spend. The balance stops at zero: 30 with an amount of -50 becomes
// 0, and no error tells that it fell short, so a purchase has to check HardCurrency first.
void AddHardCurrency(Backend::State& state, const std::string& masterId, int amount) {
    state.db.Execute("UPDATE players SET hard_currency = MAX(0, hard_currency + ?) "
                     "WHERE master_id = ?",
                     {int64_t(amount), masterId});
}

namespace {

/// The uses that one grant of a consumable catalog item brings, such as a pinata's; none for an
/// item that is not used up.
std::optional<int> UsesOf(const Json* catalogItem) {
    if (!catalogItem)
        return std::nullopt;
    const Json& uses = (*catalogItem)["Consumable"]["UsageCount"];
    return uses.IsNumber() ? std::optional<int>(uses.AsInt()) : std::nullopt;
}

// Expects the columns in the order instance id, item id, class, purchase time. The query in
// InventoryItems and the row built by hand in GrantItem must both keep to it.
Json ItemRecord(Backend::State& state, const Row& row) {
    const std::string itemId = row.Text(1);
    const Json* catalogItem = state.content.FindCatalogItem(itemId);
    Json item = {{"ItemId", itemId},
                 {"ItemInstanceId", row.Text(0)},
                 {"ItemClass", row.Text(2)},
                 {"PurchaseDate", TimeText(row.Int(3))},
                 {"CatalogVersion", catalogItem ? (*catalogItem)["CatalogVersion"] : Json()},
                 {"DisplayName", catalogItem ? (*catalogItem)["DisplayName"] : Json()},
                 {"UnitPrice", 0}};
    // Only consumables get RemainingUses; InventoryItems takes its presence as the sign that an
    // item stacks.
    if (const std::optional<int> uses = UsesOf(catalogItem))
        item.Set("RemainingUses", *uses);
    return item;
}

} // namespace

// Adds one row and returns its record. An id that the catalog lacks is still granted, with an
// empty class and null catalog fields. For a consumable, RemainingUses covers this grant alone,
// not the player's total.
Json GrantItem(Backend::State& state, const std::string& masterId, const std::string& itemId) {
    const Json* catalogItem = state.content.FindCatalogItem(itemId);
    const std::string itemClass = catalogItem && (*catalogItem)["ItemClass"].IsString()
                                      ? (*catalogItem)["ItemClass"].AsString()
                                      : "";
    const std::string instanceId = Strings::ToUpper(Tokens::NewId(8));
    state.db.Execute("INSERT INTO inventory (instance_id, master_id, item_id, item_class, "
                     "purchased) VALUES (?, ?, ?, ?, ?)",
                     {instanceId, masterId, itemId, itemClass, NowSeconds()});
    return ItemRecord(state, Row{{instanceId, itemId, itemClass, NowSeconds()}});
}

Json InventoryItems(Backend::State& state, const std::string& masterId) {
    // Each grant is a row; the grants of one consumable stack into one record with their uses
    // added up, as the game holds one item per id.
    std::vector<Json> records;
    // Maps an item id to its position in records. A position stays right while the vector grows,
    // whereas a pointer to a record could be left dangling.
    std::map<std::string, size_t> stacks;
    for (const Row& row :
         state.db.Query("SELECT instance_id, item_id, item_class, purchased FROM inventory "
                        "WHERE master_id = ? ORDER BY purchased, instance_id",
                        {masterId})) {
        Json record = ItemRecord(state, row);
        if (!record.Has("RemainingUses")) {
            records.push_back(std::move(record));
            continue;
        }
        // The size is the position that the push below will fill. Two grants of 3 uses each become
        // one record with 6, which keeps the instance id and date of the first grant because the
        // rows come ordered by purchase.
        const auto [stack, isNew] = stacks.try_emplace(row.Text(1), records.size());
        if (isNew)
            records.push_back(std::move(record));
        else
            records[stack->second].Set("RemainingUses",
                                       records[stack->second]["RemainingUses"].AsInt() +
                                           record["RemainingUses"].AsInt());
    }
    Json items = Json::Array();
    for (Json& record : records)
        items.Append(std::move(record));
    return items;
}

// Returns true only for the first claim of a kind by a player. OR IGNORE skips a row that breaks a
// unique key, so a repeat changes 0 rows. Inserting and then counting leaves no gap between a
// check and a write.
bool Claim(Backend::State& state, const std::string& masterId, const std::string& kind) {
    state.db.Execute("INSERT OR IGNORE INTO claims (master_id, kind) VALUES (?, ?)",
                     {masterId, kind});
    return state.db.Changes() == 1;
}

void Delete(Backend::State& state, const Caller& player) {
    // Objects and group memberships are keyed by the title id, the player row by the master id, so
    // the Caller passed in must carry both.
    state.db.Execute("DELETE FROM objects WHERE entity_id = ?", {player.titleId});
    state.db.Execute("DELETE FROM group_members WHERE entity_id = ?", {player.titleId});
    state.db.Execute("DELETE FROM players WHERE master_id = ?", {player.masterId});
}

} // namespace Vorlan::Backend::Players
