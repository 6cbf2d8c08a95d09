#include "engine/base/Strings.h"
#include "game/store/currency/CurrencyService.h"
#include "game/support/GameFixture.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace Vorlan::Testing {
namespace {

/// Set in the saver's environment: its data folder and the pipe it acknowledges saves on.
constexpr const char* SaverVariable = "VORLAN_KILL_SAVER";
/// How many times the saver is killed; 200 for the full check.
constexpr const char* RoundsVariable = "VORLAN_KILL_ROUNDS";

/// The shipped game killed with SIGKILL at random moments while it saves over and over. The
/// saver is this test program again, running only `Saver`, so that it is the real game with the
/// real content in a process of its own.
class KillWhileSavingTest : public GameFixture {
protected:
    int Coins() { return Service<CurrencyService>::Get()->SoftCurrency(); }

    /// Restarts the engine on the given data folder, as starting the app again does.
    void StartOn(const std::string& folder) {
        engine.reset();
        engine = std::make_unique<Engine>(
            EngineOptions{.contentDirectories = {content.Path(), Files::ContentDirectory()},
                          .dataDirectory = folder});
    }

    /// Starts the saver on `folder`, writing its acknowledgements into `pipe`.
    static pid_t SpawnSaver(const std::string& folder, int pipe) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> environment;
        for (char** variable = environ; *variable; ++variable)
            environment.emplace_back(*variable);
        environment.push_back(fmt::format("{}={}:{}", SaverVariable, pipe, folder));
        std::vector<char*> variables;
        for (std::string& variable : environment)
            variables.push_back(variable.data());
        variables.push_back(nullptr);
        std::string program = "/proc/self/exe", filter = "--gtest_filter=KillWhileSavingTest.Saver";
        char* arguments[] = {program.data(), filter.data(), nullptr};
        pid_t child = 0;
        const int failed =
            posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, variables.data());
        posix_spawn_file_actions_destroy(&actions);
        return failed ? 0 : child;
    }
};

// Not a check of its own: the process that the check below starts and kills. Each save stores a
// balance one higher than the last, and is acknowledged on the pipe once it has returned.
TEST_F(KillWhileSavingTest, Saver) {
    const char* saver = std::getenv(SaverVariable);
    if (!saver)
        GTEST_SKIP() << "started only by StartsAgainWithTheLastSaveOrTheOneBefore";
    const std::string setting = saver;
    const int pipe = *Strings::ParseInt(setting.substr(0, setting.find(':')));
    StartOn(setting.substr(setting.find(':') + 1));
    if (!Boot())
        _exit(3);
    for (int coins = Coins();; ++coins) {
        Service<CurrencyService>::Get()->SetBalances(coins, 0);
        // Going away is what saves, as on a phone.
        engine->SetPaused(true);
        if (write(pipe, &coins, sizeof coins) != sizeof coins)
            _exit(2);
        engine->SetPaused(false);
        engine->RunFrame();
    }
}

TEST_F(KillWhileSavingTest, StartsAgainWithTheLastSaveOrTheOneBefore) {
    const char* asked = std::getenv(RoundsVariable);
    const int rounds = asked ? Strings::ParseInt(asked).value_or(20) : 20;
    Files::TemporaryDirectory saves;
    std::mt19937 random(77);
    int saved = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        int acknowledgements[2];
        ASSERT_EQ(pipe(acknowledgements), 0);
        const pid_t saver = SpawnSaver(saves.Path(), acknowledgements[1]);
        close(acknowledgements[1]);
        ASSERT_NE(saver, 0);
        // The first acknowledgement is the balance it started with: from then on it saves.
        int acknowledged = -1, value = 0;
        ASSERT_EQ(read(acknowledgements[0], &acknowledged, sizeof acknowledged),
                  ssize_t(sizeof acknowledged))
            << "the saver did not start";
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 40000));
        kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        while (read(acknowledgements[0], &value, sizeof value) == sizeof value)
            acknowledged = value;
        close(acknowledgements[0]);

        // The game starts again, and nothing it reads is damaged.
        log.Clear();
        StartOn(saves.Path());
        ASSERT_TRUE(Boot());
        const int coins = Coins();
        EXPECT_TRUE(coins == acknowledged || coins == acknowledged + 1)
            << coins << " after saving " << acknowledged;
        EXPECT_EQ(log.Errors(), std::vector<std::string>());
        saved = coins;
        engine.reset();
    }
    // Otherwise the rounds killed a saver that had not yet saved anything.
    EXPECT_GT(saved, rounds);
}

} // namespace
} // namespace Vorlan::Testing
