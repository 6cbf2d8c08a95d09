#pragma once

#include "engine/content/ConfigAsset.h"

#include <string>

namespace Vorlan {

/// The backend's title id and the messaging id as the project records them. The services take
/// theirs from their own settings; nothing in the game reads these.
class SettingsConfig : public ConfigAsset {
public:
    void Describe(Fields& fields) override;

    std::string PlayfabID;
    std::string PubnubID;
};

} // namespace Vorlan
