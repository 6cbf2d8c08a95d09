#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vorlan::StoredRecord {

/// The JSON text stored under `key`, or none when there is none or it is empty.
std::optional<std::string> Read(std::string_view key);
/// Keeps a stored text that does not parse under `key` + ".damaged", so that nothing is lost,
/// and removes it from `key`, so that the game starts with the record's defaults.
void SetAside(std::string_view key, const std::string& text, const std::exception& error);

/// Parses the record stored under `key`; none when nothing is stored or it was set aside.
template <class T, class Parse> std::optional<T> Load(std::string_view key, Parse parse) {
    const std::optional<std::string> text = Read(key);
    if (!text)
        return std::nullopt;
    try {
        return parse(*text);
    } catch (const std::exception& error) {
        SetAside(key, *text, error);
        return std::nullopt;
    }
}

void Write(std::string_view key, const std::string& json);

} // namespace Vorlan::StoredRecord
