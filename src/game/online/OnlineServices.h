#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Vorlan {

class ServiceHub;

/// Brings up the clients of the outside services for the whole run, and hands the connectivity
/// checks and the remote-config fetch to them. It must come before the network and remote-config
/// services in its scene, since they take their probe and fetcher when they are created. With
/// the shipped settings every client reaches the backend inside the game.
class OnlineServices : public Component {
public:
    /// Null before this component is created and after it is destroyed.
    static ServiceHub* Hub();

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::unique_ptr<ServiceHub> _hub;
};

} // namespace Vorlan
