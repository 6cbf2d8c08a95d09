/*
 * Writes, reads and deletes entries in a file store set up inside a temporary directory, then
 * offers it names that it has to refuse. The store's folder is one level below the temporary one,
 * so a write that climbed out would show up there.
 */
#include "engine/platform/FileStore.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

namespace Vorlan {
namespace {

TEST(FileStore, KeepsBytesByName) {
    const Files::TemporaryDirectory folder;
    const FileStore store(folder.Path() + "/files");
    // The length is given because the text holds a zero byte: without it the string would end
    // after "binary", 6 bytes instead of 12.
    const std::string bytes("binary\0data\xff", 12);
    EXPECT_FALSE(store.Exists("questions"));
    EXPECT_FALSE(store.Read("questions"));
    ASSERT_TRUE(store.Write("questions", bytes));
    EXPECT_TRUE(store.Exists("questions"));
    EXPECT_EQ(store.Read("questions"), bytes);
    // A shorter value replaces the longer one whole, with no old bytes left behind it.
    ASSERT_TRUE(store.Write("questions", "v2"));
    EXPECT_EQ(store.Read("questions"), "v2");
    EXPECT_TRUE(store.Delete("questions"));
    EXPECT_FALSE(store.Delete("questions"));
    EXPECT_FALSE(store.Exists("questions"));
}

// Names arrive from the backend's title data, so none may reach outside the store's folder.
TEST(FileStore, RefusesNamesThatAreNotPlainFileNames) {
    for (const char* name : {"Questions", "cards-2.json", "a_b", "x"})
        EXPECT_TRUE(FileStore::IsValidName(name)) << name;
    const Files::TemporaryDirectory folder;
    const FileStore store(folder.Path() + "/files");
    for (const char* name : {"", "..", ".", "../escape", "a/b", "/etc/passwd", ".hidden", "a\\b",
                             "with space", "nul\n", "ü"}) {
        SCOPED_TRACE(name);
        // A new capture for each name, so each refusal has to log an error of its own.
        Log::Capture log;
        EXPECT_FALSE(FileStore::IsValidName(name));
        EXPECT_FALSE(store.Write(name, "x"));
        EXPECT_FALSE(store.Read(name));
        EXPECT_FALSE(store.Delete(name));
        EXPECT_FALSE(store.Exists(name));
        EXPECT_FALSE(log.Errors().empty());
    }
    // This is where "../escape" would land if it were joined to the store's path.
    EXPECT_FALSE(Files::Exists(folder.Path() + "/escape"));
    EXPECT_TRUE(Files::List(folder.Path()).empty());
    // The letter is allowed, so it is the length alone that rules this name out.
    EXPECT_FALSE(FileStore::IsValidName(std::string(129, 'a')));
}

} // namespace
} // namespace Vorlan
