/*
 * Keeps typed settings in a map and copies each change to an SQLite table. The store's constructor
 * opens the file and reads the whole table, so getters look in the map and do not touch the disk.
 * Setters change the map first and then run a statement that was prepared at opening. When no
 * database could be opened the handle is null, and the same calls work on the map alone.
 */
#include "engine/platform/Preferences.h"

#include "engine/base/Log.h"

#include <ctime>
#include <filesystem>
#include <map>
#include <variant>

#include <sqlite3.h>

namespace fs = std::filesystem;

namespace Vorlan {
namespace {

using Value = std::variant<int, float, std::string>;

/// Whether an SQLite result code says the file is not a database we can read.
bool IsUnreadable(int code) {
    // Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267
    // & 0xff is 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

/// A name beside `path` that no file has yet, for a file that is moved aside.
std::string AsideName(const std::string& path) {
    const std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::gmtime(&now));
    std::string name = fmt::format("{}.unreadable-{}", path, stamp);
    std::error_code ignored;
    // The first file of a second gets no number, the next one gets -2, then -3. If the check
    // itself fails, exists() returns false and the loop ends.
    for (int copy = 2; fs::exists(name, ignored); ++copy)
        name = fmt::format("{}.unreadable-{}-{}", path, stamp, copy);
    return name;
}

} // namespace

/// The values in memory, and the SQLite file that holds them across runs. Memory is the truth
/// for this run, so a write that the disk refuses still holds until the app quits.
class Preferences::Store {
public:
    explicit Store(const std::string& path) : _path(path) {
        std::error_code ignored;
        if (fs::path(path).has_parent_path())
            fs::create_directories(fs::path(path).parent_path(), ignored);
        std::string why;
        if (Open(why))
            return;
        // The handle must be let go before the file is moved. Close() leaves _lastCode alone, so
        // the test below still sees why Open() failed.
        Close();
        if (!IsUnreadable(_lastCode)) {
            // Not the file's fault (permissions, a lock): leave it alone and run on memory.
            Log::Error("Preferences: cannot open {} ({}); settings hold for this run only", path,
                       why);
            return;
        }
        const std::string aside = AsideName(path);
        std::error_code error;
        fs::rename(path, aside, error);
        if (error) {
            Log::Error("Preferences: {} cannot be read ({}) nor moved aside ({}); settings hold "
                       "for this run only",
                       path, why, error.message());
            return;
        }
        // The journal belongs to the file that it was written for.
        for (const char* suffix : {"-wal", "-shm"})
            if (fs::exists(path + suffix, ignored))
                fs::rename(path + suffix, aside + suffix, ignored);
        Log::Error("Preferences: {} could not be read ({}); moved it to {} and started afresh",
                   path, why, aside);
        if (!Open(why)) {
            Close();
            Log::Error("Preferences: cannot make a new {} ({}); settings hold for this run only",
                       path, why);
        }
    }

    ~Store() { Close(); }

    const Value* Find(std::string_view key) const {
        const auto found = _values.find(key);
        return found == _values.end() ? nullptr : &found->second;
    }

