#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vorlan {

/// Files that the game downloads, kept by a plain name in one folder of the data directory.
/// Names come from outside the game, so each must be a plain file name: no folders, no "..",
/// no hidden files. A name that is not is refused with an error line and touches nothing.
class FileStore {
public:
    explicit FileStore(std::string folder) : _folder(std::move(folder)) {}
    /// The game's own store: "files" in the data directory.
    static FileStore Downloads();

    /// Letters, digits, "-", "_" and ".", not first, at most 128 of them.
    static bool IsValidName(std::string_view name);

    bool Exists(std::string_view name) const;
    /// The bytes as they were written, or none.
    std::optional<std::string> Read(std::string_view name) const;
    /// Replaces the file in one step; on failure logs why and keeps the old one.
    bool Write(std::string_view name, std::string_view bytes) const;
    /// Whether a file was there and is now gone.
    bool Delete(std::string_view name) const;

    const std::string& Folder() const { return _folder; }

private:
    /// The file's path, or none after logging why the name is refused.
    std::optional<std::string> PathOf(std::string_view name) const;

    std::string _folder;
};

} // namespace Vorlan
