#pragma once

#include "shared/VorlanTitleData.h"

#include "engine/base/Json.h"

#include <map>
#include <optional>
#include <string>

namespace Vorlan::Backend {

/// What the backend serves from its content folder: title data by key, the catalog, the remote
/// config entries and the downloadable files. Read once at start; a file that does not read is
/// logged and left empty.
struct BackendContent {
    static BackendContent Load(const std::string& directory);

    std::string directory;
    /// Title data by key, each value JSON text, as the service stores it.
    std::map<std::string, std::string> titleData;
    /// The title data that the server functions follow (key "development").
    ClientServerShared::VorlanTitleData rules;
    Json catalog = Json::Array();       ///< CatalogItem records.
    Json remoteConfig = Json::Object(); ///< Entries: name to text.

    const Json* FindCatalogItem(const std::string& itemId) const;
    /// The bytes of a content file by its key, when the key names a file in "files/".
    std::optional<std::string> ReadFile(const std::string& key) const;
    /// A file key names one file directly inside "files/": no folders, no dot in front.
    static bool IsFileKey(const std::string& key);
};

} // namespace Vorlan::Backend
