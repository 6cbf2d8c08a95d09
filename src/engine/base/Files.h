#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole-file operations. Paths are plain strings, which keeps `<filesystem>` out of headers.
namespace Vorlan::Files {

bool Exists(const std::string& path);
std::optional<std::string> Read(const std::string& path);
/// Replaces the file in one step, making its folders. On failure logs why and keeps the old file.
bool Write(const std::string& path, std::string_view bytes);
/// The files under `folder` at any depth, relative to it and sorted.
std::vector<std::string> List(const std::string& folder);

/// The `content` folder that the build links beside the executables' folder.
const std::string& ContentDirectory();

/// A new, empty folder that is removed with all it holds when this object goes.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

} // namespace Vorlan::Files
