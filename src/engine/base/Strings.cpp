/*
 * Searches, cuts, parses and checks text held as UTF-8 bytes. The character functions find
 * boundaries by skipping continuation bytes, so they rely on valid input, which IsValidUtf8 can
 * confirm first. Functions that return a string_view point into the caller's text, which must
 * outlive the result.
 */
#include "engine/base/Strings.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace Vorlan::Strings {
namespace {

// Bytes after the first in a multi-byte character have the form 10xxxxxx.
bool IsContinuation(char byte) { return (byte & 0xc0) == 0x80; }

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& c : result)
        if (c >= fromA && c < fromA + 26)
            c = char(c - fromA + toA);
    return result;
}

template <class T> std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "12a" and " 12" fail, as does a number out of range.
    // from_chars accepts "inf" and "nan" for doubles; isfinite turns them away.
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::string_view Trim(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    // In a text of blanks alone the search gives npos, and min turns that into removing
    // everything. The next line then adds 1 to npos and gets 0, an empty result.
    text.remove_prefix(std::min(text.find_first_not_of(space), text.size()));
    return text.substr(0, text.find_last_not_of(space) + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // Goes on after each match, so inserted text is never searched again: replacing "aa" by "b" in
    // "aaa" gives "ba". An empty `from` would match forever, so it leaves the text as it is.
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // A start equal to the size still makes a piece, so "a," gives "a" and an empty one. After the
    // last piece, start is size + 1 and the loop ends.
    for (size_t start = 0; !text.empty() && start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (size_t i = 0; i < pieces.size(); ++i)
        result.append(i == 0 ? "" : separator).append(pieces[i]);
    return result;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false")
        return std::nullopt;
    return word == "true";
}

bool IsValidUtf8(std::string_view text) {
    // Indexed by byte length. A smaller code was written with more bytes than it needs: C0 80
    // decodes to 0, below 0x80, and is refused.
    static constexpr char32_t smallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The count of leading one bits is the length of the sequence: 0 means ASCII, and 1 is a
        // continuation byte with no lead.
        const int length = std::countl_one(lead);
        if (length == 0)
            continue;
        if (length == 1 || length > 4)
            return false;
        // Keeps the payload bits of the lead byte. E2 82 AC starts with 2, then becomes 0x82 and
        // finally 0x20AC.
        char32_t code = lead & (0x7f >> length);
        for (int i = 1; i < length; ++i, ++at) {
            if (at == text.size() || !IsContinuation(text[at]))
                return false;
            code = code << 6 | (text[at] & 0x3f);
        }
        // The range from 0xd800 up to 0xe000 holds the UTF-16 surrogates, which are not
        // characters.
        if (code < smallestOfLength[length] || code > 0x10ffff || (code >= 0xd800 && code < 0xe000))
            return false;
    }
    return true;
}

size_t CharacterCount(std::string_view text) {
    return text.size() - std::ranges::count_if(text, IsContinuation);
}

std::string_view FirstCharacters(std::string_view text, size_t count) {
    for (size_t at = 0; at < text.size(); ++at)
        if (!IsContinuation(text[at]) && count-- == 0)
            return text.substr(0, at);
    return text;
}

std::string Ellipsize(std::string_view text, size_t count) {
    const std::string_view kept = FirstCharacters(text, count);
    // The dots come on top of the count: "abcdef" with 3 gives "abc...", six characters.
    return std::string(kept) + (kept.size() < text.size() ? "..." : "");
}

} // namespace Vorlan::Strings
