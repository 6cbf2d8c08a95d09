/*
 * Keeps one unreadable record from stopping the game: `Load` fetches the text through `Read` and
 * hands it to `SetAside` when the parser throws.
 */
#include "game/core/player/StoredRecord.h"

#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"

namespace Vorlan::StoredRecord {

std::optional<std::string> Read(std::string_view key) {
    if (!Preferences::HasKey(key))
        return std::nullopt;
    std::string text = Preferences::GetString(key);
    // Empty text counts as no record, so it never reaches the parser.
    if (text.empty())
        return std::nullopt;
    return text;
}

void SetAside(std::string_view key, const std::string& text, const std::exception& error) {
    const std::string damagedKey = std::string(key) + ".damaged";
    Log::Error("The stored record '{}' does not read ({}); it is kept as '{}' and the game starts "
               "with its defaults",
               key, error.what(), damagedKey);
    // Copied before the delete, so the text is under at least one key throughout. A later damaged
    // text for this key replaces the earlier copy.
    Preferences::SetString(damagedKey, text);
    Preferences::DeleteKey(key);
}

void Write(std::string_view key, const std::string& json) { Preferences::SetString(key, json); }

} // namespace Vorlan::StoredRecord
