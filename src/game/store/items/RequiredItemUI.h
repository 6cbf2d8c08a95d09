#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class WorldItem;

/// The icon over an empty stack that waits for one kind of good.
class RequiredItemUI : public Component {
public:
    void Describe(Fields& fields) override;
    /// Shows the item's icon, turned to face the game camera.
    void Init(const WorldItem& item);

private:
    /// The object whose sprite shows the icon.
    Ref<SceneObject> _iconImage;
};

} // namespace Vorlan
