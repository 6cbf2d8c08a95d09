/*
 * Checks that preferences survive closing, damage, sudden death and a full disk, using real files
 * in a temporary folder. A Preferences object opens the store at a path, and the static getters
 * and setters then work on it, so a test ends one object's scope before it opens the next on the
 * same path. What the second object reads is therefore what reached the disk. Two tests fork,
 * because a killed writer or a lowered file size limit must not touch the test process itself.
 */
#include "engine/platform/Preferences.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Vorlan {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public testing::Test {
protected:
    std::string Path() const { return _folder.Path() + "/preferences.db"; }

    /// Files beside the preferences whose names begin with it, other than its own journal.
    std::vector<std::string> AsideFiles() const {
        std::vector<std::string> found;
        // SQLite keeps a write-ahead log and its index beside a database under the endings -wal
        // and -shm. Without the two checks, one file moved aside could be counted up to three
        // times.
        for (const std::string& name : Files::List(_folder.Path()))
            if (name.find(".unreadable-") != std::string::npos && !name.ends_with("-wal") &&
                !name.ends_with("-shm"))
                found.push_back(_folder.Path() + "/" + name);
        return found;
    }

    /// Runs `body` in a child process and returns its wait status.
    template <class Body> static int InChild(Body body) {
        // The child leaves through _exit, so the copies it inherited of the fixture and of the
        // test framework are never torn down there. What the body returns becomes the exit status,
        // which carries only its low eight bits.
        const pid_t child = fork();
        if (child == 0) {
            Log::SetEcho(Log::Echo::Nothing);
            _exit(body());
        }
        int status = 0;
        waitpid(child, &status, 0);
        // This is the raw wait status, to be taken apart with WIFEXITED and its kin, so that a
        // caller can tell a crash from a failed check.
        return status;
    }

    Files::TemporaryDirectory _folder;
};

TEST_F(PreferencesTest, ValuesOutliveTheStoreWithTheirTypes) {
    {
        Preferences preferences(Path());
        Preferences::SetInt("level", 3);
        Preferences::SetFloat("volume", 0.25f);
        // Letters outside ASCII, both kinds of quote and a piece of SQL must come back byte for
        // byte, which they would not if the value were pasted into a statement.
        Preferences::SetString("name", "Böcker \"the\" baker's; DROP TABLE preferences");
        Preferences::SetString("empty", "");
        Preferences::SetInt("gone", 1);
        Preferences::DeleteKey("gone");
        // The second write changes the key's type from number to text, and must replace the old
        // entry rather than stand beside it.
        Preferences::SetInt("replaced", 1);
        Preferences::SetString("replaced", "now text");
    }
    Preferences preferences(Path());
    EXPECT_EQ(Preferences::GetInt("level"), 3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.25f);
    EXPECT_EQ(Preferences::GetString("name"), "Böcker \"the\" baker's; DROP TABLE preferences");
    EXPECT_TRUE(Preferences::HasKey("empty"));
    EXPECT_EQ(Preferences::GetString("empty", "fallback"), "");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_EQ(Preferences::GetString("replaced"), "now text");

    // A value of another type reads as the fallback, as does a missing key.
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
    // Numbers are not converted either: the stored integer 3 asked for as a float gives -1, not 3.
    EXPECT_EQ(Preferences::GetFloat("level", -1), -1);
    EXPECT_EQ(Preferences::GetString("level", "none"), "none");
    EXPECT_EQ(Preferences::GetInt("missing", 7), 7);

    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("level"));
}

TEST_F(PreferencesTest, DeleteAllReachesTheDisk) {
    {
        Preferences preferences(Path());
        Preferences::SetInt("a", 1);
        Preferences::DeleteAll();
        // A write after the clearing must survive it, so the reopened store has to show both the
        // deletion and this later value, in that order.
        Preferences::SetInt("b", 2);
    }
    Preferences preferences(Path());
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_EQ(Preferences::GetInt("b"), 2);
}

TEST_F(PreferencesTest, AnUnreadableFileIsMovedAsideAndNeverOverwritten) {
    const std::string garbage(5000, 'x');
    // Garbage, and a database whose pages were damaged after it was written.
    for (bool damagedDatabase : {false, true}) {
        SCOPED_TRACE(damagedDatabase ? "damaged database" : "garbage");
        // The second round starts from an empty folder; otherwise it would open the store that the
        // first round left behind.
        for (const std::string& file : Files::List(_folder.Path()))
            fs::remove(_folder.Path() + "/" + file);
        std::string original = garbage;
        if (damagedDatabase) {
            {
                Preferences preferences(Path());
                for (int i = 0; i < 200; ++i)
                    Preferences::SetString(fmt::format("key{}", i), std::string(100, 'v'));
            }
            original = *Files::Read(Path());
            // Damage starts at byte 4096, so the file must reach well beyond that. The 200 values
            // of 100 bytes alone come to 20,000.
            ASSERT_GT(original.size(), 8192u);
            // Scribble over the pages after the header, leaving the header readable.
            for (size_t i = 4096; i < original.size(); i += 7)
                original[i] = char(i * 31);
        }
        ASSERT_TRUE(Files::Write(Path(), original));

        // Capturing begins before the store opens, so the message is caught whether opening or
        // first use finds the damage.
        Log::Capture log;
        {
            Preferences preferences(Path());
            // In the damaged round this key had been written, so its absence shows that the store
            // starts empty instead of serving part of a broken file.
            EXPECT_FALSE(Preferences::HasKey("key1"));
            Preferences::SetInt("fresh", 1);
        }
        const std::vector<std::string> aside = AsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(Files::Read(aside[0]), original);
        ASSERT_EQ(log.Errors().size(), 1u) << Strings::Join(log.Errors(), "\n");
        // The message has to name the new path, or nobody could find the old data again.
        EXPECT_TRUE(Strings::Contains(log.Errors()[0], aside[0])) << log.Errors()[0];

        Preferences preferences(Path());
        EXPECT_EQ(Preferences::GetInt("fresh"), 1);
        fs::remove(aside[0]);
    }
}

