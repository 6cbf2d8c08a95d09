#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

namespace Vorlan {

/// One coin that bursts out from where it starts, hangs a moment and then drops into its target,
/// for a screen that wants a single coin rather than a counter's burst.
class DooberCoin : public Component {
public:
    bool Doobering() const { return _doobering; }

    /// Flies from `start` to `end` (positions of the coin's object); the burst reaches up to 150
    /// canvas units, times `canvasScale`, from the start.
    void Doober(Vector3 start, Vector3 end, float canvasScale, Callback<> onComplete);

private:
    void Arrived();

    bool _doobering = false;
    Callback<> _onComplete;
};

} // namespace Vorlan
