#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class NetworkService;

/// A panel that says the game is offline, with a Reconnect button; while an entry to online mode
/// is under way, and for a moment after a press, it says that it is connecting.
class OfflineOverlay : public Component {
public:
    void Describe(Fields& fields) override;
    void OnReconnectPressed();

private:
    void OnStart() override;
    void Update() override;

    Ref<SceneObject> _offlineContainer;
    Ref<SceneObject> _connectingContainer;
    Ref<NetworkService> _networkService;
    double _timeOfLastReconnectPress = -999;
};

} // namespace Vorlan
