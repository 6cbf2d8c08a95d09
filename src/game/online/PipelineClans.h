#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

namespace Vorlan {

/// What the connection pipeline needs of the clans service: find the local player's clan, if
/// any, and make it theirs. The clans service derives from it and registers itself under this
/// type as well as its own; without one the pipeline's clan step does nothing.
class PipelineClans : public Component {
public:
    /// `onDone` comes once, whether a clan was found, none was, or the request failed.
    virtual void FindClanForLocalPlayer(Callback<> onDone) = 0;
};

} // namespace Vorlan
