#pragma once

#include "engine/base/Current.h"

namespace Vorlan {

/// Draws what the cameras see.
class Renderer : public Current<Renderer> {
public:
    /// Advances clips, effects and trails, between the tweens and the late hooks.
    void Update() {}
    void Draw() {}
};

} // namespace Vorlan
