/*
 * Sends each log line to standard error, to the live captures and to a bounded history. Write is
 * the way in for all of them. One mutex guards the echo setting, the history, the list of captures
 * and the lines inside each capture, so readers on other threads get whole copies.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <mutex>

namespace Vorlan::Log {
namespace {

constexpr size_t HistoryLength = 500;

std::mutex mutex;
std::deque<Line> history;
std::vector<Capture*> captures;
Echo echoed = Echo::Everything;

// Takes no lock: Write calls it with the mutex held, which keeps the output in the order of the
// history. An error under "Network" prints as "error: (Network) text".
void Print(const Line& line) {
    const std::string text =
        fmt::format("{}{}{}\n", line.level == Level::Error ? "error: " : "",
                    line.filter.empty() ? "" : "(" + line.filter + ") ", line.text);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

} // namespace

void Write(Level level, std::string_view filter, std::string text) {
    Line line{level, std::string(filter), std::move(text)};
    const std::scoped_lock lock(mutex);
    if (echoed == Echo::Everything || (echoed == Echo::Errors && level == Level::Error))
        Print(line);
    for (Capture* capture : captures)
        capture->_lines.push_back(line);
    if (history.size() == HistoryLength)
        history.pop_front();
    // The move empties the line, so it must come after the echo and the captures.
    history.push_back(std::move(line));
}

std::vector<Line> History() {
    const std::scoped_lock lock(mutex);
    return {history.begin(), history.end()};
}

void SetEcho(Echo echo) {
    const std::scoped_lock lock(mutex);
    echoed = echo;
}

Capture::Capture() {
    const std::scoped_lock lock(mutex);
    captures.push_back(this);
}

Capture::~Capture() {
    const std::scoped_lock lock(mutex);
    // Once this has the lock, no Write can still be using the pointer.
    std::erase(captures, this);
}

bool Capture::Contains(std::string_view text) const {
    const std::scoped_lock lock(mutex);
    return std::ranges::any_of(
        _lines, [text](const Line& line) { return line.text.find(text) != std::string::npos; });
}

std::vector<Line> Capture::Lines() const {
    const std::scoped_lock lock(mutex);
    return _lines;
}

std::vector<std::string> Capture::Errors() const {
    std::vector<std::string> errors;
    // Lines takes the mutex, which is not recursive, so this method must not hold it. The texts
    // are moved out of a copy.
    for (Line& line : Lines())
        if (line.level == Level::Error)
            errors.push_back(std::move(line.text));
    return errors;
}

void Capture::Clear() {
    const std::scoped_lock lock(mutex);
    _lines.clear();
}

} // namespace Vorlan::Log
