#pragma once

#include "engine/scene/Component.h"
#include "game/boot/ReloadGameReason.h"

namespace Vorlan {

/// Lives in the small scene that outlasts a full restart: once every other scene has gone, it
/// boots the game again from the loading screen and hands over why.
class RestartSceneService : public Component {
public:
    static constexpr std::string_view cLoadingScreen = "LoadingScreen";

    ReloadGameReason GetReloadGameReason() const { return _reloadGameReason; }
    void SetReloadGameReason(ReloadGameReason reason) { _reloadGameReason = reason; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    Routine ReloadRoutine();

    ReloadGameReason _reloadGameReason = ReloadGameReason::None;
    /// Keeps it to one reload.
    bool _reloading = false;
};

} // namespace Vorlan
