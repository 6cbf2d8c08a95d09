#pragma once

#include "engine/scene/Component.h"

namespace Vorlan::Social {

/// Brings the social side up each time online mode comes on: connects the messaging client
/// with the session, reloads the friends and finds the player's clan, and then counts what is
/// unread. Online mode is never on at start-up, so this is where the counts first appear.
class SocialConnection : public Component {
public:
    /// Whether the last connection finished (friends and clan looked up, counts asked for).
    bool Connected() const { return _connected; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Connect();
    void StepDone();

    int _stepsLeft = 0;
    bool _connected = false;
};

} // namespace Vorlan::Social
