#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

/// The base of every screen. Screens are made once, when their UI scene loads, and then only
/// shown and hidden on the view stack.
class ViewModel : public Component {
public:
    /// Activates the screen's object.
    virtual void Show() { Object().SetActive(true); }
    virtual void Hide() { Object().SetActive(false); }
};

} // namespace Vorlan
