#pragma once

#include "shared/StoreData.h"

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ClientServerShared {

/// The entity record that the game writes: progress, balances, equipment and the store's save.
struct ProfileEntityData {
    /// The backend entity object that holds this record.
    static constexpr std::string_view PLAYFAB_KEY = "data";

    void Describe(Vorlan::Fields& fields);

    /// Indented, nulls included, the position as exactly "x", "y" and "z".
    std::string ToJson() const;
    /// Throws `Vorlan::JsonError` when the text is not this record.
    static ProfileEntityData FromJson(std::string_view json);

    bool HasStartedGame = false;
    Vorlan::DateTime LastUpdated;
    std::optional<std::string> FirstTimeAppVersion;
    std::optional<std::string> Version;
    Vorlan::Vector3 PlayerPosition;
    std::optional<StoreData> PlayerStoreData;
    bool TutorialStage1Complete = false;
    bool TutorialStage2Complete = false;
    bool TutorialStage3Complete = false;
    bool TutorialComplete = false;
    int SoftCurrency = 200;
    int HardCurrency = 0;
    std::optional<std::string> EquipedCharacter;
    std::vector<std::string> EquipedItems;
};

} // namespace ClientServerShared
