#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Ease.h"

namespace Vorlan {

class CatalogCharacterConfig;
class Character;
class ItemStack;
class WorldItem;

/// A table where a worker turns each input good into an output good, one at a time.
class TransformationTable : public Component {
public:
    void Describe(Fields& fields) override;
    Ref<class Character> Character() const { return _character; }
    void Init();

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    Routine JobRoutine();

    Ref<class Character> _character;
    Asset<CatalogCharacterConfig> _outfit;
    Ref<ItemStack> _inputStack;
    Ref<ItemStack> _transformationStack;
    Ref<ItemStack> _outputStack;
    Template<WorldItem> _inputItem;
    Template<WorldItem> _outputItem;
    bool _initiated = false;
};

class Spline;
class SplineFollower;

/// A truck that carries away the goods put on its stack once the stack is full, and comes back
/// empty.
class DeliveryTruck : public Component {
public:
    void Describe(Fields& fields) override;
    bool IsDriving() const { return _isDriving; }

protected:
    void OnCreate() override;
    void Update() override;

private:
    Routine DriveAwayRoutine();
    Routine DriveLeg(Ref<Spline> spline, float from, float to, float seconds, Ease ease);

    Ref<ItemStack> _itemStack;
    Ref<SplineFollower> _splineFollower;
    Ref<Spline> _driveAwaySpline;
    Ref<Spline> _driveBackSpline;
    Ref<Spline> _reverseSpline;
    bool _isDriving = false;
};

} // namespace Vorlan
