#pragma once

#include "engine/base/Current.h"

namespace Vorlan {

/// Plays sounds.
class AudioSystem : public Current<AudioSystem> {
public:
    explicit AudioSystem(bool /*openDevice*/) {}
    void Update() {}
    void SetPaused(bool /*paused*/) {}
};

} // namespace Vorlan
