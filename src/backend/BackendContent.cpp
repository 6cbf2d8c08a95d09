/*
 * Loads the content folder into memory and answers lookups in it. A file that is missing,
 * malformed or of the wrong JSON kind leaves its member at the default, so the backend starts with
 * less content instead of stopping. The downloadable files are the exception: ReadFile goes to the
 * disk at each call.
 */
#include "backend/BackendContent.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace Vorlan::Backend {
namespace {

std::optional<Json> ReadJsonFile(const std::string& path) {
    const std::optional<std::string> text = Files::Read(path);
    if (!text) {
        Log::Error("[Backend] {} is missing", path);
        return std::nullopt;
    }
    try {
        return Json::Parse(*text);
    } catch (const JsonError& error) {
        Log::Error("[Backend] {} is not read: {}", path, error.what());
        return std::nullopt;
    }
}

} // namespace

// Letters, digits, dot, dash and underscore are all that pass. With no slash allowed and no dot in
// front, neither "../x" nor "a/b" is a key, while "a.json" is.
bool BackendContent::IsFileKey(const std::string& key) {
    if (key.empty() || key.size() > 128 || key.front() == '.')
        return false;
    for (const char c : key)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_')
            return false;
    return true;
}

BackendContent BackendContent::Load(const std::string& directory) {
    BackendContent content;
    content.directory = directory;
    if (const std::optional<Json> titleData = ReadJsonFile(directory + "/titledata.json");
        titleData && titleData->IsObject()) {
        // A text is kept without its quotes and any other value as its JSON: "x" becomes x, and
        // {"c":1} stays {"c":1}.
        for (const Json::Member& member : titleData->Members())
            content.titleData[member.key] =
                member.value.IsString() ? member.value.AsString() : member.value.Dump();
    }
    if (const auto rules = content.titleData.find("development");
        rules != content.titleData.end()) {
        // If this fails, the rules stay at their defaults while the raw text is still served from
        // titleData.
        try {
            content.rules = ClientServerShared::VorlanTitleData::CreateFromJson(rules->second);
        } catch (const JsonError& error) {
            Log::Error("[Backend] The title data is not read: {}", error.what());
        }
    }
    if (std::optional<Json> catalog = ReadJsonFile(directory + "/catalog.json");
        catalog && catalog->IsArray())
        content.catalog = std::move(*catalog);
    if (std::optional<Json> config = ReadJsonFile(directory + "/remoteconfig.json");
        config && config->IsObject())
        content.remoteConfig = std::move(*config);
    return content;
}

// The first match wins. The pointer leads into the catalog, so it holds only while the catalog is
// left unchanged.
const Json* BackendContent::FindCatalogItem(const std::string& itemId) const {
    for (const Json& item : catalog.Items())
        if (item["ItemId"].IsString() && item["ItemId"].AsString() == itemId)
            return &item;
    return nullptr;
}

std::optional<std::string> BackendContent::ReadFile(const std::string& key) const {
    if (!IsFileKey(key))
        return std::nullopt;
    return Files::Read(directory + "/files/" + key);
}

} // namespace Vorlan::Backend
