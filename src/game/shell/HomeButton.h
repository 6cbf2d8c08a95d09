#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

/// The in-game screen's way back to the main menu: it brings the tab bar and the active tab's
/// page back and hides the screen it sits on. Play on the home screen returns to the store.
class HomeButton : public Component {
public:
    void Describe(Fields& fields) override;

    void OnPressed();
};

} // namespace Vorlan
