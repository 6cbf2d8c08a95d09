#pragma once

#include "engine/base/Fields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vorlan {

enum class SoundWave { Sine, Triangle, Square, Saw, Noise };

/// A slow wobble of pitch or loudness.
struct SoundWobble {
    float rate = 0;  ///< Hz.
    float depth = 0; ///< Semitones for pitch, a 0..1 share of the loudness for volume.

    void Describe(Fields& fields);
};

/// A second oscillator that bends the phase of the first, which makes bells and metal.
struct SoundModulation {
    float ratio = 2; ///< Its frequency over the layer's.
    float index = 0; ///< How far it bends at the start.
    float decay = 1; ///< Seconds for the bend to fall to a third.

    void Describe(Fields& fields);
};

/// A feedback echo over the whole variant.
struct SoundEcho {
    float delay = 0.1f;    ///< Seconds.
    float feedback = 0.3f; ///< How loud each repeat is against the one before.

    void Describe(Fields& fields);
};

/// One voice of a sound: an oscillator or noise, shaped by an envelope and filters.
struct SoundLayer {
    SoundWave wave = SoundWave::Sine;
    /// Hz, or a note such as "A4" or "F#5" in `note`, which wins when both are given.
    float frequency = 440;
    std::string note;
    /// Where the pitch glides to by the end of `length`, exponentially. None holds it.
    std::optional<float> frequencyEnd;
    std::string noteEnd;
    float duty = 0.5f; ///< For a square: the share of each period spent high.

    float start = 0;       ///< Seconds into the variant.
    float length = 0.1f;   ///< Seconds before the release.
    float attack = 0.004f; ///< Seconds of the linear rise.
    /// Seconds for the level to fall a third of the way from 1 to `sustain`. Zero holds it.
    float decay = 0;
    float sustain = 0;
    float release = 0.02f; ///< Seconds of the fade after `length`.
    float gain = 0.5f;

    SoundWobble vibrato, tremolo;
    SoundModulation modulation;
    float lowpass = 0; ///< Hz; zero is open.
    std::optional<float> lowpassEnd;
    float highpass = 0; ///< Hz; zero is open.
    int seed = 1;       ///< Of the noise, so that every load sounds the same.

    void Describe(Fields& fields);
    /// The layer's frequency at its start and at the end of its glide.
    float StartFrequency() const;
    float EndFrequency() const;
};

/// One way a sound can go; a group plays one of its variants at random.
struct SoundVariant {
    std::vector<SoundLayer> layers;
    std::optional<SoundEcho> echo;

    void Describe(Fields& fields);
};

/// How a sound group is made: a few variants, each a short synthesis of layers.
struct SoundRecipe {
    /// The loudest sample of each variant, as a share of full scale.
    float volume = 0.8f;
    /// Each play multiplies the caller's pitch by a random factor in this range.
    Vector2 pitchRange{1, 1};
    std::vector<SoundVariant> variants;

    void Describe(Fields& fields);
    /// Throws `JsonError` for a recipe that would make no sound or unreasonable sound.
    void Check() const;
};

namespace SoundSynthesis {

inline constexpr int SampleRate = 44100;

/// The variant as mono samples at `SampleRate`, scaled so that its loudest is `volume` (0..1).
std::vector<int16_t> Render(const SoundVariant& variant, float volume);
/// The frequency of a note name such as "C4", "F#5" or "Bb3"; none for another text.
std::optional<float> NoteFrequency(std::string_view note);

} // namespace SoundSynthesis
} // namespace Vorlan
