#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

/// Fades out a hint of the running game, through the canvas group on its object, while any
/// screen or popup other than the in-game screen is shown over the game: a hint to drag the
/// joystick reads wrongly under the settings or a menu.
class HideUnderScreens : public Component {
public:
    void Describe(Fields&) override {}

protected:
    void LateUpdate() override;
};

} // namespace Vorlan
