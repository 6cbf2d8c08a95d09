#include "backend/Schema.h"

#include "backend/Database.h"

namespace Vorlan::Backend {

void CreateSchema(Database& db) {
    db.InTransaction([&] {
        for (const char* statement : {
                 // One row an account. The title id is the player's entity in this game.
                 "CREATE TABLE IF NOT EXISTS players (master_id TEXT PRIMARY KEY, "
                 "title_id TEXT UNIQUE NOT NULL, display_name TEXT, avatar_url TEXT, "
                 "created INTEGER NOT NULL, last_login INTEGER, name_changes INTEGER DEFAULT 0,"
                 " hard_currency INTEGER DEFAULT 0)",
                 // Device ids and linked sign-ins: each belongs to one account at most.
                 "CREATE TABLE IF NOT EXISTS identities (kind TEXT, external_id TEXT, "
                 "name TEXT, master_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE, "
                 "PRIMARY KEY (kind, external_id))",
                 // Only hashes of the tokens handed out.
                 "CREATE TABLE IF NOT EXISTS sessions (hash TEXT PRIMARY KEY, "
                 "master_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE, "
                 "created INTEGER NOT NULL)",
                 "CREATE TABLE IF NOT EXISTS objects (entity_id TEXT, name TEXT, json TEXT, "
                 "PRIMARY KEY (entity_id, name))",
                 "CREATE TABLE IF NOT EXISTS user_data (master_id TEXT REFERENCES players ON "
                 "DELETE CASCADE, readonly INTEGER, key TEXT, value TEXT, updated INTEGER, "
                 "PRIMARY KEY (master_id, readonly, key))",
                 "CREATE TABLE IF NOT EXISTS inventory (instance_id TEXT PRIMARY KEY, "
                 "master_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE, "
                 "item_id TEXT NOT NULL, item_class TEXT, purchased INTEGER)",
                 // Both sides of each friendship, with the owner's tags as a JSON array.
                 "CREATE TABLE IF NOT EXISTS friends (master_id TEXT REFERENCES players ON "
                 "DELETE CASCADE, friend_id TEXT REFERENCES players ON DELETE CASCADE, "
                 "tags TEXT, PRIMARY KEY (master_id, friend_id))",
                 "CREATE TABLE IF NOT EXISTS groups (id TEXT PRIMARY KEY, name TEXT UNIQUE, "
                 "description TEXT, badge TEXT, continent TEXT, country TEXT, language TEXT, "
                 "created INTEGER)",
                 "CREATE TABLE IF NOT EXISTS group_members (group_id TEXT REFERENCES groups ON "
                 "DELETE CASCADE, entity_id TEXT, role TEXT, PRIMARY KEY (group_id, entity_id))",
                 "CREATE TABLE IF NOT EXISTS reports (reporter TEXT, reportee TEXT, "
                 "comment TEXT, created INTEGER)",
                 // One-off rewards and other things that may be claimed once.
                 "CREATE TABLE IF NOT EXISTS claims (master_id TEXT REFERENCES players ON "
                 "DELETE CASCADE, kind TEXT, PRIMARY KEY (master_id, kind))",
                 "CREATE TABLE IF NOT EXISTS messages (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                 "channel TEXT NOT NULL, timetoken INTEGER NOT NULL, uuid TEXT, "
                 "type INTEGER, message TEXT, meta TEXT, stored INTEGER DEFAULT 1)",
                 "CREATE INDEX IF NOT EXISTS messages_by_channel ON messages (channel, id)",
                 // Analytics that reached the sinks, kept to a bounded number.
                 "CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                 "sink TEXT, body TEXT, created INTEGER)",
                 // Cognito identities and the short-lived keys handed to them.
                 "CREATE TABLE IF NOT EXISTS aws_keys (access_key TEXT PRIMARY KEY, "
                 "token_hash TEXT, identity_id TEXT, expires INTEGER)",
                 // Stand-in sign-in: a token for an account name that a sign-in dialog took.
                 "CREATE TABLE IF NOT EXISTS standin_tokens (hash TEXT PRIMARY KEY, "
                 "provider TEXT, account TEXT, created INTEGER)",
             })
            db.Execute(statement);
    });
}

} // namespace Vorlan::Backend
