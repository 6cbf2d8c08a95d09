#pragma once

#include "engine/content/ConfigAsset.h"
#include "engine/content/Template.h"
#include "shared/Economy/EconomyTypes.h"

#include <map>

namespace Vorlan {

class Sprite;

/// One pinata: how it looks on the shelf, the rig that hangs on the smash screen, and how many
/// hits it takes.
struct PinataConfig {
    void Describe(Fields& fields);

    std::string PinataID;
    Asset<Sprite> Icon;
    /// The rig with its rope, body and model; its root carries a `PinataObject`.
    Template<SceneObject> PinataPrefab;
    /// Hits that it takes before it bursts.
    float Health = 10;
};

/// The pinatas of every tier.
class PinatasConfig : public ConfigAsset {
public:
    void Describe(Fields& fields) override;

    /// Null, after an error in the log, when no pinata has that tier.
    const PinataConfig* GetPinataFromTier(ClientServerShared::Economy::Tier tier) const;
    /// The first pinata with that id, in tier order, else the default one.
    const PinataConfig& GetPinataFromID(std::string_view pinataID) const;

    PinataConfig DefaultPinataConfig;
    std::map<ClientServerShared::Economy::Tier, PinataConfig> Pinatas;
};

} // namespace Vorlan
