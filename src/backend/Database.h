#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Vorlan::Backend {

/// A statement that failed, or a database that does not open.
struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Value = std::variant<std::nullptr_t, int64_t, std::string>;

/// One row of a query's answer, by column.
struct Row {
    std::vector<Value> columns;

    bool IsNull(size_t column) const;
    int64_t Int(size_t column) const;
    /// Empty for null.
    std::string Text(size_t column) const;
};

/// The backend's store: one SQLite file in WAL mode, so that an answered write survives a crash.
/// Values are always bound, never written into the statement's text.
class Database {
public:
    enum class Sync {
        /// Every commit waits for the disk: the write survives the machine's crash too.
        EveryCommit,
        /// Only checkpoints wait for the disk: a write survives its process's death at once, and
        /// a crash of the machine may take back the last few, each whole.
        Checkpoints,
    };

    explicit Database(const std::string& path, Sync sync = Sync::EveryCommit);
    Database(const Database&) = delete;
    ~Database();

    void Execute(std::string_view sql, const std::vector<Value>& values = {});
    std::vector<Row> Query(std::string_view sql, const std::vector<Value>& values = {});
    std::optional<Row> QueryOne(std::string_view sql, const std::vector<Value>& values = {});
    /// The number of rows that the last statement changed.
    int Changes() const;

    /// Runs `work` in one transaction that is committed when it returns and rolled back when it
    /// throws. Only one runs at a time.
    template <class Work> auto InTransaction(Work work) {
        std::lock_guard lock(_mutex);
        Execute("BEGIN IMMEDIATE");
        try {
            if constexpr (std::is_void_v<decltype(work())>) {
                work();
                Execute("COMMIT");
            } else {
                auto result = work();
                Execute("COMMIT");
                return result;
            }
        } catch (...) {
            Execute("ROLLBACK");
            throw;
        }
    }

private:
    sqlite3_stmt* Prepare(std::string_view sql, const std::vector<Value>& values);

    sqlite3* _db = nullptr;
    std::recursive_mutex _mutex;
};

} // namespace Vorlan::Backend
