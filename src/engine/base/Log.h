#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

/// The log: standard error, and a short history for the debug panel. Safe on any thread.
namespace Vorlan::Log {

enum class Level { Info, Error };

struct Line {
    Level level;
    std::string filter; ///< The topic, such as "Network"; empty for general lines.
    std::string text;
};

void Write(Level level, std::string_view filter, std::string text);

template <class... Args> void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, {}, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args> void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, {}, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// The filter of the error lines that report an exception caught to keep the frame going: a
/// sound game logs none, so that tools can look for them alone.
inline constexpr std::string_view ExceptionFilter = "Exception";

/// An error line for an exception that was caught and did not stop the frame.
template <class... Args> void Exception(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, ExceptionFilter, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// An info line under a filter, which the debug panel can show alone.
template <class... Args>
void Filtered(std::string_view filter, fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, filter, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// The last few hundred lines, oldest first.
std::vector<Line> History();

/// Which lines reach standard error. History and captures get every line regardless.
enum class Echo { Everything, Errors, Nothing };
void SetEcho(Echo echo);

/// Collects every line written while it exists.
class Capture {
public:
    Capture();
    Capture(const Capture&) = delete;
    ~Capture();

    /// Whether some line contains `text`.
    bool Contains(std::string_view text) const;
    std::vector<Line> Lines() const;
    std::vector<std::string> Errors() const;
    void Clear();

private:
    friend void Write(Level, std::string_view, std::string);
    std::vector<Line> _lines;
};

} // namespace Vorlan::Log
