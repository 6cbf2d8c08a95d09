/*
 * Lists the members of the store's save records, once for both writing and reading. ToJson and
 * FromJson start at StoreData, and the nested records are reached through its four parts. The key
 * strings are therefore the save format, and renaming one orphans the value in existing saves.
 */
#include "shared/StoreData.h"

#include "engine/base/Fields.h"

namespace ClientServerShared {

void BuildableData::Describe(Vorlan::Fields& fields) {
    // The conveyor, pallet and kiosk records inherit this listing unchanged, so a key added here
    // appears in all three.
    fields("AmountGiven", AmountGiven);
    fields("IsBuilt", IsBuilt);
    fields("UpgradeLevel", UpgradeLevel);
}

void AIControllerData::Describe(Vorlan::Fields& fields) {
    fields("ConfigID", ConfigID);
    fields("Position", Position);
    fields("QueueIndex", QueueIndex);
}

void WorkerAIData::Describe(Vorlan::Fields& fields) {
    // The base lists its members into the same visitor, so a worker is one flat record with
    // ConfigID beside IsHired.
    AIControllerData::Describe(fields);
    fields("IsHired", IsHired);
    fields("IsInHireQueue", IsInHireQueue);
}

void FactoryManagerData::Describe(Vorlan::Fields& fields) {
    fields("AllConveyorWorkerData", AllConveyorWorkerData);
}

void FoodStackManagerData::Describe(Vorlan::Fields& fields) {
    fields("AllPalletsData", AllPalletsData);
}

void SelfServiceAreaData::Describe(Vorlan::Fields& fields) {
    fields("AllKiosksData", AllKiosksData);
}

void WorkerManagerData::Describe(Vorlan::Fields& fields) {
    fields("AllWorkersData", AllWorkersData);
}

void StoreData::Describe(Vorlan::Fields& fields) {
    fields("FactoryManagerData", FactoryManagerData);
    fields("FoodStackManagerData", FoodStackManagerData);
    fields("SelfServiceAreaData", SelfServiceAreaData);
    fields("WorkerManagerData", WorkerManagerData);
}

std::string StoreData::ToJson() const { return Vorlan::ToJson(*this).DumpIndented(); }

StoreData StoreData::FromJson(std::string_view json) {
    return Vorlan::FromJson<StoreData>(Vorlan::Json::Parse(json));
}

} // namespace ClientServerShared
