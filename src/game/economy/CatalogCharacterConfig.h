#pragma once

#include "engine/content/ConfigAsset.h"
#include "engine/content/Template.h"

namespace Vorlan {

/// One playable character of the catalog: the model that a character wears as its outfit.
class CatalogCharacterConfig : public ConfigAsset {
public:
    void Describe(Fields& fields) override;

    std::string ItemId;
    std::string DisplayName;
    /// The outfit's model, whose root carries a `HumanoidOutfit`.
    Template<SceneObject> Prefab;
};

} // namespace Vorlan
