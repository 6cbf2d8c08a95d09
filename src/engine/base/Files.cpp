/*
 * Reads, replaces and lists whole files, and finds the content folder. Most filesystem errors end
 * in an empty or false result instead of an exception, while a temporary folder that cannot be
 * made throws.
 */
#include "engine/base/Files.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace Vorlan::Files {
namespace {

// `fwrite` returns 0 for an empty block, so empty content skips it. `fclose` stands first in its
// condition so that the file is closed even after a failed write.
bool WriteToDisk(const std::string& path, std::string_view bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}

} // namespace

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::optional<std::string> Read(const std::string& path) {
    std::error_code ignored;
    const std::ifstream file(path, std::ios::binary);
    // Opening a folder as a stream can succeed on Linux, hence the second check. An empty file
    // gives an empty string, not `nullopt`.
    if (!file || !fs::is_regular_file(path, ignored))
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool Write(const std::string& path, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    // The partial file sits in the same folder because `rename` replaces a file in one step only
    // within one filesystem.
    const std::string partial = path + ".partial";
    if (WriteToDisk(partial, bytes) && std::rename(partial.c_str(), path.c_str()) == 0)
        return true;
    // Logged before the removal, which may change `errno`.
    Log::Error("Cannot write {}: {}", path, std::strerror(errno));
    fs::remove(partial, ignored);
    return false;
}

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, ignored))
        if (entry.is_regular_file(ignored))
            files.push_back(entry.path().lexically_relative(folder));
    std::ranges::sort(files);
    return files;
}

const std::string& ContentDirectory() {
    // Worked out once: /a/bin/game gives /a/content.
    static const std::string directory =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
    return directory;
}

TemporaryDirectory::TemporaryDirectory() : _path(fs::temp_directory_path() / "vorlan-XXXXXX") {
    // `mkdtemp` overwrites the X's in `_path` with the name it chose.
    if (!mkdtemp(_path.data()))
        throw std::runtime_error("Cannot make a temporary folder");
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

} // namespace Vorlan::Files
