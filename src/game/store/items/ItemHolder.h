#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class WorldItem;

/// Anything that holds goods: a stack or a conveyor belt. An item sits in one holder at a time.
class ItemHolder : public Component {
public:
    /// Returns whether the holder took the item; a refusal leaves the item where it was.
    virtual bool AddItem(WorldItem& item, bool animate) = 0;
    virtual void RemoveItem(WorldItem& item) = 0;
    /// Whether `AddItem` would take the item now. Ask first: an item leaves its holder only for
    /// one that takes it.
    virtual bool CanAccept(const WorldItem&) const { return true; }
};

} // namespace Vorlan
