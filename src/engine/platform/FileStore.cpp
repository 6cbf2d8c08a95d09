/*
 * Maps plain names to paths in one folder and passes the work to the file helpers. Read, Write and
 * Delete get their path from PathOf, so a refused name ends there, before any file is touched.
 */
#include "engine/platform/FileStore.h"

#include "engine/Engine.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdio>

namespace Vorlan {

FileStore FileStore::Downloads() { return FileStore(Engine::DataDirectory() + "/files"); }

bool FileStore::IsValidName(std::string_view name) {
    const auto plain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_' || c == '.';
    };
    // The empty test must come before name[0]. Barring a leading dot refuses "." and "..", while
    // "a..b" passes; slashes fail the character test. A name of 128 characters passes and one of
    // 129 does not.
    return !name.empty() && name.size() <= 128 && name[0] != '.' &&
           std::ranges::all_of(name, plain);
}

std::optional<std::string> FileStore::PathOf(std::string_view name) const {
    if (IsValidName(name))
        return _folder + "/" + std::string(name);
    Log::Error("FileStore: refused the file name \"{}\": only letters, digits, '-', '_' and '.'",
               name);
    return std::nullopt;
}

bool FileStore::Exists(std::string_view name) const {
    // Checked before PathOf, so that asking about a bad name just answers false without an error
    // line.
    const std::optional<std::string> path = IsValidName(name) ? PathOf(name) : std::nullopt;
    return path && Files::Exists(*path);
}

std::optional<std::string> FileStore::Read(std::string_view name) const {
    const std::optional<std::string> path = PathOf(name);
    return path ? Files::Read(*path) : std::nullopt;
}

bool FileStore::Write(std::string_view name, std::string_view bytes) const {
    const std::optional<std::string> path = PathOf(name);
    return path && Files::Write(*path, bytes);
}

bool FileStore::Delete(std::string_view name) const {
    const std::optional<std::string> path = PathOf(name);
    return path && Files::Exists(*path) && std::remove(path->c_str()) == 0;
}

} // namespace Vorlan
