#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Small operations on UTF-8 text.
namespace Vorlan::Strings {

bool Contains(std::string_view text, std::string_view part);
/// These two change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces, but an empty text has none.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// None unless the whole text is the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false", in any letter case.
std::optional<bool> ParseBool(std::string_view text);

bool IsValidUtf8(std::string_view text);
/// Counts code points, not bytes.
size_t CharacterCount(std::string_view text);
std::string_view FirstCharacters(std::string_view text, size_t count);
/// The first `count` characters, and "..." when there were more.
std::string Ellipsize(std::string_view text, size_t count);

} // namespace Vorlan::Strings
