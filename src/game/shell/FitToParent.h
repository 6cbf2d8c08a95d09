#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

/// Shrinks its object evenly when it would not fit inside its parent with a margin, as a tall
/// panel does in a wide window, and leaves it at its own size when it fits.
class FitToParent : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void LateUpdate() override;

    float _margin = 40; ///< Canvas units kept free on every side.
    bool _shrunk = false;
};

} // namespace Vorlan
