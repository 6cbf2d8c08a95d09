#pragma once

#include "shared/VorlanTitleData.h"

#include "engine/base/Callback.h"
#include "engine/platform/FileStore.h"

#include <map>
#include <string>
#include <vector>

namespace Vorlan {

/// One content file kept on the device, as recorded under "LocallyStoredFiles".
struct FileLocalStorage {
    void Describe(Fields& fields);
    std::string FileName, FileVersion, FileExtension;
};

struct FilesLocalStorage {
    void Describe(Fields& fields);
    std::string ToJson() const;
    /// Throws `JsonError`.
    static FilesLocalStorage FromJson(std::string_view json);

    std::vector<FileLocalStorage> Files;
};

/// Keeps the content files that title data lists: each version that is not on the device yet is
/// downloaded through the backend's download links and kept in the file store under its name,
/// one version a name. A name that could leave the store is refused, a file is replaced only by
/// a complete download, and a download is limited in size.
class TitleDataFiles : public Tracked {
public:
    static constexpr std::string_view cStoredFilesKey = "LocallyStoredFiles";
    static constexpr size_t cMaxFileBytes = 8 * 1024 * 1024;

    explicit TitleDataFiles(FileStore store) : _store(std::move(store)) {}

    /// Loads what is stored and downloads what is new; `onChecked` when the check may end,
    /// which can be before every download has finished.
    void CheckForFileUpdates(const ClientServerShared::VorlanTitleData& titleData,
                             Callback<> onChecked);
    /// The bytes of the first file in memory whose key holds the name, or none.
    const std::string* GetLocalFile(std::string_view fileName) const;

    const std::map<std::string, std::string>& StoredFiles() const { return _storedFiles; }
    bool DownloadingNewFiles() const { return _downloads > 0; }

private:
    void Download(const ClientServerShared::VTDFiles& file);
    void Store(const FileLocalStorage& file, const std::string& bytes);
    void LoadFilesFromStorage(const std::vector<std::string>& identifiers);
    void Complete();

    FileStore _store;
    FilesLocalStorage _fileStorage;
    std::map<std::string, std::string> _storedFiles;
    int _downloads = 0;
    Callback<> _onChecked;
};

} // namespace Vorlan
