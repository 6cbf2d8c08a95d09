#pragma once

#include "engine/scene/Component.h"

namespace ClientServerShared {
struct FactoryManagerData;
}

namespace Vorlan {

class ConveyorWorker;
class ItemStack;
class Store;

/// Owns the store's conveyor stations, restores them, and reports how many products a second the
/// built line heads can start, which paces the customers.
class FactoryManager : public Component {
public:
    const std::vector<Ref<ConveyorWorker>>& ConveyorWorkers() const { return _conveyorWorkers; }
    float OutputPotentialPerSecond() const { return _outputPotentialPerSecond; }

    void Init(Store& store);
    void Load(const ClientServerShared::FactoryManagerData& data);
    ClientServerShared::FactoryManagerData Save() const;
    /// The end stacks of the lines, in station order.
    std::vector<Ref<ItemStack>> GetConveyorEndStacks() const;
    void CalculateOutput();

protected:
    void Update() override { CalculateOutput(); }

private:
    std::vector<Ref<ConveyorWorker>> _conveyorWorkers;
    float _outputPotentialPerSecond = 999;
    Ref<Store> _store;
};

} // namespace Vorlan
