/*
 * Brings the content files on the device in line with the list in title data. A check reads the
 * recorded list from the preferences, loads those files into memory, and starts a download for
 * each acceptable listed version that is not recorded. A download asks the backend for a link,
 * fetches the bytes, writes them to the store, updates the record and reloads memory. These paths
 * meet in one completion step, which hands out the caller's callback once per check.
 */
#include "game/online/TitleDataFiles.h"

#include "game/online/BackendCalls.h"

#include "services/ServiceHub.h"
#include "services/http/ConnectivityProbe.h"

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"

namespace Vorlan {
namespace {

// Name "cake" with version "3" gives "cake_3". The extension is left out, so a change of extension
// alone does not count as a new version.
std::string Identifier(const FileLocalStorage& file) {
    return file.FileName + "_" + file.FileVersion;
}

/// The name part of an identifier or content key: the text before the first "_".
std::string_view NamePart(std::string_view key) { return key.substr(0, key.find('_')); }

} // namespace

void FileLocalStorage::Describe(Fields& fields) {
    fields("FileName", FileName);
    fields("FileVersion", FileVersion);
    fields("FileExtension", FileExtension);
}

void FilesLocalStorage::Describe(Fields& fields) { fields("Files", Files); }

std::string FilesLocalStorage::ToJson() const { return Vorlan::ToJson(*this).DumpIndented(); }

FilesLocalStorage FilesLocalStorage::FromJson(std::string_view json) {
    return Vorlan::FromJson<FilesLocalStorage>(Json::Parse(json));
}

void TitleDataFiles::CheckForFileUpdates(const ClientServerShared::VorlanTitleData& titleData,
                                         Callback<> onChecked) {
    // Must be set before anything is loaded or requested, since both can end in `Complete`.
    _onChecked = std::move(onChecked);
    Log::Info("[TitleDataFiles] Checking for Vorlan file updates from playfab");
    const std::string stored = Preferences::GetString(cStoredFilesKey);
    Log::Info("[TitleDataFiles] Json to serialize is: {}", stored);
    if (!stored.empty()) {
        try {
            _fileStorage = FilesLocalStorage::FromJson(stored);
        } catch (const JsonError& error) {
            // The list in memory stays as it was, which on a first check is empty, so the listed
            // files are downloaded again instead of the check failing.
            Log::Error("[TitleDataFiles] The stored file list is not read: {}", error.what());
        }
    }
    std::vector<std::string> identifiers;
    for (const FileLocalStorage& file : _fileStorage.Files) {
        identifiers.push_back(Identifier(file));
        Log::Info("[TitleDataFiles] Currently stored files: {}", identifiers.back());
    }
    // Loading ends the check, so with files on record `onChecked` comes here, before the downloads
    // below are even requested.
    if (!identifiers.empty())
        LoadFilesFromStorage(identifiers);

    // True when something else completes the check: the load above or a download below. It keeps
    // the last lines from completing it as well.
    bool waiting = !identifiers.empty();
    for (const ClientServerShared::VTDFiles& listed : titleData.GameData.VTDFiles) {
        const FileLocalStorage file{listed.FileName.value_or(""), listed.FileVersion.value_or(""),
                                    listed.FileExtension.value_or("")};
        // The key the backend knows the file by: "cake", "3" and ".json" give "cake_3.json".
        const std::string key = Identifier(file) + file.FileExtension;
        Log::Info("[TitleDataFiles] Identified PlayFab file available to download: {}", key);
        // The name becomes a file of the store, and an identifier is split at its first "_".
        if (!FileStore::IsValidName(file.FileName) ||
            file.FileName.find('_') != std::string::npos) {
            Log::Error("[TitleDataFiles] Not downloading '{}': not a plain file name", key);
            continue;
        }
        // Compares name and version together. With "cake_2" on record, a listed "cake_2" is
        // skipped and "cake_3" is downloaded. Versions are not ordered, so a lower one that is
        // listed counts as new too.
        if (std::find(identifiers.begin(), identifiers.end(), Identifier(file)) !=
            identifiers.end()) {
            Log::Info("[TitleDataFiles] {} already exists, not downloading", key);
            continue;
        }
        if (identifiers.empty())
            Log::Info("[TitleDataFiles] No local files..attempting to download and file: {}", key);
        else
            Log::Info("[TitleDataFiles] Found new file, attempting to download: {}", key);
        waiting = true;
        Download(listed);
    }
    // Nothing on record and nothing to fetch, for example an empty list: no other path would call
    // back.
    if (!waiting)
        Complete();
}

void TitleDataFiles::Download(const ClientServerShared::VTDFiles& listed) {
    const FileLocalStorage file{listed.FileName.value_or(""), listed.FileVersion.value_or(""),
                                listed.FileExtension.value_or("")};
    const std::string key = Identifier(file) + file.FileExtension;
    // Each way a download can end takes this back exactly once: a refused link request, an empty
    // link, a failed fetch, or `Store`. A new exit must do the same, or `DownloadingNewFiles`
    // stays true.
    ++_downloads;
    BackendCalls::CallPlayFab(
        "Client/GetContentDownloadUrl", {{"Key", key}, {"ThruCDN", true}},
        "PlayfabRequest: GetContentDownloadUrlRequest",
        {this,
         [this, file, key](const Json& reply) {
             const std::string url = reply["URL"].IsString() ? reply["URL"].AsString() : "";
             Log::Info("[TitleDataFiles] Successfully generated download URL for file, "
                       "attempting to download: {}",
                       key);
             // The count drops before `Complete`, so a callback that asks `DownloadingNewFiles`
             // does not count this download.
             if (url.empty() || !ServiceHub::Exists()) {
                 --_downloads;
                 Log::Error("[TitleDataFiles] Returned empty download URL from playfab");
                 return Complete();
             }
             ServiceHub::Get().Fetcher().Fetch(
                 url, cMaxFileBytes,
                 {this, [this, file](const std::string& bytes) { Store(file, bytes); }},
                 {this, [this](const std::string& why) {
                      --_downloads;
                      Log::Error("[TitleDataFiles] Error getting file, it's possible this file "
                                 "name doesn't exist : {}",
                                 why);
                      Complete();
                  }});
         }},
        {this, [this](const PlayFab::Error&) {
             --_downloads;
             Complete();
         }});
}

/// Only a whole download gets here, and it replaces the old file in one step.
void TitleDataFiles::Store(const FileLocalStorage& file, const std::string& bytes) {
    --_downloads;
    const std::string key = Identifier(file) + file.FileExtension;
    // When the write fails, memory and the record keep the old version, so the next check finds
    // the new one missing and tries again.
    if (!_store.Write(file.FileName, bytes))
        return Complete();
    // This entry lasts until the reload below: "cake_3.json" and an older "cake_2" share the name
    // part "cake", so both are removed and "cake_3" takes their place.
    _storedFiles[key] = bytes;
    bool replaced = false;
    // One record a name: a new version overwrites the old one's version in place, and a name not
    // seen before is added.
    for (FileLocalStorage& record : _fileStorage.Files)
        if (record.FileName == file.FileName) {
            record.FileVersion = file.FileVersion;
            replaced = true;
        }
    if (!replaced)
        _fileStorage.Files.push_back(file);
    const std::string json = _fileStorage.ToJson();
    // Saved after the file itself. If the game stops in between, the list still names the old
    // version and the next check downloads the file again.
    Preferences::SetString(cStoredFilesKey, json);
    Log::Info("[TitleDataFiles] Saving file string as : {}", json);
    std::vector<std::string> identifiers;
    for (const FileLocalStorage& record : _fileStorage.Files)
        identifiers.push_back(Identifier(record));
    // Reloads all recorded files, not just the new one, and completes the check if it is still
    // open.
    LoadFilesFromStorage(identifiers);
    Log::Info("[TitleDataFiles] Successfully stored Vorlan Game Data file: {}", key);
}

void TitleDataFiles::LoadFilesFromStorage(const std::vector<std::string>& identifiers) {
    for (const std::string& identifier : identifiers) {
        const std::string name(NamePart(identifier));
        // A file that cannot be read is skipped, and what memory holds under its name stays.
        if (const std::optional<std::string> bytes = _store.Read(name)) {
            // Only the entries of this very name go: "cake" does not evict "cupcake".
            std::erase_if(_storedFiles,
                          [&](const auto& entry) { return NamePart(entry.first) == name; });
            _storedFiles[identifier] = *bytes;
            Log::Info("[TitleDataFiles] Found local file: {} and added to Stored Files",
                      identifier);
        }
    }
    Complete();
}

void TitleDataFiles::Complete() {
    // Moved out and cleared before the call, so later downloads of the same check find no callback
    // to repeat, and a callback that starts a new check can set its own without losing it here.
    const Callback<> onChecked = std::move(_onChecked);
    _onChecked = nullptr;
    onChecked();
}

// The pointer leads into the map. A later load removes and refills entries, so use or copy the
// bytes before then.
const std::string* TitleDataFiles::GetLocalFile(std::string_view fileName) const {
    if (_storedFiles.empty()) {
        Log::Info("[TitleDataFiles] No stored files exist or still downloading");
        return nullptr;
    }
    // Keys are tried in sorted order and the name may sit anywhere in them: with "cake_3" and
    // "cupcake_1" in memory, "cake" gives the bytes of "cake_3".
    for (const auto& [key, bytes] : _storedFiles)
        if (key.find(fileName) != std::string::npos) {
            Log::Info("[TitleDataFiles] Found local file entry of key: {}", key);
            return &bytes;
        }
    Log::Error("[TitleDataFiles] No file with that key was found! ");
    return nullptr;
}

} // namespace Vorlan
