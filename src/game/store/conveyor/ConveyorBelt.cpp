/*
 * Carries items along a straight line and hands them to the next holder, or lets them loose when
 * there is none. While the belt is moving, Update calls Step once a frame, and the stripes scroll
 * by the same distance so that markings and goods agree. The head ConveyorWorker of a line
 * switches the belts on and off, and reads the blocked flag that Step sets when the next holder
 * refuses an item.
 */
#include "game/store/conveyor/ConveyorBelt.h"

#include "game/store/config/GameConfig.h"
#include "game/store/conveyor/ConveyorWorker.h"
#include "game/store/core/Visuals.h"
#include "game/store/items/WorldItem.h"

#include <algorithm>

namespace Vorlan {

VORLAN_COMPONENT(ConveyorBelt);

namespace {
/// A belt at speed 1 moves this far each frame: 0.6 m a second.
constexpr float StepPerSpeed = 0.01f;
/// The spacing of the belt's markings, which they scroll through.
constexpr float StripeSpacing = 0.5f;
} // namespace

void ConveyorBelt::Describe(Fields& fields) {
    fields("nextHolder", _nextHolder);
    fields("conveyorWorker", _conveyorWorker);
    fields("startPoint", _startPoint);
    fields("endPoint", _endPoint);
    fields("stripes", _stripes);
}

Vector3 ConveyorBelt::StartPoint() const {
    return _startPoint ? _startPoint->Position() : Object().Position();
}

Vector3 ConveyorBelt::EndPoint() const {
    return _endPoint ? _endPoint->Position() : Object().Position();
}

// Does no check for room and returns true each time, so a caller that cares asks CanAccept first,
// as Step does. The item snaps onto the line without animation, whatever the second argument says.
bool ConveyorBelt::AddItem(WorldItem& item, bool) {
    item.AddedToHolder(*this, false);
    _items.push_back(&item);
    item.Object().SetParent(&Object());
    item.Object().SetPosition(FindNearestPointOnLine(item.Object().Position()));
    return true;
}

void ConveyorBelt::RemoveItem(WorldItem& item) {
    // Empty references are swept out in the same pass.
    std::erase_if(_items, [&](const Ref<WorldItem>& held) { return !held || held == &item; });
    item.RemovedFromHolder();
}

void ConveyorBelt::SetIsMoving(bool moving) {
    _isMoving = moving;
    // The maximum is kept while the belt stands still, so starting again restores the speed.
    SetActiveBeltSpeed(moving ? _maxBeltSpeed : 0);
}

void ConveyorBelt::SetActiveBeltSpeed(float speed) {
    _beltSpeed = speed;
    Visuals::SetMaterialFloat(Object(), "_BeltSpeed", speed);
}

Vector3 ConveyorBelt::FindNearestPointOnLine(Vector3 point) const {
    const Vector3 start = StartPoint();
    const Vector3 line = EndPoint() - start;
    const float length = line.Length();
    // A belt with start and end in one place has no direction, and dividing by its length would
    // fail.
    if (length < 1e-5f)
        return start;
    const Vector3 direction = line / length;
    // Clamped to the belt: on a line from x = 0 to x = 4, a point at x = 3 beside it maps to 3,
    // and one at x = 5 maps to 4.
    return start + direction * Clamp(Dot(direction, point - start), 0, length);
}

void ConveyorBelt::Update() {
    ScrollStripes();
    if (_isMoving)
        Step();
}

void ConveyorBelt::Step() {
    const Vector3 end = EndPoint();
    const float step = _beltSpeed * StepPerSpeed;
    _blocked = false;
    // Walks a copy, because RemoveItem changes the list during the loop. An item that has since
    // gone or changed holder is skipped.
    for (const Ref<WorldItem>& item : std::vector(_items)) {
        if (!item || item->Holder() != this)
            continue;
        SceneObject& object = item->Object();
        const Vector3 before = object.Position();
        const Vector3 direction = (end - before).Normalized();
        const Vector3 after = before + direction * step;
        // The dot product turns negative once a step crosses the end: with the end at 10, a step
        // from 9.995 to 10.005 does so. The length test covers an item that lands on the end
        // itself, where the dot product is zero.
        if (Dot(before - end, after - end) >= 0 && (after - end).SquaredLength() > 1e-8f) {
            object.SetPosition(after);
            continue;
        }
        // Past the end. A next holder that has no room keeps the item waiting at the end, and a
        // line whose end is blocked stops, so that nothing made is ever dropped.
        if (_nextHolder) {
            if (!_nextHolder->CanAccept(*item)) {
                object.SetPosition(end);
                _blocked = true;
                continue;
            }
            // The item leaves this belt before the next holder takes it, so that the last holder
            // it hears of is the new one.
            RemoveItem(*item);
            _nextHolder->AddItem(*item, true);
        } else {
            RemoveItem(*item);
            object.SetParent(nullptr);
            item->MakeDynamic(direction * GameConfig::Get().ConveyorForceAtEnd, 1);
            item->SetAsCollectable();
        }
    }
}

void ConveyorBelt::ScrollStripes() {
    if (!_stripes)
        return;
    const Vector3 line = EndPoint() - StartPoint();
    // Wrapping at the stripe spacing puts each marking where its neighbour was, so the jump does
    // not show: 0.495 + 0.01 becomes 0.005.
    _scroll = Repeat(_scroll + _beltSpeed * StepPerSpeed, StripeSpacing);
    // The belt's direction is in world space, but the offset is set as a local position, so it is
    // first turned into the parent's space.
    const Vector3 direction = _stripes->Parent()
                                  ? _stripes->Parent()->Rotation().Inverse() * line.Normalized()
                                  : line.Normalized();
    _stripes->SetLocalPosition(direction * _scroll);
}

} // namespace Vorlan
