/*
 * Plays named sound groups through OpenAL on a fixed set of voices. The free functions in `Audio`
 * reach the running system's `Device` through `AudioAccess`, and do nothing when there is no
 * system. A play that is delayed, or asked for during a pause, waits in a queue that `Update`
 * counts down and starts from; the others start at once. Without an open sound device the calls
 * still work but make no sound.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/SoundGroup.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"

#include <map>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

namespace Vorlan {
namespace {

/// Enough for a burst of coins and a fanfare at once; the oldest sound gives
/// way after that.
constexpr int VoiceCount = 24;
/// Within this distance a sound in the world plays at full volume.
constexpr float FullVolumeDistance = 8;
constexpr float SilentDistance = 50;

} // namespace

/// The OpenAL device and context, the voices that play on them, and the sounds
/// that wait.
struct AudioSystem::Device {
    // One OpenAL source, reused for one sound after another; `group` keeps the name of the last
    // one that it played.
    struct Voice {
        ALuint source = 0;
        std::string group;
        uint64_t order = 0; ///< When it started, to find the oldest.
        // Set only on voices that `SetPaused` caught playing, so that resuming does not start
        // others.
        bool heldByPause = false;
    };
    struct Waiting {
        std::string group;
        // Empty for a sound that plays at the listener instead of in the world.
        std::optional<Vector3> position;
        float pitch = 1;
        // What is left of the wait; 0 for a sound that was only held up by a pause.
        float seconds = 0;
    };

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::vector<Voice> voices;
    std::vector<Waiting> waiting;
    // Filled by `Buffers`, once for each group.
    std::map<const SoundGroup*, std::vector<ALuint>> buffers;
    // Names that have been logged as unusable, so that each is logged once.
    std::set<std::string, std::less<>> reported;
    uint64_t plays = 0;
    bool paused = false, muted = false, preloaded = false;
    float volume = 1;
    /// Its own source, so that whether the game has sound never changes the
    /// game's random draws.
    std::minstd_rand random{20240611};

    bool IsOpen() const { return context != nullptr; }

    void Open() {
        device = alcOpenDevice(nullptr);
        if (!device) {
            Log::Info("Audio: no sound device, so the game runs silent");
            return;
        }
        context = alcCreateContext(device, nullptr);
        if (!context || !alcMakeContextCurrent(context)) {
            Log::Info("Audio: the sound device would not start, so the game runs silent");
            Close();
            return;
        }
        // With OpenAL's default roll-off the gain is 8 / distance, so a sound 16 away plays at
        // half volume. The distance is first held between the two constants above.
        alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
        for (int i = 0; i < VoiceCount; ++i) {
            Voice voice;
            alGenSources(1, &voice.source);
            // A device may offer fewer sources than asked for; the voices made so far are kept.
            if (alGetError() != AL_NO_ERROR)
                break;
            alSourcef(voice.source, AL_REFERENCE_DISTANCE, FullVolumeDistance);
            alSourcef(voice.source, AL_MAX_DISTANCE, SilentDistance);
            voices.push_back(voice);
        }
        ApplyVolume();
    }

    // Serves a failed `Open` as well as the destructor, so the context and device may be null. The
    // order matters: OpenAL will not delete a buffer that a source still uses, and both need the
    // context, which has to go before its device.
    void Close() {
        for (const Voice& voice : voices) {
            alSourceStop(voice.source);
            alDeleteSources(1, &voice.source);
        }
        voices.clear();
        for (const auto& [group, names] : buffers)
            alDeleteBuffers(ALsizei(names.size()), names.data());
        buffers.clear();
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device)
            alcCloseDevice(device);
        context = nullptr;
        device = nullptr;
    }

    void ApplyVolume() {
        if (IsOpen())
            alListenerf(AL_GAIN, muted ? 0.f : volume);
    }

    /// The group's recipe, or null after logging once why there is none.
    const SoundGroup* Find(std::string_view name) {
        // A name that failed once stays silent without another search.
        if (reported.contains(name))
            return nullptr;
        std::string why;
        if (const SoundGroup* group = SoundGroup::Find(name, why))
            return group;
        Log::Error("Audio: {}", why);
        reported.emplace(name);
        return nullptr;
    }

    // Queues the sound, drops it or starts it on a voice now. `Update` passes a delay of 0 and
    // does not run this while paused, so a sound that has waited is not queued again.
    void Play(std::string_view name, std::optional<Vector3> position, float pitch, float delay) {
        if (delay > 0 || paused) {
            waiting.push_back({std::string(name), position, pitch, delay});
            return;
        }
        if (!IsOpen()) {
            // Still check the name, so that a silent test finds a misspelt group.
            if (!reported.contains(name) && !SoundGroup::Exists(name)) {
                Log::Error("Audio: no sound group \"{}\" in content/sounds/", name);
                reported.emplace(name);
            }
            return;
        }
        // Sounds asked for while muted are dropped, not put off until sound is back.
        if (muted)
            return;
        const SoundGroup* group = Find(name);
        if (!group)
            return;
        const std::vector<ALuint>& variants = Buffers(*group);
        const ALuint buffer =
            variants[std::uniform_int_distribution<size_t>(0, variants.size() - 1)(random)];
        const Vector2 range = group->Recipe().pitchRange;
        // The group's random factor multiplies the caller's pitch: 1.2 with a factor of 0.9 plays
        // at 1.08.
        const float factor = std::uniform_real_distribution<float>(range.x, range.y)(random);

        Voice& voice = FreeVoice();
        // The voice may still be sounding if it was taken from the oldest sound, and OpenAL
        // refuses a new buffer on a source that is playing or paused.
        alSourceStop(voice.source);
        alSourcei(voice.source, AL_BUFFER, ALint(buffer));
        alSourcef(voice.source, AL_PITCH, Clamp(pitch * factor, 0.05f, 8));
        // A relative source is placed from the listener, so with the zero position below it stays
        // at full volume wherever the listener goes.
        alSourcei(voice.source, AL_SOURCE_RELATIVE, position ? AL_FALSE : AL_TRUE);
        // OpenAL's space is right-handed, ours left-handed: flip z.
        const Vector3 at = position.value_or(Vector3());
        alSource3f(voice.source, AL_POSITION, at.x, at.y, -at.z);
        alSourcePlay(voice.source);
        voice.group = name;
        voice.order = ++plays;
        voice.heldByPause = false;
    }

    const std::vector<ALuint>& Buffers(const SoundGroup& group) {
        std::vector<ALuint>& names = buffers[&group];
        // Empty only on the group's first use, when its variants are uploaded; later calls return
        // the same buffers.
        if (names.empty()) {
            names.resize(group.Variants().size());
            alGenBuffers(ALsizei(names.size()), names.data());
            for (size_t i = 0; i < names.size(); ++i) {
                const std::vector<int16_t>& samples = group.Variants()[i];
                // The size is in bytes: 1000 samples make 2000. OpenAL copies the samples.
                alBufferData(names[i], AL_FORMAT_MONO16, samples.data(),
                             ALsizei(samples.size() * sizeof(int16_t)), SoundSynthesis::SampleRate);
            }
        }
        return names;
    }

    static bool IsSounding(const Voice& voice) {
        ALint state = AL_STOPPED;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        // A paused voice counts as busy, so its sound is not taken for finished.
        return state == AL_PLAYING || state == AL_PAUSED;
    }

    // Returns the first idle voice, or else the one that started longest ago, which has the lowest
    // `order`. The caller must stop it before use.
    Voice& FreeVoice() {
        Voice* oldest = &voices.front();
        for (Voice& voice : voices) {
            if (!IsSounding(voice))
                return voice;
            if (voice.order < oldest->order)
                oldest = &voice;
        }
        return *oldest;
    }

    /// Renders every group once, on the first frame, so that no sound's first play holds up a
    /// frame in the middle of the game.
    void Preload() {
        // Set before the checks, so this is tried once even when there is no device.
        preloaded = true;
        if (!IsOpen() || !Assets::Exists())
            return;
        for (const std::string& name : Assets::Get().Names(SoundGroup::Kind))
            if (const SoundGroup* group = Find(name))
                Buffers(*group);
    }

    void Update() {
        if (!preloaded)
            Preload();
        // Waits stand still during a pause.
        if (paused)
            return;
        // Those due start in the order they were asked for; a start may queue no
        // new waits.
        std::vector<Waiting> due;
        std::erase_if(waiting, [&](Waiting& sound) {
            sound.seconds -= Time::Delta;
            // The small margin keeps a rounding remainder from costing another frame. At 0.02 s a
            // frame, a delay of 0.05 s starts on the third update.
            if (sound.seconds > 1e-6f)
                return false;
            due.push_back(std::move(sound));
            return true;
        });
        for (const Waiting& sound : due)
            Play(sound.group, sound.position, sound.pitch, 0);
    }

    // Pauses the voices that are playing and later resumes just those, each from where it stopped.
    void SetPaused(bool pause) {
        if (pause == paused)
            return;
        paused = pause;
        for (Voice& voice : voices) {
            ALint state = AL_STOPPED;
            alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
            if (pause && state == AL_PLAYING) {
                alSourcePause(voice.source);
                voice.heldByPause = true;
            } else if (!pause && voice.heldByPause) {
                alSourcePlay(voice.source);
                voice.heldByPause = false;
            }
        }
    }

    void Stop(std::string_view group) {
        std::erase_if(waiting, [&](const Waiting& sound) { return sound.group == group; });
        for (Voice& voice : voices)
            if (voice.group == group) {
                alSourceStop(voice.source);
                // Otherwise the end of a pause would play the stopped sound again.
                voice.heldByPause = false;
            }
    }

    // Counts voices only; sounds still waiting are left out.
    int CountSounding(std::string_view group) const {
        int count = 0;
        for (const Voice& voice : voices)
            count += voice.group == group && IsSounding(voice);
        return count;
    }
};

/// Lets the free functions of `Audio` reach the running system's device.
struct AudioAccess {
    static AudioSystem::Device* Device() {
        return AudioSystem::Exists() ? AudioSystem::Get()._device.get() : nullptr;
    }
};

// The `Device` object exists either way, so the methods below need no null check; without opening
// it the system runs silent.
AudioSystem::AudioSystem(bool openDevice) : _device(std::make_unique<Device>()) {
    if (openDevice)
        _device->Open();
}

AudioSystem::~AudioSystem() { _device->Close(); }

void AudioSystem::Update() { _device->Update(); }

void AudioSystem::SetPaused(bool paused) { _device->SetPaused(paused); }

bool AudioSystem::IsAudible() const { return _device->IsOpen(); }

int AudioSystem::CountSounding(std::string_view group) const {
    return _device->IsOpen() ? _device->CountSounding(group) : 0;
}

namespace Audio {

void Play(std::string_view group, float pitch, float delay) {
    if (auto* device = AudioAccess::Device())
        device->Play(group, std::nullopt, pitch, delay);
}

void PlayAt(std::string_view group, Vector3 position, float pitch, float delay) {
    if (auto* device = AudioAccess::Device())
        device->Play(group, position, pitch, delay);
}

void Stop(std::string_view group) {
    if (auto* device = AudioAccess::Device())
        device->Stop(group);
}

// Works on the listener's gain, so sounds that already play run on unheard and can be heard again
// if unmuted before they end.
void SetMuted(bool muted) {
    if (auto* device = AudioAccess::Device()) {
        device->muted = muted;
        device->ApplyVolume();
    }
}

bool IsMuted() {
    const auto* device = AudioAccess::Device();
    return device && device->muted;
}

void SetVolume(float volume) {
    if (auto* device = AudioAccess::Device()) {
        // Kept even while muted, and takes effect when sound is turned back on.
        device->volume = Clamp01(volume);
        device->ApplyVolume();
    }
}

void SetListener(Vector3 position, Quaternion rotation) {
    const auto* device = AudioAccess::Device();
    if (!device || !device->IsOpen())
        return;
    const Vector3 forward = rotation * Vector3::Forward, up = rotation * Vector3::Up;
    // OpenAL takes forward and then up in one array. Both have z flipped, as sound positions do in
    // `Play`; flipping only one side would put sounds in the wrong direction.
    const float orientation[] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
    alListener3f(AL_POSITION, position.x, position.y, -position.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

} // namespace Audio
} // namespace Vorlan
