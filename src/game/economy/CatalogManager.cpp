/*
 * Requests the backend's catalog and reports only how the call went: the answer's JSON is dropped,
 * and a PlayFab error is wrapped in a `VorlanError` before it reaches `onFailure`.
 */
#include "game/economy/CatalogManager.h"

#include "game/online/BackendCalls.h"

namespace Vorlan {

void CatalogManager::FetchCatalog(Callback<> onSuccess,
                                  Callback<const ErrorCodes::VorlanError&> onFailure) {
    BackendCalls::CallPlayFab("Client/GetCatalogItems", Json::Object(),
                              "PlayfabRequest: GetCatalogItemsRequest",
                              {this, [onSuccess](const Json&) { onSuccess(); }},
                              {this, [onFailure](const PlayFab::Error& error) {
                                   onFailure(ErrorCodes::VorlanError(error));
                               }});
}

} // namespace Vorlan
