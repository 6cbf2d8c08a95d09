/*
 * Finds content files in a list of directories, loads them by kind and name, and keeps the
 * results. A name becomes a path, Locate picks the file, ReadFile passes its bytes on with errors
 * tied to the path, and Load caches the object under that path. The cache owns what Load returns,
 * so callers get plain pointers that must not outlive it. Colour names are looked up through the
 * current Assets and a palette read on demand.
 */
#include "engine/content/Assets.h"

#include "engine/base/Files.h"
#include "engine/base/Strings.h"

#include <fmt/core.h>

#include <map>
#include <set>
#include <unordered_map>

namespace Vorlan {
namespace {

/// Content names come from files and from the backend: keep them inside the content folders.
bool IsContentPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || Strings::Contains(path, "\\"))
        return false;
    // Split keeps empty pieces, so "a//b" and "a/" fail here along with "a/../b". Only a whole
    // ".." step counts; "a..b" passes.
    for (const std::string& step : Strings::Split(path, '/'))
        if (step.empty() || step == "..")
            return false;
    return true;
}

// Counts up from 1, so an Assets made after another is destroyed still gets a number of its own.
uint64_t nextSerial = 1;

std::string PathOf(const AssetKind& kind, std::string_view name) {
    return fmt::format("{}/{}{}", kind.folder, name, kind.extension);
}

} // namespace

struct Assets::Cache {
    // Keyed by path, with folder and extension, so kinds that differ in these can share a name.
    // Each shared_ptr<void> remembers how to delete the real type.
    std::unordered_map<std::string, std::shared_ptr<void>> assets;
    // Unset until the first lookup. std::less<> allows a search by string_view without building a
    // string.
    std::optional<std::map<std::string, Color, std::less<>>> palette;
};

Assets::Assets(std::vector<std::string> directories)
    : _directories(std::move(directories)), _cache(std::make_unique<Cache>()),
      _serial(nextSerial++) {
    if (_directories.empty())
        _directories.push_back(Files::ContentDirectory());
}

// Defined after Cache, because unique_ptr needs the complete type to delete it.
Assets::~Assets() = default;

std::vector<const AssetKind*>& Assets::Kinds() {
    // Created on the first call, so static objects elsewhere can use the list whatever their order
    // of construction.
    static std::vector<const AssetKind*> kinds;
    return kinds;
}

std::optional<std::string> Assets::Locate(std::string_view path) const {
    if (!IsContentPath(path))
        return std::nullopt;
    // The first directory with the file wins, so earlier ones override later ones.
    for (const std::string& directory : _directories) {
        std::string file = fmt::format("{}/{}", directory, path);
        if (Files::Exists(file))
            return file;
    }
    return std::nullopt;
}

void Assets::ReadFile(std::string_view path, const std::function<void(const std::string&)>& read) {
    const std::optional<std::string> file = Locate(path);
    const std::optional<std::string> bytes = file ? Files::Read(*file) : std::nullopt;
    // A refused path, a missing file and a failed read all end here with the same message.
    if (!bytes)
        throw ContentError(fmt::format("{}: no such file", path));
    try {
        read(*bytes);
    } catch (const ContentError&) {
        // Passed on unchanged: an error from a nested load already names the file it came from.
        throw;
    } catch (const std::runtime_error& error) {
        throw ContentError(fmt::format("{}: {}", path, error.what()));
    }
}

void* Assets::Load(const AssetKind& kind, std::string_view name) {
    const std::string path = PathOf(kind, name);
    if (const auto cached = _cache->assets.find(path); cached != _cache->assets.end())
        return cached->second.get();
    void* loaded = nullptr;
    ReadFile(path, [&](const std::string& bytes) {
        // The slot is in the cache while the asset reads its fields, so that assets may name each
        // other; one that fails is taken out again.
        std::shared_ptr<void>& slot = _cache->assets[path];
        try {
            kind.load(slot, AssetFile{std::string(name), bytes});
        } catch (...) {
            // Erased by key, and the next Load of this name reads the file again.
            _cache->assets.erase(path);
            throw;
        }
        loaded = slot.get();
    });
    return loaded;
}

bool Assets::Has(const AssetKind& kind, std::string_view name) const {
    // Looks for the file alone, so true does not promise that it will load.
    return Locate(PathOf(kind, name)).has_value();
}

std::vector<std::string> Assets::Names(const AssetKind& kind) const {
    // The set sorts the names and merges one found in several directories.
    std::set<std::string> names;
    const std::string_view extension = kind.extension;
    for (const std::string& directory : _directories)
        for (const std::string& file : Files::List(fmt::format("{}/{}", directory, kind.folder)))
            if (file.ends_with(extension))
                names.insert(file.substr(0, file.size() - extension.size()));
    return {names.begin(), names.end()};
}

ReadContext Assets::Context(SceneObject* object) {
    return {.strict = true, .object = object, .findColor = &PaletteColor};
}

void Assets::ThrowWrongType(const AssetKind& kind, std::string_view name,
                            const std::type_info& expected) {
    throw ContentError(fmt::format("{}: is no {}", PathOf(kind, name), TypeName(expected)));
}

std::optional<Color> Assets::PaletteColor(std::string_view name) {
    // With no current Assets every colour is simply unknown, and nothing is thrown.
    if (!Exists())
        return std::nullopt;
    // Read on first use, so that content which names no colour never needs the palette.
    std::optional<std::map<std::string, Color, std::less<>>>& palette = Get()._cache->palette;
    if (!palette) {
        // Filled apart and stored only when complete. After a bad entry the cached palette stays
        // unset, so the next lookup reads the file again instead of using half of it.
        std::map<std::string, Color, std::less<>> colors;
        for (const auto& [key, hex] :
             ReadSettings<std::map<std::string, std::string>>("engine/palette.json")) {
            const std::optional<Color> color = Color::FromHex(hex);
            if (!color)
                throw ContentError(fmt::format("engine/palette.json: {}: expected #rrggbb", key));
            colors.emplace(key, *color);
        }
        palette = std::move(colors);
    }
    const auto found = palette->find(name);
    return found == palette->end() ? std::nullopt : std::optional(found->second);
}

} // namespace Vorlan
