#pragma once

#include "engine/base/Math.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vorlan {
class Fields;
}

/// The save tree of a store, kept inside the player's entity record. The game fills it from the
/// live store and reads it back into the stations and workers; these are the plain records only.
namespace ClientServerShared {

/// The state of one station that is bought and upgraded.
struct BuildableData {
    void Describe(Vorlan::Fields& fields);

    int AmountGiven = 0; ///< Soft currency paid into the station so far.
    bool IsBuilt = false;
    /// A stored record without this member reads as 1.
    int UpgradeLevel = 1;
};

struct ConveyorWorkerData : BuildableData {};
struct PalletData : BuildableData {};
struct SelfServiceKioskData : BuildableData {};

/// The state of one AI agent.
struct AIControllerData {
    void Describe(Vorlan::Fields& fields);

    std::optional<std::string> ConfigID;
    Vorlan::Vector3 Position;
    int QueueIndex = 0; ///< Written only for a worker in the hire queue.
};

struct WorkerAIData : AIControllerData {
    void Describe(Vorlan::Fields& fields);

    bool IsHired = false;
    bool IsInHireQueue = false;
};

/// Keyed by station id. Workers that share an id share one entry.
struct FactoryManagerData {
    void Describe(Vorlan::Fields& fields);

    std::map<std::string, ConveyorWorkerData> AllConveyorWorkerData;
};

struct FoodStackManagerData {
    void Describe(Vorlan::Fields& fields);

    std::map<std::string, PalletData> AllPalletsData;
};

struct SelfServiceAreaData {
    void Describe(Vorlan::Fields& fields);

    std::map<std::string, SelfServiceKioskData> AllKiosksData;
};

struct WorkerManagerData {
    void Describe(Vorlan::Fields& fields);

    std::vector<WorkerAIData> AllWorkersData; ///< In the manager's list order.
};

/// Each part is absent (null) until the store writes it; an absent part restores nothing.
struct StoreData {
    void Describe(Vorlan::Fields& fields);

    /// Indented, nulls included.
    std::string ToJson() const;
    /// Throws `Vorlan::JsonError` when the text is not a store record.
    static StoreData FromJson(std::string_view json);

    std::optional<ClientServerShared::FactoryManagerData> FactoryManagerData;
    std::optional<ClientServerShared::FoodStackManagerData> FoodStackManagerData;
    std::optional<ClientServerShared::SelfServiceAreaData> SelfServiceAreaData;
    std::optional<ClientServerShared::WorkerManagerData> WorkerManagerData;
};

} // namespace ClientServerShared
