#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace Vorlan {
class Fields;
}

namespace ClientServerShared {

/// The player data that the game writes: what the player has read and been shown.
struct PlayerData {
    void Describe(Vorlan::Fields& fields);

    std::string ConvertToJson() const;
    /// Throws `Vorlan::JsonError` when the text is not this record.
    static PlayerData CreateFromJson(std::string_view json);

    std::optional<std::string> TitleDataVersion;
    std::set<std::string> ReadMailMessages;      ///< UIDs of opened mail.
    std::map<std::string, int> ReadChatMessages; ///< Read counts by key.
    std::set<std::string> TutorialProgress;      ///< One-off tutorials already shown.
};

} // namespace ClientServerShared
