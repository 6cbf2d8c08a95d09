#pragma once

#include "game/core/player/ClientPlayerInfo.h"
#include "game/shell/ScreenLookup.h"
#include "game/support/GameFixture.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"

#include "services/ServiceHub.h"
#include "services/playfab/PlayFabClient.h"

#include <thread>

namespace Vorlan::Testing {

/// A game whose services reach the backend inside it, as the shipped game's do. Answers come
/// from another thread, so waiting runs frames in real time.
class OnlineFixture : public GameFixture {
protected:
    /// Runs frames until `done`, for a few seconds at most.
    template <class Done> bool RunUntil(Done done, int frames = 1500) {
        for (int frame = 0; frame < frames && !done(); ++frame) {
            engine->RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    /// Logs the services in as a device, and returns the login's answer.
    Json LoginAs(const std::string& device) {
        ServiceHub::Get().PlayFab().ForgetAllCredentials();
        std::optional<Json> answer;
        ServiceHub::Get().PlayFab().Call(
            "Client/LoginWithAndroidDeviceID",
            {{"AndroidDeviceId", device},
             {"InfoRequestParameters", {{"GetUserAccountInfo", true}}}},
            {&owner, [&](const Json& d) { answer = d; }},
            {&owner, [&](const PlayFab::Error& e) { ADD_FAILURE() << e.GenerateErrorReport(); }});
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
        return answer.value_or(Json());
    }

    /// Boots the game, logs its services in as a device and takes the account's master id.
    bool BootLoggedIn(const std::string& device) {
        if (!Boot())
            return false;
        const Json login = LoginAs(device);
        ClientPlayerInfo::SetPlayerIDsFromRemote(login["PlayFabId"].AsString(), std::nullopt);
        return true;
    }

    /// Opens a popup of the UI scenes by its type, as the settings screen does.
    template <class T> T* OpenPopup(std::string_view typeName) {
        const Ref<UIService> ui = Service<UIService>::Get();
        if (!OpenScreen(ui, typeName))
            return nullptr;
        return dynamic_cast<T*>(ui->ViewStack()->FindViewModel(typeName));
    }

    struct Owner : Tracked {
    } owner;
};

} // namespace Vorlan::Testing
