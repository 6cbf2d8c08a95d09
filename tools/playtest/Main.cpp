// vorlan-playtest [--data DIR] [--seed N] [--size WxH] [--test-levels] [--window] [--real-time]
//                 [--verbose]
//                 SCRIPT | -
//
// Plays the real game from a script of touches; see the table of commands in the design notes.
// The first failing command prints its line and why, and the exit is non-zero.

#include "Runner.h"
#include "Script.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Launch.h"

#include <cstdio>
#include <iostream>
#include <iterator>

namespace {

using namespace Vorlan;

constexpr const char* Usage =
    "usage: vorlan-playtest [--data DIR] [--seed N] [--size WxH] [--test-levels] [--window] "
    "[--real-time] [--verbose] SCRIPT|-";

struct Arguments {
    Playtest::Options options;
    std::string script;
    bool verbose = false;
};

// Gives nothing for any malformed command line, and main then prints the usage. An option given
// twice keeps its last value, but a second script is refused.
std::optional<Arguments> Parse(int count, char** values) {
    Arguments arguments;
    for (int i = 1; i < count; ++i) {
        const std::string_view argument = values[i];
        // An option that lacks its value matches no branch of its own. As it starts with a dash it
        // is no script either, so it ends in the refusal at the bottom.
        const bool hasValue = i + 1 < count;
        if (argument == "--data" && hasValue) {
            arguments.options.dataDirectory = values[++i];
        } else if (argument == "--seed" && hasValue) {
            const std::optional<double> seed = Strings::ParseDouble(values[++i]);
            // The round trip through an integer lets only whole numbers pass: 7 comes back as 7,
            // while 1.5 comes back as 1 and is refused.
            if (!seed || *seed < 0 || *seed != double(uint64_t(*seed)))
                return std::nullopt;
            arguments.options.seed = uint64_t(*seed);
        } else if (argument == "--size" && hasValue) {
            const std::vector<std::string> sides = Strings::Split(values[++i], 'x');
            // A wrong number of sides, as in "540" or "540x960x2", yields 0, which the lower bound
            // of 64 then refuses together with real sizes that are too small.
            const std::optional<int> width = sides.size() == 2 ? Strings::ParseInt(sides[0]) : 0;
            const std::optional<int> height = sides.size() == 2 ? Strings::ParseInt(sides[1]) : 0;
            if (!width || !height || *width < 64 || *height < 64 || *width > 4096 || *height > 4096)
                return std::nullopt;
            arguments.options.size = {float(*width), float(*height)};
        } else if (argument == "--test-levels") {
            arguments.options.testLevels = true;
        } else if (argument == "--window") {
            arguments.options.window = true;
        } else if (argument == "--real-time") {
            arguments.options.realTime = true;
        } else if (argument == "--verbose") {
            arguments.verbose = true;
        } else if (arguments.script.empty() && (argument == "-" || !argument.starts_with("-"))) {
            // A lone "-" is accepted although it starts with a dash, because it stands for
            // standard input.
            arguments.script = argument;
        } else {
            return std::nullopt;
        }
    }
    if (arguments.script.empty())
        return std::nullopt;
    return arguments;
}

} // namespace

int main(int count, char** values) {
    const std::optional<Arguments> arguments = Parse(count, values);
    if (!arguments) {
        std::fprintf(stderr, "%s\n", Usage);
        // Exit code 2 means that nothing could be run, for bad arguments or an unreadable script.
        // Code 1 is for a script that does not parse or a run that fails.
        return 2;
    }
    std::string text;
    if (arguments->script == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else if (const std::optional<std::string> file = Files::Read(arguments->script)) {
        text = *file;
    } else {
        std::fprintf(stderr, "vorlan-playtest: cannot read %s\n", arguments->script.c_str());
        return 2;
    }
    const std::string scriptName = arguments->script == "-" ? "<stdin>" : arguments->script;
    std::vector<Playtest::Command> commands;
    try {
        // The whole script is parsed before the game starts, so a malformed last line is reported
        // at once and not after minutes of play.
        commands = Playtest::ParseScript(text, scriptName);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }

    Launch::TuneHeap();
    // A signal only raises a flag. Runner::Frame tests it and fails the running command, so an
    // interrupted run still goes through Close.
    Launch::CatchStopSignals();
    // The game's own errors show as they happen; its info lines only when asked for.
    Log::SetEcho(arguments->verbose ? Log::Echo::Everything : Log::Echo::Errors);
    try {
        Playtest::Runner runner(arguments->options);
        for (const Playtest::Command& command : commands) {
            // Closing the window ends the script early but is not a failure by itself.
            if (runner.WasClosed())
                break;
            // Only a Failure is reported with its script line. Any other exception leaves the loop
            // for the outer handler, and the runner is destroyed on the way.
            try {
                runner.Run(command);
            } catch (const Playtest::Failure& failure) {
                std::fprintf(stderr, "%s:%d: %s: %s\n", scriptName.c_str(), command.line,
                             command.source.c_str(), failure.what());
                runner.Close();
                return 1;
            }
        }
        runner.Close();
        // A hook, routine or tween that threw is a fault even when the script went on.
        if (const std::optional<std::string> caught = runner.CaughtException(0)) {
            std::fprintf(stderr, "%s: the game caught an exception: %s\n", scriptName.c_str(),
                         caught->c_str());
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vorlan-playtest: %s\n", error.what());
        return 1;
    }
    return 0;
}