    void Set(std::string_view key, Value value) {
        _values.insert_or_assign(std::string(key), value);
        if (!_db)
            return;
        sqlite3_reset(_insert);
        // The length is passed because a string_view need not end in a zero, and SQLITE_TRANSIENT
        // makes SQLite take its own copy of the bytes.
        sqlite3_bind_text(_insert, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
        // The C++ type picks the SQLite type here, and ReadAll() goes the other way. The value
        // column declares no type, so SQLite converts nothing: 2.0f is stored as a real and comes
        // back as a float. A numeric column would make it the integer 2, and GetFloat() would then
        // return its fallback.
        if (const int* number = std::get_if<int>(&value))
            sqlite3_bind_int(_insert, 2, *number);
        else if (const float* real = std::get_if<float>(&value))
            sqlite3_bind_double(_insert, 2, *real);
        else {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_text(_insert, 2, text.data(), int(text.size()), SQLITE_TRANSIENT);
        }
        Finish(_insert, "write", key);
    }

    void Delete(std::string_view key) {
        const auto found = _values.find(key);
        if (found != _values.end())
            _values.erase(found);
        if (!_db)
            return;
        sqlite3_reset(_delete);
        sqlite3_bind_text(_delete, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
        Finish(_delete, "delete", key);
    }

    void DeleteAll() {
        _values.clear();
        if (_db && !Execute("DELETE FROM preferences"))
            Log::Error("Preferences: cannot clear {}: {}", _path, sqlite3_errmsg(_db));
    }

private:
    bool Open(std::string& why) {
        // SQLite can hand out a handle even when opening fails, so the caller must Close() after a
        // false result.
        _lastCode = sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                    nullptr);
        if (_lastCode != SQLITE_OK) {
            why = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(_lastCode);
            return false;
        }
        sqlite3_extended_result_codes(_db, 1);
        // Waits up to two seconds for another connection's lock before giving up with SQLITE_BUSY.
        sqlite3_busy_timeout(_db, 2000);
        const bool ready =
            Execute("PRAGMA journal_mode=WAL") && Execute("PRAGMA synchronous=NORMAL") &&
            CheckIntegrity() &&
            Execute("CREATE TABLE IF NOT EXISTS preferences"
                    "(key TEXT PRIMARY KEY, value)") &&
            Prepare("INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)", _insert) &&
            Prepare("DELETE FROM preferences WHERE key = ?", _delete) && ReadAll();
        // quick_check reports damage as an ordinary row, so SQLite itself has no error message for
        // it.
        if (!ready)
            why = _lastCode == SQLITE_CORRUPT ? "it is damaged" : sqlite3_errmsg(_db);
        return ready;
    }

    void Close() {
        // Finalizing or closing null does nothing, so this also cleans up after an Open() that
        // stopped halfway. The pointers are cleared because the destructor calls this again, and
        // because Set(), Delete() and DeleteAll() take a null _db to mean memory only.
        sqlite3_finalize(_insert);
        sqlite3_finalize(_delete);
        sqlite3_close_v2(_db);
        _insert = _delete = nullptr;
        _db = nullptr;
    }

    bool Execute(const char* sql) {
        _lastCode = sqlite3_exec(_db, sql, nullptr, nullptr, nullptr);
        return _lastCode == SQLITE_OK;
    }

    bool Prepare(const char* sql, sqlite3_stmt*& statement) {
        _lastCode = sqlite3_prepare_v2(_db, sql, -1, &statement, nullptr);
        return _lastCode == SQLITE_OK;
    }

    /// A file whose header reads but whose pages are damaged would fail later, one key at a time.
    bool CheckIntegrity() {
        sqlite3_stmt* check = nullptr;
        if (!Prepare("PRAGMA quick_check", check))
            return false;
        _lastCode = sqlite3_step(check);
        const bool fine =
            _lastCode == SQLITE_ROW &&
            std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
        sqlite3_finalize(check);
        // The check ran but did not say "ok": this becomes SQLITE_CORRUPT, so that the constructor
        // moves the file aside. A real error such as SQLITE_BUSY keeps its code, and the file
        // stays where it is.
        if (!fine && (_lastCode == SQLITE_ROW || _lastCode == SQLITE_DONE))
            _lastCode = SQLITE_CORRUPT;
        return fine;
    }

    bool ReadAll() {
        sqlite3_stmt* select = nullptr;
        if (!Prepare("SELECT key, value FROM preferences", select))
            return false;
        while ((_lastCode = sqlite3_step(select)) == SQLITE_ROW) {
            const std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                                  sqlite3_column_bytes(select, 0));
            switch (sqlite3_column_type(select, 1)) {
            case SQLITE_INTEGER: _values[key] = int(sqlite3_column_int(select, 1)); break;
            case SQLITE_FLOAT: _values[key] = float(sqlite3_column_double(select, 1)); break;
            // A NULL has no type to restore, so the key stays missing and getters return their
            // fallback.
            case SQLITE_NULL: break;
            default:
                _values[key] =
                    std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)),
                                sqlite3_column_bytes(select, 1));
            }
        }
        sqlite3_finalize(select);
        // The loop also ends on an error; SQLITE_DONE is the code that says the rows ran out.
        if (_lastCode != SQLITE_DONE)
            return false;
        _lastCode = SQLITE_OK;
        return true;
    }

    /// One statement is one transaction, in the journal when this returns; only the journal's
    /// checkpoints wait for the disk. A full disk or a failing one leaves the old value there.
    void Finish(sqlite3_stmt* statement, const char* action, std::string_view key) {
        _lastCode = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        if (_lastCode != SQLITE_DONE)
            Log::Error("Preferences: cannot {} \"{}\" in {}: {}; it holds for this run only",
                       action, key, _path, sqlite3_errstr(_lastCode));
    }

    std::string _path;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _insert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    int _lastCode = SQLITE_OK;
    // std::less<> lets Find() and Delete() look up a string_view without building a string.
    std::map<std::string, Value, std::less<>> _values;
};

Preferences::Preferences(const std::string& path) : _store(std::make_unique<Store>(path)) {}

// Defined here because unique_ptr needs the complete Store to delete it, and the header just
// declares that class.
Preferences::~Preferences() = default;

bool Preferences::HasKey(std::string_view key) { return Get()._store->Find(key) != nullptr; }

int Preferences::GetInt(std::string_view key, int fallback) {
    const Value* value = Get()._store->Find(key);
    // get_if gives null for another type, so nothing is converted: after SetFloat("volume", 1) a
    // GetInt("volume", 5) returns 5.
    const int* number = value ? std::get_if<int>(value) : nullptr;
    return number ? *number : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const Value* value = Get()._store->Find(key);
    const float* number = value ? std::get_if<float>(value) : nullptr;
    return number ? *number : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Value* value = Get()._store->Find(key);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Get()._store->Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) { Get()._store->Set(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) {
    Get()._store->Set(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) { Get()._store->Delete(key); }

void Preferences::DeleteAll() { Get()._store->DeleteAll(); }

} // namespace Vorlan
