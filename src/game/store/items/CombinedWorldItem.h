#pragma once

#include "game/store/items/WorldItem.h"

namespace Vorlan {

/// A product assembled on a conveyor line: part items sitting on top of one another.
class CombinedWorldItem : public WorldItem {
public:
    const std::vector<Ref<WorldItem>>& Parts() const { return _worldItems; }
    float TimeSinceLastAdded() const { return Time::Since(_timeOfLastAdded); }

    void AddItem(WorldItem& part);
    /// Puts each part on the top point of the one below it.
    void Organize();
    void Init() override;
    /// Returns the parts to the pool with it.
    void Despawn() override;

private:
    std::vector<Ref<WorldItem>> _worldItems;
    double _timeOfLastAdded = 0;
};

/// Marks a stack as a place to drop goods.
class DropArea : public Component {
public:
    void Describe(Fields& fields) override;
    Ref<class ItemStack> ItemStack() const { return _itemStack; }

private:
    Ref<class ItemStack> _itemStack;
};

} // namespace Vorlan
