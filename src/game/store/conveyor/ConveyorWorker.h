#pragma once

#include "engine/content/Template.h"
#include "game/store/buildables/Buildable.h"

namespace ClientServerShared {
struct ConveyorWorkerData;
}

namespace Vorlan {

class CatalogCharacterConfig;
class Character;
class CombinedWorldItem;
class ConveyorBelt;
class ItemStack;
class WorldItem;

/// A station of a conveyor line, with its worker, its input stack and its stretch of belt. The
/// line's head starts each product; every later station adds its part to a product that passes
/// through its working area.
class ConveyorWorker : public Buildable {
public:
    void Describe(Fields& fields) override;

    bool IsFirstInConveyorLine() const { return _isFirstInConveyorLine; }
    Ref<ConveyorWorker> NextConveyorWorker() const { return _nextConveyorWorker; }
    Ref<class Character> Character() const { return _character; }
    Ref<class ConveyorBelt> ConveyorBelt() const { return _conveyorBelt; }
    Ref<ItemStack> InputStack() const { return _inputStack; }
    /// The input stack or the worker's hand holds something.
    bool HasAnItemToAdd() const;

    void Init(class Store& store) override;
    void Build() override;
    void Upgrade() override;
    void Load(const ClientServerShared::ConveyorWorkerData& data);
    ClientServerShared::ConveyorWorkerData Save() const;

    float CalculateConveyorBeltSpeed() const;
    float CalculateConveyorAddDelay() const;
    /// Sets the speed of this belt and of every belt after it.
    void SetBeltMaxSpeed(float maxSpeed);
    /// Whether every station from here down the line has something to add.
    bool DoAllDownlineWorkersHaveItems() const;
    bool IsItemInWorkingArea(const WorldItem& item) const;
    void ConvertItemToCombinedAndAddToBelt(WorldItem& item);

protected:
    void Update() override;

private:
    /// The belts from this station's down the line, at most 99.
    std::vector<class ConveyorBelt*> DownlineBelts() const;
    void StartJob();
    Routine JobRoutine();
    Routine WaitForItemToPassBy(Ref<WorldItem> item);

    bool _isFirstInConveyorLine = false;
    Ref<ConveyorWorker> _nextConveyorWorker;
    Template<WorldItem> _inputItem;
    Asset<CatalogCharacterConfig> _outfit;
    Ref<class Character> _character;
    Ref<class ConveyorBelt> _conveyorBelt;
    Ref<ItemStack> _inputStack;
    Ref<SceneObject> _crossOverPointA;
    Ref<SceneObject> _crossOverPointB;
    Ref<CombinedWorldItem> _lastItemAddedTo;
    /// Stations before this one on its line: a product reaches it with that many parts.
    size_t _lineIndex = 0;
    RoutineHandle _job;
};

} // namespace Vorlan
