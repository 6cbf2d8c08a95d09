/*
 * Keeps the sound switch in the preferences and applies it to the audio system at creation. Muting
 * sends volume 0 but leaves `_volume` alone, so switching sound back on restores the last volume
 * asked for, even one set while muted.
 */
#include "game/device/SoundController.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Strings.h"
#include "engine/platform/Preferences.h"
#include "game/core/Service.h"

namespace Vorlan {

VORLAN_COMPONENT(SoundController);

void SoundController::OnCreate() {
    Service<SoundController>::Register(this);
    // A first launch has no stored value, so sound starts on.
    if (Preferences::GetString(cSoundKey).empty())
        Preferences::SetString(cSoundKey, "true");
    ToggleSound(Preferences::GetString(cSoundKey));
}

void SoundController::OnDestroy() { Service<SoundController>::Unregister(this, true); }

void SoundController::ToggleSound(std::string_view soundOn) {
    // A stored value that is no bool must not leave the game silent for good.
    _muted = !Strings::ParseBool(soundOn).value_or(true);
    Preferences::SetString(cSoundKey, soundOn);
    Audio::SetMuted(_muted);
    Audio::SetVolume(_muted ? 0 : _volume);
}

void SoundController::SetVolume(float volume) {
    _volume = volume;
    if (!_muted)
        Audio::SetVolume(volume);
}

void SoundController::PlayClip(std::string_view group) const {
    if (!_muted)
        Audio::Play(group);
}

} // namespace Vorlan
