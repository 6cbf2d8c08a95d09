/*
 * Parts are kept bottom first, parented to the product and laid out again after each addition;
 * despawning the product sends them off before it.
 */
#include "game/store/items/CombinedWorldItem.h"

#include "game/store/items/ItemStack.h"

namespace Vorlan {

VORLAN_COMPONENT(CombinedWorldItem);
VORLAN_COMPONENT(DropArea);

void CombinedWorldItem::AddItem(WorldItem& part) {
    _timeOfLastAdded = Time::Now();
    part.Object().SetParent(&Object());
    _worldItems.push_back(&part);
    part.AddedToCombinedItem(*this);
    Organize();
}

void CombinedWorldItem::Organize() {
    float height = 0;
    const WorldItem* below = nullptr;
    for (const Ref<WorldItem>& part : _worldItems) {
        if (!part)
            continue;
        SceneObject& object = part->Object();
        // A part with no top point below it goes by the running sum: above two parts of height 0.4
        // it sits at local y 0.8.
        if (below && below->StackTransform()) {
            const SceneObject& top = *below->StackTransform();
            object.SetPose(top.Position(), top.Rotation());
        } else {
            object.SetLocalPosition({0, height, 0});
            object.SetLocalRotation({});
        }
        height += part->Height();
        below = part;
    }
}

void CombinedWorldItem::Init() {
    WorldItem::Init();
    _worldItems.clear();
}

void CombinedWorldItem::Despawn() {
    // The list is emptied before the loop, so the product keeps no references to parts that have
    // gone.
    for (const Ref<WorldItem>& part : std::exchange(_worldItems, {}))
        if (part)
            part->Despawn();
    WorldItem::Despawn();
}

void DropArea::Describe(Fields& fields) { fields("itemStack", _itemStack); }

} // namespace Vorlan
