/*
 * Carries inventory requests to the backend and turns the answers into records, items or ids.
 * Fetched records and those of a login take one path: a routine on the economy service waits for
 * the catalog, then has the client inventory split and save them. Unlocking and upgrading leave
 * the local records alone and hand their result to the caller's callback. PlayFab errors are
 * logged and turned into the game's own error type before onFailure gets them.
 */
#include "game/economy/inventory/ClientInventoryRemote.h"

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "game/core/Service.h"
#include "game/economy/CatalogBaseConfig.h"
#include "game/economy/EconomyService.h"
#include "game/economy/inventory/ClientInventory.h"
#include "game/online/BackendCalls.h"

namespace Vorlan {

using ClientServerShared::Economy::ItemInstance;

namespace {

// Anything but an array, such as an absent field, gives an empty list.
InstanceList ReadRecords(const Json& records) {
    InstanceList list;
    if (records.IsArray())
        for (const Json& record : records.Items())
            list.push_back(std::make_shared<ItemInstance>(FromJson<ItemInstance>(record)));
    return list;
}

// Each call builds a new object, so UpgradeContainerRemote can add the container's id without
// changing the arguments of other calls.
Json TitleDataArguments() {
    Json arguments = Json::Object();
    arguments.Set("titleDataVersion", "development");
    return arguments;
}

} // namespace

void ClientInventoryRemote::RefreshInventoryRemote(Callback<> onSuccess,
                                                   OnInventoryFailure onFailure) {
    BackendCalls::CallPlayFab(
        "Client/GetUserInventory", Json::Object(), "PlayfabRequest: GetUserInventory",
        {this,
         [this, onSuccess](const Json& result) {
             // This starts the routine and does not wait for it, so onSuccess may run before the
             // records are split. OnInventoryRefreshed marks the moment they are.
             RefreshFromRemoteData(ReadRecords(result["Inventory"]));
             onSuccess();
         }},
        {this, [onFailure](const PlayFab::Error& error) {
             const ErrorCodes::VorlanError vorlanError(error);
             Log::Error("Could Not Refresh the inventory: {}", vorlanError.ToString());
             onFailure(vorlanError);
         }});
}

void ClientInventoryRemote::RefreshFromRemoteData(InstanceList list) {
    const Ref<EconomyService> economy = Service<EconomyService>::Get();
    // The service runs the routine, so without one the list is dropped and the present records
    // stay.
    if (economy)
        economy->StartRoutine(RefreshFromRemoteDataRoutine(std::move(list)));
}

Routine ClientInventoryRemote::RefreshFromRemoteDataRoutine(InstanceList list) {
    const Ref<EconomyService> economy = Service<EconomyService>::Get();
    // The wait is needed because items are built with their catalog configs. The list and the
    // service reference live in the routine's frame, so they last through it; a null service ends
    // the wait.
    co_await WaitUntil([&] { return !economy || economy->FetchedRemoteItems(); });
    _clientInventory.ProcessRawData(std::move(list));
    // Saving must come second: it writes the list that ProcessRawData has just replaced, and in
    // the other order the old records would be stored.
    _clientInventory.SaveLocally();
}

void ClientInventoryRemote::GrantDefaultItemsRemote(Callback<> onSuccess,
                                                    OnInventoryFailure onFailure) {
    // The response's contents are ignored, and the local inventory is not refreshed here.
    BackendCalls::CallServerFunction(
        "GrantDefaultEquipment", TitleDataArguments(), "AzureRequest: GrantDefaultEquipment",
        {this, [onSuccess](const VorlanServerResponse&) { onSuccess(); }}, std::move(onFailure));
}

void ClientInventoryRemote::UnlockContainerRemote(
    const std::string& containerID, Callback<const std::vector<InventoryItem>&> onSuccess,
    OnInventoryFailure onFailure) {
    Json request = Json::Object();
    request.Set("ContainerItemId", containerID);
    request.Set("CatalogVersion", Json());
    BackendCalls::CallPlayFab(
        "Client/UnlockContainerItem", std::move(request), "PlayfabRequest: UnlockContainerItem",
        {this,
         [onSuccess](const Json& result) {
             std::vector<InventoryItem> granted;
             const Ref<EconomyService> economy = Service<EconomyService>::Get();
             for (const std::shared_ptr<ItemInstance>& record :
                  ReadRecords(result["GrantedItems"])) {
                 const CatalogBaseConfig* config =
                     economy ? economy->GetItemConfig(record->ItemId) : nullptr;
                 // An item needs its config, so a record unknown to the catalog is logged and left
                 // out: three records with one unknown id give two items.
                 if (config)
                     granted.emplace_back(record, *config);
                 else
                     Log::Error("No item found with ID '{}'", record->ItemId);
             }
             // Tests the backend's answer rather than the items built from it, so an empty
             // container is told apart from one with unknown items. Either way onSuccess follows.
             if (!result["GrantedItems"].IsArray() || result["GrantedItems"].Items().empty())
                 Log::Error("Unlocked container but no items were within it!");
             onSuccess(granted);
         }},
        {this, [onFailure](const PlayFab::Error& error) {
             const ErrorCodes::VorlanError vorlanError(error);
             Log::Error("UnlockContainer: {}", vorlanError.ToString());
             onFailure(vorlanError);
         }});
}

void ClientInventoryRemote::UpgradeContainerRemote(const std::string& containerID,
                                                   Callback<const std::string&> onSuccess,
                                                   OnInventoryFailure onFailure) {
    Json arguments = TitleDataArguments();
    arguments.Set("containerID", containerID);
    BackendCalls::CallServerFunction("UpgradeContainer", std::move(arguments),
                                     "AzureRequest: UpgradeContainer",
                                     {this,
                                      [onSuccess](const VorlanServerResponse& response) {
                                          // An answer without data becomes an empty id, which is
                                          // also what an offline upgrade reports when there is
                                          // nothing to upgrade to.
                                          onSuccess(response.Data().value_or(""));
                                      }},
                                     std::move(onFailure), {.logTiming = true, .logResult = true});
}

} // namespace Vorlan
