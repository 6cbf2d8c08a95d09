#pragma once

#include "engine/content/Template.h"

namespace Vorlan {

class ItemStack;
class WorldItem;

/// Adds an item to the stack on its object every few seconds, while there is room.
class AccumulateOnStack : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override { StartRoutine(AccumulateRoutine()); }

private:
    Routine AccumulateRoutine();

    Template<WorldItem> _itemPrefab;
    float _delay = 3; ///< Seconds between items.
    Ref<ItemStack> _itemStack;
};

} // namespace Vorlan
