/*
 * Checks that listed title data files are downloaded, stored and recorded, and that a failed or
 * refused download leaves the earlier state alone. Each test gets a backend serving from a
 * temporary directory, so it can publish a new file in mid-test. `Check` passes a list of names
 * and versions to the code under test and polls until the downloads settle; the tests then read
 * the file store and the records kept in the preferences.
 */
#include "game/online/TitleDataFiles.h"
#include "game/support/GameFixture.h"

#include "services/ServiceHub.h"
#include "services/playfab/PlayFabClient.h"

#include "engine/platform/Preferences.h"

#include <thread>

namespace Vorlan::Testing {
namespace {

using ClientServerShared::VorlanTitleData;

/// Content files from a backend of the test's own, with the files it lists.
class TitleDataFilesTest : public GameFixture {
protected:
    // Copies the backend's config out of the game's content, so that tests can add files without
    // changing the real directory. The copied files must exist, as each read is dereferenced
    // unchecked.
    TitleDataFilesTest() {
        const std::string game = Files::ContentDirectory();
        for (const char* path : {"/config/services.json", "/backend/titledata.json",
                                 "/backend/catalog.json", "/backend/remoteconfig.json"})
            Files::Write(served.Path() + path, *Files::Read(game + path));
        // Each file contains its own name, so "cake_1.json bytes" in the store proves which file
        // and version was fetched.
        for (const char* name : {"cake_1.json", "cupcake_1.json", "bakery-news_1.json"})
            Files::Write(served.Path() + "/backend/files/" + name, std::string(name) + " bytes");
        hub = std::make_unique<ServiceHub>(ServiceHub::Options{served.Path(), data.Path(), false});
        bool loggedIn = false;
        hub->PlayFab().Call("Client/LoginWithAndroidDeviceID", {{"AndroidDeviceId", "d"}},
                            {&owner, [&](const Json&) { loggedIn = true; }}, nullptr);
        EXPECT_TRUE(Settle([&] { return loggedIn; }));
    }

    // Polls this fixture's own hub and runs no engine frames. 3000 rounds of at least a
    // millisecond allow three seconds or more.
    template <class Done> bool Settle(Done done) {
        for (int i = 0; i < 3000 && !done(); ++i) {
            hub->Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    /// Checks against title data listing these files, and waits until nothing is in flight.
    void Check(TitleDataFiles& files, std::vector<std::array<const char*, 2>> listed) {
        VorlanTitleData titleData;
        // An entry {"cake", "1"} refers to the served file "cake_1.json".
        for (const auto& [name, version] : listed)
            titleData.GameData.VTDFiles.push_back({name, version, ".json"});
        bool checked = false;
        files.CheckForFileUpdates(titleData, {&owner, [&] { checked = true; }});
        // The callback alone is not enough: downloads may still be running when it comes, so both
        // conditions are awaited.
        EXPECT_TRUE(Settle([&] { return checked && !files.DownloadingNewFiles(); }));
    }

    // Declared before the hub, so it is destroyed after it and the served files last as long as
    // their backend.
    Files::TemporaryDirectory served;
    std::unique_ptr<ServiceHub> hub;
    FileStore store{data.Path() + "/files"};
    struct Owner : Tracked {
    } owner;
};

TEST_F(TitleDataFilesTest, NewFilesAreKeptUnderTheirNamesAndLoadedNextTime) {
    TitleDataFiles files(store);
    Check(files, {{"cake", "1"}, {"cupcake", "1"}});
    EXPECT_EQ(store.Read("cake"), "cake_1.json bytes");
    EXPECT_EQ(store.Read("cupcake"), "cupcake_1.json bytes");
    const FilesLocalStorage records =
        FilesLocalStorage::FromJson(Preferences::GetString(TitleDataFiles::cStoredFilesKey));
    EXPECT_EQ(records.Files.size(), 2u);

    // Loading "cake" does not push out "cupcake", whose name holds it.
    TitleDataFiles later(store);
    // A second object over the same store and preferences plays the part of the next start.
    Check(later, {{"cake", "1"}, {"cupcake", "1"}});
    EXPECT_TRUE(later.StoredFiles().contains("cake_1"));
    EXPECT_TRUE(later.StoredFiles().contains("cupcake_1"));
}

TEST_F(TitleDataFilesTest, AFileIsReplacedOnlyByACompleteDownload) {
    TitleDataFiles files(store);
    Check(files, {{"bakery-news", "1"}});
    ASSERT_EQ(store.Read("bakery-news"), "bakery-news_1.json bytes");

    // Version 2 is listed but the backend has no such file: the old one stays, unrecorded.
    Check(files, {{"bakery-news", "2"}});
    EXPECT_EQ(store.Read("bakery-news"), "bakery-news_1.json bytes");
    // The record must stay at version 1 along with the file. Recording 2 here would make the later
    // check take the old content for current.
    EXPECT_EQ(FilesLocalStorage::FromJson(Preferences::GetString(TitleDataFiles::cStoredFilesKey))
                  .Files.at(0)
                  .FileVersion,
              "1");

    // The same version is now published, and the same listing must fetch it in spite of the
    // earlier failure.
    Files::Write(served.Path() + "/backend/files/bakery-news_2.json", "second edition");
    Check(files, {{"bakery-news", "2"}});
    EXPECT_EQ(store.Read("bakery-news"), "second edition");
    const FilesLocalStorage records =
        FilesLocalStorage::FromJson(Preferences::GetString(TitleDataFiles::cStoredFilesKey));
    // The record is replaced, not added beside the old one.
    ASSERT_EQ(records.Files.size(), 1u);
    EXPECT_EQ(records.Files[0].FileVersion, "2");
}

TEST_F(TitleDataFilesTest, ANameThatCouldLeaveTheStoreIsNeverFetched) {
    TitleDataFiles files(store);
    // Path steps and an absolute path are refused, and so is a plain underscore, the character
    // that joins name and version in served file names.
    Check(files, {{"../../preferences", "1"}, {"/etc/passwd", "1"}, {"under_score", "1"}});
    EXPECT_TRUE(log.Contains("not a plain file name"));
    EXPECT_TRUE(Preferences::GetString(TitleDataFiles::cStoredFilesKey).empty());
    EXPECT_FALSE(Files::Exists(data.Path() + "/preferences"));
}

} // namespace
} // namespace Vorlan::Testing
