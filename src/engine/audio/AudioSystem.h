#pragma once

#include "engine/base/Current.h"
#include "engine/base/Math.h"

#include <memory>
#include <string>
#include <string_view>

namespace Vorlan {

/// Plays the sound groups of `content/sounds/` on the audio device. Without a device, or when
/// told not to open one, the game runs silent and every call still checks its group's name.
class AudioSystem : public Current<AudioSystem> {
public:
    explicit AudioSystem(bool openDevice);
    ~AudioSystem();

    /// Once a logic frame: starts the delayed sounds that are due.
    void Update();
    /// Holds every sound, and the delays, while the app is away.
    void SetPaused(bool paused);

    /// Whether sounds reach a device.
    bool IsAudible() const;
    /// How many voices are playing `group` now.
    int CountSounding(std::string_view group) const;

private:
    friend struct AudioAccess;
    struct Device;
    std::unique_ptr<Device> _device;
};

/// What the game calls. Each does nothing when no audio system runs.
namespace Audio {

/// Plays one variant of `group` at random, `pitch` times as high, after `delay` seconds of game
/// time. An unknown group logs an error once.
void Play(std::string_view group, float pitch = 1, float delay = 0);
/// The same, from a place in the world, so that it fades with distance from the listener.
void PlayAt(std::string_view group, Vector3 position, float pitch = 1, float delay = 0);
/// Stops every sound of `group`, and those waiting for their delay.
void Stop(std::string_view group);

/// Silences everything without forgetting the volume.
void SetMuted(bool muted);
bool IsMuted();
/// 0..1 for the whole game.
void SetVolume(float volume);
/// Where the ears are, usually at the main camera.
void SetListener(Vector3 position, Quaternion rotation);

} // namespace Audio

} // namespace Vorlan
