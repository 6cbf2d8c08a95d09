#pragma once

#include "game/store/items/ItemHolder.h"

namespace Vorlan {

class ConveyorWorker;

/// One station's stretch of a conveyor line. Goods ride it toward its end point and then pass to
/// the next holder: the next station's belt, or the line's end stack.
class ConveyorBelt : public ItemHolder {
public:
    void Describe(Fields& fields) override;

    Ref<ItemHolder> NextHolder() const { return _nextHolder; }
    Ref<class ConveyorWorker> ConveyorWorker() const { return _conveyorWorker; }
    const std::vector<Ref<WorldItem>>& Items() const { return _items; }
    bool IsMoving() const { return _isMoving; }
    float MaxBeltSpeed() const { return _maxBeltSpeed; }
    float BeltSpeed() const { return _beltSpeed; }
    /// An item waits at the end for the next holder to have room.
    bool IsBlocked() const { return _blocked; }
    Vector3 StartPoint() const;
    Vector3 EndPoint() const;

    bool AddItem(WorldItem& item, bool animate) override;
    void RemoveItem(WorldItem& item) override;
    void SetIsMoving(bool moving);
    void SetActiveBeltSpeed(float speed);
    void SetMaxBeltSpeed(float speed) { _maxBeltSpeed = speed; }
    void SetNextBelt(ConveyorBelt* belt) { _nextHolder = belt; }
    void SetNextHolder(ItemHolder* holder) { _nextHolder = holder; }
    /// The point of the belt's line nearest to `point`.
    Vector3 FindNearestPointOnLine(Vector3 point) const;

    /// Moves every item one frame along; items past the end go on to the next holder.
    void Step();

protected:
    void Update() override;

private:
    void ScrollStripes();

    Ref<ItemHolder> _nextHolder;
    Ref<class ConveyorWorker> _conveyorWorker;
    Ref<SceneObject> _startPoint;
    Ref<SceneObject> _endPoint;
    /// Markings on the belt that slide along to show that it runs.
    Ref<SceneObject> _stripes;
    std::vector<Ref<WorldItem>> _items;
    bool _isMoving = false;
    float _maxBeltSpeed = 1;
    float _beltSpeed = 0;
    float _scroll = 0;
    bool _blocked = false;
};

} // namespace Vorlan
