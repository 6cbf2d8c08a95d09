#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

/// Whether the game makes sound, kept across launches as the text of a bool, and its volume.
class SoundController : public Component {
public:
    static constexpr std::string_view cSoundKey = "sound";

    float Volume() const { return _volume; }
    bool Muted() const { return _muted; }

    /// `soundOn` is "true" or "false" in any letter case; any other text means on.
    void ToggleSound(std::string_view soundOn);
    /// Remembered; heard only while sound is on.
    void SetVolume(float volume);
    /// Plays a sound group once, unless muted.
    void PlayClip(std::string_view group) const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    float _volume = 1;
    bool _muted = false;
};

} // namespace Vorlan
