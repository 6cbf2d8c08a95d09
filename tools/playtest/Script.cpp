/*
 * Turns the text of a playtest script into commands, checking each line against a table that gives
 * a command's kind of argument and its usage. A line is trimmed, split into a name and the rest,
 * and the rest is then read as that kind demands. The first mistake throws, so a caller gets
 * either the whole script or nothing. Checks cover form only: whether a named object exists shows
 * when the command runs.
 */
#include "Script.h"

#include "engine/base/Strings.h"

#include <fmt/core.h>

#include <cmath>
#include <map>
#include <stdexcept>

namespace Vorlan::Playtest {
namespace {

/// What a command takes after its name.
enum class Takes { Nothing, Numbers, Point, Rest, Choice };

// `count` is read only for `Numbers` and `Point`; the other kinds carry 0 there.
struct Shape {
    Takes takes;
    int count = 0; ///< How many numbers; a point takes two coordinates and an optional third.
    const char* usage;
};

const std::map<std::string, Shape, std::less<>>& Shapes() {
    static const std::map<std::string, Shape, std::less<>> shapes = {
        {"wait", {Takes::Numbers, 1, "wait SECONDS"}},
        {"walk", {Takes::Rest, 0, "walk OBJECT [METRES]"}},
        {"walk-to", {Takes::Point, 2, "walk-to X Z [METRES]"}},
        {"tap", {Takes::Rest, 0, "tap OBJECT"}},
        {"drag", {Takes::Numbers, 5, "drag X1 Y1 X2 Y2 SECONDS"}},
        {"type", {Takes::Rest, 0, "type TEXT"}},
        {"pause", {Takes::Nothing, 0, "pause"}},
        {"resume", {Takes::Nothing, 0, "resume"}},
        {"network", {Takes::Choice, 0, "network on|off"}},
        {"skip-hours", {Takes::Numbers, 1, "skip-hours N"}},
        {"expect-text", {Takes::Rest, 0, "expect-text TEXT"}},
        {"expect-log", {Takes::Rest, 0, "expect-log TEXT"}},
        {"monkey", {Takes::Numbers, 1, "monkey SECONDS"}},
        {"screenshot", {Takes::Rest, 0, "screenshot FILE"}},
        {"dump", {Takes::Rest, 0, "dump FILE"}},
    };
    return shapes;
}

/// A text argument may be quoted, to keep its spaces at either end.
std::string Unquote(std::string_view text) {
    // The size check keeps a lone quote from serving as both ends. A pair with nothing between
    // gives an empty text, which the parser then refuses.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return std::string(text.substr(1, text.size() - 2));
    return std::string(text);
}

/// Cuts a comment: a `#` that begins a word. Texts keep theirs, since the rest of their line is
/// the text.
std::string_view WithoutComment(std::string_view text) {
    // "Crate #2" is cut to "Crate", while "Crate#2" stays whole because its `#` follows no blank.
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '#' && (i == 0 || text[i - 1] == ' ' || text[i - 1] == '\t'))
            return Strings::Trim(text.substr(0, i));
    return text;
}

} // namespace

std::vector<Command> ParseScript(const std::string& text, const std::string& scriptName) {
    std::vector<Command> commands;
    int number = 0;
    for (const std::string& raw : Strings::Split(text, '\n')) {
        // Counted before blank and comment lines are skipped, so that messages give the line's
        // place in the script.
        ++number;
        const std::string_view line = Strings::Trim(raw);
        if (line.empty() || line[0] == '#')
            continue;
        Command command;
        command.line = number;
        command.source = std::string(line);
        const size_t space = line.find_first_of(" \t");
        command.name = std::string(line.substr(0, space));
        // A bare name such as "pause" has no blank after it, and `substr` from `npos` would throw,
        // hence the separate case.
        const std::string_view rest = space == std::string_view::npos
                                          ? std::string_view()
                                          : Strings::Trim(line.substr(space));
        const auto fail = [&](std::string_view why) {
            throw std::runtime_error(
                fmt::format("{}:{}: {}: {}", scriptName, number, command.source, why));
        };
        const auto found = Shapes().find(command.name);
        if (found == Shapes().end())
            fail("no such command");
        const Shape& shape = found->second;
        switch (shape.takes) {
        case Takes::Nothing:
            if (!WithoutComment(rest).empty())
                fail(fmt::format("takes nothing: {}", shape.usage));
            break;
        case Takes::Rest: {
            // For these a `#` is part of the text; for objects and files it may begin a comment.
            const bool isText = command.name == "type" || command.name.starts_with("expect-");
            const std::string argument = Unquote(isText ? rest : WithoutComment(rest));
            if (argument.empty())
                fail(fmt::format("expected {}", shape.usage));
            command.arguments.push_back(argument);
            break;
        }
        case Takes::Choice: {
            const std::string_view choice = WithoutComment(rest);
            if (choice != "on" && choice != "off")
                fail(fmt::format("expected {}", shape.usage));
            command.arguments.emplace_back(choice);
            break;
        }
        case Takes::Numbers:
        case Takes::Point: {
            // Several spaces in a row yield empty words, which must not count as arguments.
            for (const std::string& word : Strings::Split(std::string(WithoutComment(rest)), ' '))
                if (!word.empty())
                    command.arguments.push_back(word);
            const int count = int(command.arguments.size());
            const bool point = shape.takes == Takes::Point;
            // With a count of 2, "walk-to" takes two or three numbers; "drag" takes exactly five.
            if (count != shape.count && !(point && count == shape.count + 1))
                fail(fmt::format("expected {}", shape.usage));
            for (int i = 0; i < count; ++i) {
                const std::string& word = command.arguments[i];
                const std::optional<double> value = Strings::ParseDouble(word);
                // The coordinates of a point on the floor may be negative; the rest may not.
                const bool signedValue = point && i < shape.count;
                // In "walk-to -3 2 0.5" the first two may be negative, but a third of -0.5 fails.
                // A size of exactly 1e6 still passes.
                if (!value || (!signedValue && *value < 0) || std::abs(*value) > 1e6)
                    fail(fmt::format("\"{}\" is no number{}: {}", word,
                                     signedValue ? "" : " of 0 or more", shape.usage));
                command.numbers.push_back(float(*value));
            }
            break;
        }
        }
        commands.push_back(std::move(command));
    }
    // Empty when the script holds only blank lines and comments.
    return commands;
}

} // namespace Vorlan::Playtest
