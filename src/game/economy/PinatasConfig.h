#pragma once

#include "engine/content/ConfigAsset.h"
#include "engine/content/Template.h"
#include "shared/Economy/EconomyTypes.h"

namespace Vorlan {

class Sprite;

/// One tier of pinata: how it looks on the shelf and on its rope.
struct PinataConfig {
    void Describe(Fields& fields);

    ClientServerShared::Economy::Tier Tier = ClientServerShared::Economy::Tier::None;
    Asset<Sprite> Icon;
    /// The pinata that hangs on the smash screen: a model with its rope and body.
    Template<SceneObject> Prefab;
    /// Hits that it takes before it bursts.
    int Hits = 3;
};

/// The pinatas of every tier.
class PinatasConfig : public ConfigAsset {
public:
    void Describe(Fields& fields) override;

    /// Null, after an error in the log, when no pinata has that tier.
    const PinataConfig* GetPinataFromTier(ClientServerShared::Economy::Tier tier) const;

    std::vector<PinataConfig> Pinatas;
};

} // namespace Vorlan
