// The local backend on its own, for playing among friends: every service the game speaks to,
// over HTTP, with its database in the data folder.

#include "backend/Server.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <csignal>
#include <cstdio>
#include <string_view>

namespace {

// A signal handler is given nothing but the signal number, so it reaches the server through this
// pointer; it is null until main has built one.
Vorlan::Backend::Server* running = nullptr;

void StopOnSignal(int) {
    if (running)
        running->Stop();
}

// The exit code 2 marks a bad command line, apart from the 1 that main returns when the server
// fails.
int Usage() {
    std::fprintf(stderr, "usage: vorlan-backend --port N --data DIR [--host ADDRESS] "
                         "[--content DIR]\n"
                         "Serves on loopback (127.0.0.1) unless --host says otherwise.\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    Vorlan::Backend::Server::Options options;
    options.backend.contentDirectory = Vorlan::Files::ContentDirectory() + "/backend";
    // Arguments are taken in pairs, a name and then its value. With "--port 8080 --data" the last
    // name stands alone, so the usage text is the answer.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (i + 1 >= argc)
            return Usage();
        const std::string value = argv[++i];
        if (argument == "--port") {
            const std::optional<int> port = Vorlan::Strings::ParseInt(value);
            // Zero is refused here, so the check after the loop can read zero as no port given.
            if (!port || *port <= 0 || *port > 65535)
                return Usage();
            options.port = *port;
        } else if (argument == "--data") {
            options.backend.dataDirectory = value;
        } else if (argument == "--host") {
            options.host = value;
        } else if (argument == "--content") {
            options.backend.contentDirectory = value;
        } else {
            return Usage();
        }
    }
    if (options.port == 0 || options.backend.dataDirectory.empty())
        return Usage();

    try {
        Vorlan::Backend::Server server(options);
        // Set before the handlers are installed, so that the first signal they take already finds
        // the server.
        running = &server;
        std::signal(SIGINT, StopOnSignal);
        std::signal(SIGTERM, StopOnSignal);
        Vorlan::Log::Info("[Backend] Serving on {}", server.Address());
        server.RunHere();
        // Cleared before the server leaves its scope, so that a later signal finds null and not a
        // destroyed object.
        running = nullptr;
    } catch (const std::exception& error) {
        Vorlan::Log::Error("[Backend] {}", error.what());
        return 1;
    }
    return 0;
}
