#pragma once

#include "engine/base/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vorlan {
class Fields;
}

namespace ClientServerShared {

/// The entity record that only the server writes: what other players see of this one.
struct ReadOnlyEntityData {
    /// The backend entity object that holds this record.
    static constexpr std::string_view PLAYFAB_KEY = "readonly";

    void Describe(Vorlan::Fields& fields);

    std::string ToJson() const;
    /// Throws `Vorlan::JsonError` when the text is not this record.
    static ReadOnlyEntityData FromJson(std::string_view json);

    Vorlan::DateTime LastUpdated;
    std::optional<std::string> DisplayName = "Player";
    std::optional<std::string> AvatarURL;
    int PlayerLevel = 1;
};

} // namespace ClientServerShared
