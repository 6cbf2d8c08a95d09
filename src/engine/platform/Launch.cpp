/*
 * Finds the folder for saved data, picks the scene to start with and turns stop signals into a
 * flag. The flag and the test-level switch are state of this file behind small accessors; setting
 * them does nothing by itself, so a caller has to ask for them.
 */
#include "engine/platform/Launch.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

#include <csignal>
#include <cstdlib>

#include <malloc.h>
#include <pwd.h>
#include <unistd.h>

namespace Vorlan::Launch {
namespace {

bool testLevels = false;
// A handler can interrupt code at any point, so it just sets a flag of the type that the language
// allows for this.
volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) { stopRequested = 1; }

} // namespace

std::string DataDirectory() {
    // The platform's own variables, as every Linux app reads them; the game adds none.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::string(data) + "/vorlan";
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        // Without an absolute HOME the user database decides, and /tmp when it has no entry for
        // this user.
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : "/tmp";
    }
    return std::string(home) + "/.local/share/vorlan";
}

void LoadFirstScene() {
    if (Scenes::CanLoad("LoadingScreen")) {
        Scenes::Load("LoadingScreen");
        return;
    }
    for (const std::string& file : Files::List(Files::ContentDirectory() + "/scenes")) {
        if (!file.ends_with(".json"))
            continue;
        // Drops the five characters of ".json": "Shop.json" gives "Shop".
        const std::string name = file.substr(0, file.size() - 5);
        if (Scenes::CanLoad(name)) {
            Log::Info("No scene \"LoadingScreen\" yet: starting with \"{}\"", name);
            Scenes::Load(name);
            return;
        }
    }
    Log::Error("The content has no scene to start with");
}

bool TestLevels() { return testLevels; }

void SetTestLevels(bool on) { testLevels = on; }

void CatchStopSignals() {
    struct sigaction action = {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool StopRequested() { return stopRequested != 0; }

void TuneHeap() { mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024); }

} // namespace Vorlan::Launch
