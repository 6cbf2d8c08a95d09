#include "game/online/AccountRecovery.h"

#include "game/boot/LoadingController.h"
#include "game/core/Service.h"
#include "game/core/player/ClientPlayerInfo.h"
#include "game/online/BackendCalls.h"
#include "game/online/PlayfabUtils.h"

#include "services/device/DeviceIdentity.h"

#include "shared/SharedGameConsts.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"

#include <utility>

namespace Vorlan::AccountRecovery {
namespace {

/// Stores `text` under `key`, or removes the key when the account has no such record.
void StoreOrForget(std::string_view key, const Json& text) {
    if (text.IsString())
        Preferences::SetString(key, text.AsString());
    else
        Preferences::DeleteKey(key);
}

/// The device's own records would otherwise go up over the recovered account's at the next
/// sync: the recovered records and ids replace them before the restart.
void TakeOver(const Json& login, const Json& profile) {
    namespace Consts = ClientServerShared::SharedGameConsts;
    Preferences::SetString(ClientPlayerInfo::cPlayerMasterIDKey, login["PlayFabId"].AsString());
    Preferences::SetString(ClientPlayerInfo::cPlayerTitleIDKey,
                           login["EntityToken"]["Entity"]["Id"].AsString());
    const Json& objects = profile["Objects"];
    StoreOrForget("entitydata", objects["data"]["EscapedDataObject"]);
    StoreOrForget("entityreadonlydata", objects["readonly"]["EscapedDataObject"]);
    const Json& payload = login["InfoResultPayload"];
    StoreOrForget("data", payload["UserData"][Consts::PLAYER_DATA_KEY]["Value"]);
    StoreOrForget("readOnlyData",
                  payload["UserReadOnlyData"][Consts::READONLY_PLAYER_DATA_KEY]["Value"]);
    if (const Ref<LoadingController> loading = Service<LoadingController>::Get())
        loading->UnloadAllScenesAndRestart(ReloadGameReason::RecoveredAccount);
}

} // namespace

void Recover(Tracked* owner, std::string_view loginPath, Json loginRequest, Callback<> onFailed) {
    loginRequest.Set("InfoRequestParameters", PlayfabUtils::PlayerCombinedInfoRequestParams());
    const std::string path(loginPath);
    BackendCalls::CallPlayFab(
        path, std::move(loginRequest), "PlayfabRequest: " + path.substr(path.find('/') + 1),
        {owner,
         [owner, onFailed](const Json& login) {
             const std::string device = DeviceIdentity::UniqueId(Engine::DataDirectory());
             BackendCalls::CallPlayFab(
                 "Client/LinkAndroidDeviceID", {{"AndroidDeviceId", device}, {"ForceLink", true}},
                 "PlayfabRequest: LinkAndroidDeviceID",
                 {owner,
                  [owner, login, onFailed](const Json&) {
                      Log::Info("Successfully linked device ID to playfab account");
                      BackendCalls::CallPlayFab(
                          "Profile/GetProfile",
                          {{"Entity", login["EntityToken"]["Entity"]}, {"DataAsObject", false}},
                          "PlayfabRequest: GetEntityProfileRequest",
                          {owner,
                           [login](const Json& reply) { TakeOver(login, reply["Profile"]); }},
                          {owner, [onFailed](const PlayFab::Error&) { onFailed(); }});
                  }},
                 {owner, [onFailed](const PlayFab::Error& error) {
                      Log::Error("Failed to link device ID to playfab account {}",
                                 error.GenerateErrorReport());
                      onFailed();
                  }});
         }},
        {owner, [onFailed](const PlayFab::Error&) { onFailed(); }});
}

} // namespace Vorlan::AccountRecovery
