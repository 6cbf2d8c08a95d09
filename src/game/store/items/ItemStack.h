#pragma once

#include "engine/content/Template.h"
#include "game/store/items/ItemHolder.h"

namespace Vorlan {

class GameConfig;
class RequiredItemUI;

/// A pile of goods in columns on slot markers: a pallet, a station's input or output, the cash
/// pile, a kiosk's pick-up, or the basket a character carries.
class ItemStack : public ItemHolder {
public:
    /// The row height of an empty stack.
    static constexpr float cHeightSpacer = 0.4f;

    void Describe(Fields& fields) override;

    int ItemsInStack() const { return int(_items.size()); }
    const std::vector<Ref<WorldItem>>& Items() const { return _items; }
    bool IsDropable() const { return _isDropable; }
    bool IsCollectable() const { return _isCollectable; }
    int StackLimit() const { return _stackLimit; }
    bool SingleItemInCenter() const { return _singleItemInCenter; }
    float Rotation() const { return _rotation; }
    bool OverrideRadius() const { return _overrideRadius; }
    float Radius() const { return _radius; }
    const std::vector<Template<WorldItem>>& AllowedItems() const { return _allowedItems; }
    bool AllowAllItems() const { return _allowAllItems; }
    bool IsLocked() const { return _isLocked; }
    bool IsCharacterStack() const { return _isCharacterStack; }
    bool IsStackFull() const { return ItemsInStack() >= _stackLimit; }
    float TimeSinceLastAddToStack() const { return Time::Since(_timeOfLastAddToStack); }
    float TimeSinceLastRemoveFromStack() const { return Time::Since(_timeOfLastRemoveFromStack); }
    float TimeSinceLastMarkedByWorker() const { return Time::Since(_timeOfLastMarkedByWorker); }

    /// Refuses, with an error in the log, a full stack, an item it does not allow, and cash for a
    /// character's basket.
    bool AddItem(WorldItem& item, bool animate) override;
    void RemoveItem(WorldItem& item) override;
    bool CanAccept(const WorldItem& item) const override;

    /// Callers check `HasItems` first.
    Ref<WorldItem> GetAndRemoveHighestItem();
    WorldItem* GetHighestItem() const;
    bool HasItems() const { return !_items.empty(); }
    /// Whether an item of that kind is in the pile.
    bool HasItem(const WorldItem& item) const;
    bool IsItemAllowedOnStack(const WorldItem& item) const;
    /// The id of the first kind it allows, or empty when it names none.
    std::string FirstAllowedId() const;
    /// Returns every item to the pool.
    void RemoveAllItems();

    void SetStackLimit(int limit) { _stackLimit = limit; }
    void SetAsCharacterStack() { _isCharacterStack = true; }
    void MarkByWorker() { _timeOfLastMarkedByWorker = Time::Now(); }
    void DisableCollisionSphere();
    void ShowRequiredItemUI(bool show) { _showRequiredItemUI = show; }
    void SetLocked(bool locked);
    void SetAllowAllItems(bool allowAll);
    void SetAllowedItem(const WorldItem& item);
    void SetAllowedItem(Template<WorldItem> item);
    void SetAllowedItems(std::vector<Template<WorldItem>> items);

    /// Where item `index` sits, in the stack's own space.
    Vector3 GetPositionInStack(int index) const;
    void OrganizeStack();
    static Vector3 CubeBezier3(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);

protected:
    void OnCreate() override;
    void OnEnable() override { ManageRequiredItemUI(); }
    void OnDisable() override;

private:
    void AnimateToStack(WorldItem& item);
    void ManageRequiredItemUI();
    void ReturnRequiredItemUI();
    Quaternion ItemRotation() const;
    static bool SameKind(const WorldItem& a, const Template<WorldItem>& b);

    bool _isDropable = false;
    bool _isCollectable = false;
    int _stackLimit = 30;
    bool _singleItemInCenter = false;
    float _rotation = 0;
    bool _overrideRadius = false;
    float _radius = 1.5f;
    bool _allowAllItems = true;
    std::vector<Template<WorldItem>> _allowedItems;
    std::vector<Ref<SceneObject>> _stackPositions;
    bool _showRequiredItemUI = true;

    std::vector<Ref<WorldItem>> _items;
    /// The one kind that `SetAllowedItem` named from a live item, which has no template.
    std::string _allowedId;
    double _timeOfLastAddToStack = 0;
    double _timeOfLastRemoveFromStack = 0;
    double _timeOfLastMarkedByWorker = 0;
    bool _isLocked = false;
    bool _isCharacterStack = false;
    Ref<RequiredItemUI> _requiredItemUI;
};

} // namespace Vorlan
