#pragma once

#include "engine/content/Template.h"
#include "game/economy/CatalogBaseConfig.h"

namespace Vorlan {

class CameraConfig;

/// One character of the catalog: the model that a character wears as its outfit. Shoppers and
/// workers wear such configs too, without being catalog items.
class CatalogCharacterConfig : public CatalogBaseConfig {
public:
    void Describe(Fields& fields) override;

    /// The outfit's model, whose root carries a `HumanoidOutfit`.
    Template<SceneObject> Prefab;
    /// Where the equipment screen's camera stands to show the character.
    Asset<CameraConfig> PreviewCameraConfig;
};

} // namespace Vorlan
