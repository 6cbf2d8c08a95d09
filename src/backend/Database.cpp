/*
 * Runs SQL on one SQLite connection and copies the answers into plain rows. Every statement passes
 * through Query, which prepares it, binds the values, steps through all rows and finalizes it;
 * Execute and QueryOne are built on that. The mutex is recursive because InTransaction holds it
 * while the work inside runs Query on the same thread.
 */
#include "backend/Database.h"

#include <sqlite3.h>

namespace Vorlan::Backend {

bool Row::IsNull(size_t column) const {
    return std::holds_alternative<std::nullptr_t>(columns.at(column));
}

// A text is parsed, so "12" gives 12, and std::stoll throws when no number starts it. Null gives
// 0. A column out of range throws from `at`.
int64_t Row::Int(size_t column) const {
    const Value& value = columns.at(column);
    if (const int64_t* number = std::get_if<int64_t>(&value))
        return *number;
    if (const std::string* text = std::get_if<std::string>(&value))
        return std::stoll(*text);
    return 0;
}

std::string Row::Text(size_t column) const {
    const Value& value = columns.at(column);
    if (const std::string* text = std::get_if<std::string>(&value))
        return *text;
    if (const int64_t* number = std::get_if<int64_t>(&value))
        return std::to_string(*number);
    return {};
}

Database::Database(const std::string& path, Sync sync) {
    if (sqlite3_open(path.c_str(), &_db) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and null when it has no
        // memory for one. The message is copied before the close, since it belongs to the
        // connection.
        const std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        throw DatabaseError("The database " + path + " does not open: " + message);
    }
    // A statement that meets another connection's lock retries for up to five seconds before it
    // fails.
    sqlite3_busy_timeout(_db, 5000);
    Execute("PRAGMA journal_mode=WAL");
    Execute(sync == Sync::EveryCommit ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
    // SQLite keeps this setting per connection, so it is made at every opening.
    Execute("PRAGMA foreign_keys=ON");
}

Database::~Database() { sqlite3_close(_db); }

// The caller owns the statement and must finalize it.
sqlite3_stmt* Database::Prepare(std::string_view sql, const std::vector<Value>& values) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(_db, sql.data(), int(sql.size()), &statement, nullptr) != SQLITE_OK)
        throw DatabaseError(std::string(sqlite3_errmsg(_db)) + " in " + std::string(sql));
    for (size_t i = 0; i < values.size(); ++i) {
        // SQLite counts parameters from 1. A parameter with no value given stays NULL.
        const int index = int(i) + 1;
        if (const int64_t* number = std::get_if<int64_t>(&values[i]))
            sqlite3_bind_int64(statement, index, *number);
        else if (const std::string* text = std::get_if<std::string>(&values[i]))
            sqlite3_bind_text(statement, index, text->data(), int(text->size()), SQLITE_TRANSIENT);
        else
            sqlite3_bind_null(statement, index);
    }
    return statement;
}

std::vector<Row> Database::Query(std::string_view sql, const std::vector<Value>& values) {
    std::lock_guard lock(_mutex);
    sqlite3_stmt* statement = Prepare(sql, values);
    std::vector<Row> rows;
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            switch (sqlite3_column_type(statement, column)) {
            case SQLITE_NULL: row.columns.emplace_back(nullptr); break;
            case SQLITE_INTEGER:
                row.columns.emplace_back(int64_t(sqlite3_column_int64(statement, column)));
                break;
            // Real numbers and blobs arrive as text too, as Value has no kind for them.
            default:
                row.columns.emplace_back(std::string(
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                    size_t(sqlite3_column_bytes(statement, column))));
            }
        }
    }
    // Finalized before the throw, so that a failed statement is released as well. The lock is
    // still held, so the error message is this statement's own.
    sqlite3_finalize(statement);
    if (step != SQLITE_DONE)
        throw DatabaseError(std::string(sqlite3_errmsg(_db)) + " in " + std::string(sql));
    return rows;
}

void Database::Execute(std::string_view sql, const std::vector<Value>& values) {
    Query(sql, values);
}

std::optional<Row> Database::QueryOne(std::string_view sql, const std::vector<Value>& values) {
    // Every row is fetched before the first is kept, so a query that may match many does well to
    // say LIMIT 1.
    std::vector<Row> rows = Query(sql, values);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

// The count belongs to the connection and no lock is taken here; another thread's write can
// replace it unless the call is made within InTransaction.
int Database::Changes() const { return sqlite3_changes(_db); }

} // namespace Vorlan::Backend
