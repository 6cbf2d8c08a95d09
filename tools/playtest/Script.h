#pragma once

#include <string>
#include <vector>

namespace Vorlan::Playtest {

/// One line of a playtest script, checked before anything runs.
struct Command {
    int line = 0;
    std::string source; ///< The line as written, for messages.
    std::string name;   ///< Such as "tap".
    /// The words after the name; for commands that take a text or an object, the rest of the
    /// line as one argument.
    std::vector<std::string> arguments;
    std::vector<float> numbers; ///< The arguments read as numbers, for commands that take them.
};

/// The commands of a script. Throws `std::runtime_error` naming the line of the first mistake.
std::vector<Command> ParseScript(const std::string& text, const std::string& scriptName);

} // namespace Vorlan::Playtest