TEST_F(PreferencesTest, AFolderThatCannotHoldTheFileLeavesValuesForThisRun) {
    Log::Capture log;
    const std::string path = _folder.Path() + "/blocked/preferences.db";
    // A plain file in the folder's place makes every attempt to open something below it fail, even
    // for root, whom permission bits would not stop.
    ASSERT_TRUE(Files::Write(_folder.Path() + "/blocked", "a file where a folder should be"));
    Preferences preferences(path);
    Preferences::SetInt("kept", 4);
    EXPECT_EQ(Preferences::GetInt("kept"), 4);
    EXPECT_FALSE(log.Errors().empty());
}

// Each key must hold its old or its new value whenever the process dies, and a write that has
// returned must be there.
TEST_F(PreferencesTest, KillingTheWriterLeavesEveryKeyOldOrNew) {
    // The fixed seed repeats the same delays in every run, though where in a write the kill lands
    // still varies.
    std::mt19937 random(1234);
    int written = 0;
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        // The child sends a number through this pipe once both of its writes for that number have
        // returned. Bytes in a pipe outlive their writer, so the parent can read them after the
        // kill.
        int acknowledgements[2];
        ASSERT_EQ(pipe(acknowledgements), 0);
        int start = 0;
        std::string startText;
        {
            // The store is closed again before the fork, since an SQLite connection must not be
            // carried into a child process.
            Preferences preferences(Path());
            start = Preferences::GetInt("counter");
            startText = Preferences::GetString("text");
        }
        const pid_t child = fork();
        if (child == 0) {
            close(acknowledgements[0]);
            Preferences preferences(Path());
            // The loop has no end of its own: the child stops when it is killed, or with status 2
            // if the pipe fails.
            for (int i = start + 1;; ++i) {
                Preferences::SetInt("counter", i);
                // A text whose length changes, so that pages split and shrink.
                Preferences::SetString("text", fmt::format("{}:{}", i, std::string(i % 500, 'z')));
                if (write(acknowledgements[1], &i, sizeof i) != sizeof i)
                    _exit(2);
            }
        }
        // The parent must give up its own writing end, or the reading loop below would never see
        // the end of the pipe and would wait forever.
        close(acknowledgements[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 30000));
        // SIGKILL cannot be caught, so no destructor or flush gets to run in the child.
        kill(child, SIGKILL);
        int status = 0;
        // Waiting until the child is gone also makes sure that its file locks are released before
        // the store is opened again.
        waitpid(child, &status, 0);
        int acknowledged = start, value = 0;
        while (read(acknowledgements[0], &value, sizeof value) == sizeof value)
            acknowledged = value;
        close(acknowledgements[0]);

        Log::Capture log;
        Preferences preferences(Path());
        EXPECT_TRUE(log.Errors().empty());
        const int counter = Preferences::GetInt("counter");
        written = counter;
        EXPECT_GE(counter, acknowledged);
        // If the last number received is 12, the child may have died before storing 13 or after
        // storing it but before reporting it, so 12 and 13 are both right.
        EXPECT_LE(counter, acknowledged + 1);
        if (counter > 0) {
            const std::string text = Preferences::GetString("text");
            const int textCounter = *Strings::ParseInt(Strings::Split(text, ':')[0]);
            // The text was written after the counter: it is the last acknowledged one or the one
            // after it, or, when nothing was acknowledged in this round, what the round began with.
            if (acknowledged > start)
                EXPECT_TRUE(textCounter == acknowledged || textCounter == acknowledged + 1) << text;
            else
                EXPECT_TRUE(text == startText || textCounter == start + 1) << text;
            // The text must agree with its own number: 503 calls for exactly three letters, so a
            // mixture of two writes would show.
            EXPECT_EQ(text, fmt::format("{}:{}", textCounter, std::string(textCounter % 500, 'z')));
        }
    }
    // Otherwise the rounds killed a writer that had not begun.
    EXPECT_GT(written, 25);
}

TEST_F(PreferencesTest, AFullDiskIsAnErrorLineNotACrash) {
    const int status = InChild([this] {
        Preferences preferences(Path());
        Preferences::SetString("early", "on disk");
        // The file may grow no further, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit cannot be raised again by an ordinary process, hence the child. With the
        // signal ignored, a write past 65,536 bytes returns an error instead of killing the
        // process, and the 400,000 bytes below are far more than that.
        const rlimit limit{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        Log::Capture log;
        for (int i = 0; i < 100; ++i)
            Preferences::SetString(fmt::format("big{}", i), std::string(4000, 'b'));
        const bool logged = !log.Errors().empty() && Strings::Contains(log.Errors()[0], "big");
        // The last value is written long after the limit was met, so it can only be read back if a
        // failed write still keeps it in memory.
        const bool held = Preferences::GetString("big99").size() == 4000;
        // A failed expectation in the child would not count in the parent, so the result travels
        // as the exit status.
        return logged && held ? 0 : 1;
    });
    ASSERT_TRUE(WIFEXITED(status)) << "the writer died of signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);

    Log::Capture log;
    // The failed writes must also leave the file readable, with the value from before the limit
    // intact.
    Preferences preferences(Path());
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(Preferences::GetString("early"), "on disk");
}

} // namespace
} // namespace Vorlan
