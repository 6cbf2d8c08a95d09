/*
 * Keeps a pile in a vector whose order is its layout: the last item is the top one, and items are
 * taken from that end. AddItem checks room and kind, records the item, marks it as held, and then
 * either lays the pile out at once or sends the item on a hop that does so on landing. Positions
 * are worked out from the slot markers and the present size of the pile. The icon over an empty
 * stack is reconsidered when an item is added or taken from the top, and when the rules on allowed
 * kinds change.
 */
#include "game/store/items/ItemStack.h"

#include "engine/base/Log.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Tween.h"
#include "game/store/config/GameConfig.h"
#include "game/store/config/PrefabsConfig.h"
#include "game/store/core/Bodies.h"
#include "game/store/items/RequiredItemUI.h"
#include "game/store/items/WorldItem.h"

#include <algorithm>

namespace Vorlan {

VORLAN_COMPONENT(ItemStack);

void ItemStack::Describe(Fields& fields) {
    fields("isDropable", _isDropable);
    fields("isCollectable", _isCollectable);
    fields("stackLimit", _stackLimit);
    fields("singleItemInCenter", _singleItemInCenter);
    fields("rotation", _rotation);
    fields("overrideRadius", _overrideRadius);
    fields("radius", _radius);
    fields("allowAllItems", _allowAllItems);
    fields("allowedItems", _allowedItems);
    fields("stackPositions", _stackPositions);
    fields("showRequiredItemUI", _showRequiredItemUI);
}

void ItemStack::OnCreate() {
    const GameConfig& config = GameConfig::Get();
    // An override wins over collectable, and collectable over dropable, so a stack that is both
    // gets CollectionRadius. With none of the three set, -1 is passed on.
    float radius = -1;
    if (_overrideRadius)
        radius = _radius;
    else if (_isCollectable)
        radius = config.CollectionRadius;
    else if (_isDropable)
        radius = config.DropRadius;
    Bodies::SetTriggerSphere(Object(), radius);
    Object().SetTag("ItemStack");
}

// Goes straight to the return, because ManageRequiredItemUI does nothing while
// `_showRequiredItemUI` is off.
void ItemStack::OnDisable() { ReturnRequiredItemUI(); }

bool ItemStack::CanAccept(const WorldItem& item) const {
    // These are the same three conditions that AddItem refuses on, without the log entries. Change
    // both together, or callers that ask first will still be refused.
    return !IsStackFull() && IsItemAllowedOnStack(item) && !(item.IsCash() && _isCharacterStack);
}

bool ItemStack::AddItem(WorldItem& item, bool animate) {
    if (IsStackFull()) {
        Log::Error("Trying to add to a full stack, check if stack is full before adding!");
        return false;
    }
    if (!IsItemAllowedOnStack(item)) {
        Log::Error("Trying to add to an item which is not allowed on the stack");
        return false;
    }
    if (item.IsCash() && _isCharacterStack) {
        Log::Error("Trying to add to an item which is cash to a character item stack");
        return false;
    }
    // The item is recorded before it is placed: AnimateToStack takes its index from the new count,
    // and OrganizeStack moves only what is in the list.
    _items.push_back(&item);
    _timeOfLastAddToStack = Time::Now();
    // The false clears the item's own CanCollect flag while it lies in the pile.
    item.AddedToHolder(*this, false);
    if (animate) {
        AnimateToStack(item);
    } else {
        item.Object().SetParent(&Object());
        OrganizeStack();
    }
    ManageRequiredItemUI();
    return true;
}

void ItemStack::RemoveItem(WorldItem&) { ManageRequiredItemUI(); }

Ref<WorldItem> ItemStack::GetAndRemoveHighestItem() {
    // References to items that no longer exist are dropped first, so that the empty check and
    // `back()` deal only with live ones.
    std::erase_if(_items, [](const Ref<WorldItem>& item) { return !item; });
    if (_items.empty())
        return nullptr;
    const Ref<WorldItem> item = _items.back();
    _items.pop_back();
    // This also stops a hop still under way, whose landing would put the item back under this
    // stack.
    item->RemovedFromHolder();
    _timeOfLastRemoveFromStack = Time::Now();
    ManageRequiredItemUI();
    return item;
}

WorldItem* ItemStack::GetHighestItem() const { return _items.empty() ? nullptr : _items.back(); }

bool ItemStack::HasItem(const WorldItem& kind) const {
    return std::ranges::any_of(
        _items, [&](const Ref<WorldItem>& item) { return item && item->ID() == kind.ID(); });
}

bool ItemStack::SameKind(const WorldItem& a, const Template<WorldItem>& b) {
    return b && b->ID() == a.ID();
}

bool ItemStack::IsItemAllowedOnStack(const WorldItem& item) const {
    if (_allowAllItems)
        return true;
    // An id taken from a live item overrides the template list. The setters keep only one of the
    // two in force, as each clears the other.
    if (!_allowedId.empty())
        return item.ID() == _allowedId;
    // With no id and an empty list nothing matches, so the stack refuses every item.
    return std::ranges::any_of(
        _allowedItems, [&](const Template<WorldItem>& allowed) { return SameKind(item, allowed); });
}

std::string ItemStack::FirstAllowedId() const {
    if (!_allowedId.empty())
        return _allowedId;
    return _allowedItems.empty() || !_allowedItems.front() ? std::string()
                                                           : _allowedItems.front()->ID();
}

void ItemStack::RemoveAllItems() {
    for (const Ref<WorldItem>& item : std::exchange(_items, {}))
        if (item)
            item->Despawn();
}

void ItemStack::DisableCollisionSphere() { Bodies::EnableTriggerSphere(Object(), false); }

void ItemStack::SetLocked(bool locked) {
    _isLocked = locked;
    ManageRequiredItemUI();
}

void ItemStack::SetAllowAllItems(bool allowAll) {
    _allowAllItems = allowAll;
    ManageRequiredItemUI();
}

void ItemStack::SetAllowedItem(const WorldItem& item) {
    // Emptying the list also rules out the icon, since ManageRequiredItemUI takes the kind to show
    // from there.
    _allowedItems.clear();
    _allowedId = item.ID();
    _allowAllItems = false;
    ManageRequiredItemUI();
}

void ItemStack::SetAllowedItem(Template<WorldItem> item) { SetAllowedItems({item}); }

void ItemStack::SetAllowedItems(std::vector<Template<WorldItem>> items) {
    _allowedItems = std::move(items);
    _allowedId.clear();
    _allowAllItems = false;
    ManageRequiredItemUI();
}

Vector3 ItemStack::GetPositionInStack(int index) const {
    const size_t markers = _stackPositions.size();
    if (markers == 0)
        return {};
    // The size of the pile decides this, not `index`, so a lone item leaves the centre for its
    // marker at the first layout after a second one arrives.
    if (_singleItemInCenter && _items.size() == 1) {
        Vector3 sum;
        for (const Ref<SceneObject>& marker : _stackPositions)
            sum += marker->LocalPosition();
        return {sum.x / float(markers), sum.y / float(markers),
                _stackPositions[0]->LocalPosition().z};
    }
    // Rows fill marker by marker. With 4 markers, index 6 gives column 2 and row 1, so at a height
    // of 0.4 the item sits 0.4 above the first marker's y.
    const size_t column = size_t(index) % markers;
    const size_t row = size_t(index) / markers;
    // The topmost item sets the spacing for all rows, so a new top item of another height shifts
    // the whole pile at the next layout.
    const WorldItem* top = GetHighestItem();
    const float height = top ? top->Height() : cHeightSpacer;
    const Vector3 marker = _stackPositions[column]->LocalPosition();
    return {marker.x, _stackPositions[0]->LocalPosition().y + float(row) * height, marker.z};
}

Quaternion ItemStack::ItemRotation() const { return Quaternion::AngleAxis(_rotation, Vector3::Up); }

void ItemStack::OrganizeStack() {
    for (size_t i = 0; i < _items.size(); ++i) {
        if (!_items[i])
            continue;
        SceneObject& object = _items[i]->Object();
        object.SetLocalPosition(GetPositionInStack(int(i)));
        object.SetLocalRotation(ItemRotation());
    }
}

// The curve starts at `p0` and ends at `p3`, and is only pulled towards the two points between. In
// AnimateToStack both are raised by `jump`, so at t = 0.5 the item is 0.75 of `jump` above the
// straight line: 1.5 for a jump of 2.
Vector3 ItemStack::CubeBezier3(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

void ItemStack::AnimateToStack(WorldItem& item) {
    const GameConfig& config = GameConfig::Get();
    SceneObject& object = item.Object();
    const Vector3 start = object.Position();
    const Quaternion startRotation = object.Rotation();
    const int index = ItemsInStack() - 1;
    const float jump = config.AnimateJumpAmount;
    item.KillTweens();
    // KillTweens clears the animating flag, so it has to be raised after that call.
    item.SetAsAnimating(true);
    const Ref<WorldItem> hopping = &item;
    Tween::Progress(object, config.AnimateToStackTime,
                    [this, hopping, start, startRotation, index, jump](float t) {
                        // The target is worked out anew at each step in world space, so the hop
                        // follows a stack that moves, such as a carried basket.
                        const Vector3 target = Object().TransformPoint(GetPositionInStack(index));
                        const Vector3 up = Vector3::Up * jump;
                        hopping->Object().SetPosition(
                            CubeBezier3(start, start + up, target + up, target, t));
                        hopping->Object().SetRotation(
                            Slerp(startRotation, Object().Rotation() * ItemRotation(), Clamp01(t)));
                    })
        .SetEase(Ease::OutSine)
        .OnComplete({this, [this, hopping, index] {
                         if (!hopping)
                             return;
                         SceneObject& landed = hopping->Object();
                         // The item is parented only on landing, and before its local pose is set,
                         // because that pose is relative to the parent.
                         landed.SetParent(&Object());
                         landed.SetLocalPosition(GetPositionInStack(index));
                         landed.SetLocalRotation(ItemRotation());
                         hopping->SetAsAnimating(false);
                         // The pile may have changed during the hop, so everything is laid out
                         // again by its present index and size.
                         OrganizeStack();
                     }});
}

void ItemStack::ManageRequiredItemUI() {
    if (!_showRequiredItemUI)
        return;
    if (!Object().IsActive() || _allowAllItems || _allowedItems.empty() || HasItems()) {
        ReturnRequiredItemUI();
        return;
    }
    const Template<WorldItem>& first = _allowedItems.front();
    // An icon that is already up stays, so repeated calls do not spawn a second one.
    if (_requiredItemUI || !first || first->IconTex().empty())
        return;
    const PrefabsConfig& prefabs = PrefabsConfig::Get();
    if (!prefabs.RequiredItemUIPrefab)
        return;
    _requiredItemUI = Pool::Spawn(prefabs.RequiredItemUIPrefab, Object().Position());
    if (_requiredItemUI)
        _requiredItemUI->Init(*first);
}

void ItemStack::ReturnRequiredItemUI() {
    // The member is cleared as the icon is taken, so a second call finds nothing to return.
    if (const Ref<RequiredItemUI> icon = std::exchange(_requiredItemUI, nullptr))
        Pool::Despawn(icon->Object());
}

} // namespace Vorlan
