#pragma once

#include "engine/base/Current.h"

namespace Vorlan {

/// Routes touches to controls, lays canvases out and draws them.
class UISystem : public Current<UISystem> {
public:
    /// First in the frame, so that the world can tell which touches are claimed.
    void HandleInput() {}
    /// After the late hooks.
    void Update() {}
    /// Over what the cameras drew.
    void Draw() {}
};

} // namespace Vorlan
