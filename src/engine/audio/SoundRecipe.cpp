/*
 * Checks sound recipes and synthesises their variants into 16-bit mono samples. Render runs one
 * LayerVoice per layer, sums them in a float buffer, then applies the echo, the edge fades and the
 * loudness scale in that order. A voice carries phase, filter and noise state from sample to
 * sample, so it serves a single pass over a single layer. Recipes have to pass Check first, since
 * the synthesis divides by lengths and frequencies without testing them.
 */
#include "engine/audio/SoundRecipe.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Vorlan {

void SoundWobble::Describe(Fields& fields) {
    fields("rate", rate);
    fields("depth", depth);
}

void SoundModulation::Describe(Fields& fields) {
    fields("ratio", ratio);
    fields("index", index);
    fields("decay", decay);
}

void SoundEcho::Describe(Fields& fields) {
    fields("delay", delay);
    fields("feedback", feedback);
}

void SoundLayer::Describe(Fields& fields) {
    fields("wave", wave);
    fields("frequency", frequency);
    fields("note", note);
    fields("frequencyEnd", frequencyEnd);
    fields("noteEnd", noteEnd);
    fields("duty", duty);
    fields("start", start);
    fields("length", length);
    fields("attack", attack);
    fields("decay", decay);
    fields("sustain", sustain);
    fields("release", release);
    fields("gain", gain);
    fields("vibrato", vibrato);
    fields("tremolo", tremolo);
    fields("modulation", modulation);
    fields("lowpass", lowpass);
    fields("lowpassEnd", lowpassEnd);
    fields("highpass", highpass);
    fields("seed", seed);
}

float SoundLayer::StartFrequency() const {
    // A note that does not parse falls back to `frequency` here; Check is what rejects it.
    return note.empty() ? frequency : SoundSynthesis::NoteFrequency(note).value_or(frequency);
}

float SoundLayer::EndFrequency() const {
    // `noteEnd` wins over `frequencyEnd`. With neither, the end equals the start, so the glide
    // ratio is 1 and the pitch holds.
    if (!noteEnd.empty())
        return SoundSynthesis::NoteFrequency(noteEnd).value_or(StartFrequency());
    return frequencyEnd.value_or(StartFrequency());
}

void SoundVariant::Describe(Fields& fields) {
    fields("layers", layers);
    fields("echo", echo);
}

void SoundRecipe::Describe(Fields& fields) {
    fields("volume", volume);
    fields("pitchRange", pitchRange);
    fields("variants", variants);
}

void SoundRecipe::Check() const {
    // `where` is the path to the field, such as "variants[0].layers[1].note", so the error points
    // into the JSON.
    const auto require = [](bool condition, const std::string& where, std::string_view what) {
        if (!condition)
            throw JsonError(fmt::format("{}: {}", where, what));
    };
    require(!variants.empty(), "variants", "a sound needs at least one variant");
    require(volume > 0 && volume <= 1, "volume", "must be above 0 and at most 1");
    require(pitchRange.x > 0 && pitchRange.x <= pitchRange.y, "pitchRange",
            "must be two rising factors above 0");
    for (size_t v = 0; v < variants.size(); ++v) {
        const SoundVariant& variant = variants[v];
        const std::string at = fmt::format("variants[{}]", v);
        require(!variant.layers.empty(), at + ".layers", "a variant needs at least one layer");
        // The feedback has to stay below 1: at 1 the repeats would never fade, and Render would
        // divide by a logarithm of zero.
        if (variant.echo)
            require(variant.echo->delay > 0 && variant.echo->feedback >= 0 &&
                        variant.echo->feedback < 0.95f,
                    at + ".echo", "needs a delay above 0 and a feedback below 0.95");
        for (size_t l = 0; l < variant.layers.size(); ++l) {
            const SoundLayer& layer = variant.layers[l];
            const std::string in = fmt::format("{}.layers[{}]", at, l);
            // Notes are checked before the frequencies, because StartFrequency and EndFrequency
            // hide a bad note behind their fallback.
            for (const auto& [name, text] :
                 {std::pair{"note", &layer.note}, std::pair{"noteEnd", &layer.noteEnd}})
                require(
                    text->empty() || SoundSynthesis::NoteFrequency(*text), in + "." + name,
                    fmt::format("\"{}\" is no note (such as \"A4\", \"F#5\" or \"Bb3\")", *text));
            // The glide raises the ratio of the two to a power, which needs both above zero.
            require(layer.StartFrequency() > 0 && layer.EndFrequency() > 0, in + ".frequency",
                    "must be above 0");
            require(layer.length > 0 && layer.start >= 0 && layer.start + layer.length < 10,
                    in + ".length", "a layer lasts above 0 and ends within 10 s");
            require(layer.attack >= 0 && layer.decay >= 0 && layer.release >= 0, in + ".attack",
                    "envelope times cannot be negative");
        }
    }
}

namespace SoundSynthesis {
namespace {

constexpr float TwoPi = 2 * Pi;

/// One oscillator or noise source, with its envelope and filters, sample by sample.
class LayerVoice {
public:
    // Keeps a reference, so the layer must outlive the voice. The noise state depends on the seed
    // alone, which makes each render of a layer repeat exactly.
    explicit LayerVoice(const SoundLayer& layer)
        : _layer(layer), _from(layer.StartFrequency()), _to(layer.EndFrequency()),
          _noise(uint32_t(layer.seed) * 2654435761u + 12345u) {}

    /// Seconds from the variant's start to the layer's silence.
    static float End(const SoundLayer& layer) { return layer.start + layer.length + layer.release; }

    /// The sample at `t` seconds into the layer. Called with rising `t`, one sample apart.
    float Next(float t) {
        const SoundLayer& layer = _layer;
        // Reaches 1 at `length` and stays there, so the release sounds at the end pitch.
        const float glide = Clamp01(t / layer.length);
        // Equal times give equal musical intervals: from 440 to 880 Hz, halfway is 440 * 2^0.5,
        // about 622 Hz, not 660.
        float frequency = _from * std::pow(_to / _from, glide);
        // Depth is in semitones, twelve to a doubling: a depth of 1 swings the frequency about 6%
        // either way.
        if (layer.vibrato.rate > 0)
            frequency *=
                std::exp2(layer.vibrato.depth / 12 * std::sin(TwoPi * layer.vibrato.rate * t));
        // The phase is accumulated instead of computed from `t`, so a changing frequency bends the
        // wave without a jump.
        _phase = Repeat(_phase + frequency / SampleRate, 1);
        float sample = Oscillate(frequency, t);

        // A one-pole filter: `_low` moves towards the input by `alpha` each sample. At 1000 Hz
        // alpha is about 0.13. The cutoff glides linearly, unlike the pitch.
        if (layer.lowpass > 0) {
            const float cutoff =
                layer.lowpassEnd ? Lerp(layer.lowpass, *layer.lowpassEnd, glide) : layer.lowpass;
            const float alpha = 1 - std::exp(-TwoPi * cutoff / SampleRate);
            _low += alpha * (sample - _low);
            sample = _low;
        }
        // The same filter tracks the low part, which is then taken away. It runs on the output of
        // the lowpass, so both together pass a band.
        if (layer.highpass > 0) {
            const float alpha = 1 - std::exp(-TwoPi * layer.highpass / SampleRate);
            _high += alpha * (sample - _high);
            sample -= _high;
        }
        float level = Envelope(t) * layer.gain;
        // Tremolo only lowers the level: a depth of 0.4 moves it between 0.6 and 1.
        if (layer.tremolo.rate > 0)
            level *=
                1 - layer.tremolo.depth * (0.5f + 0.5f * std::sin(TwoPi * layer.tremolo.rate * t));
        return sample * level;
    }

private:
    float Oscillate(float frequency, float t) {
        const SoundLayer& layer = _layer;
        switch (layer.wave) {
        case SoundWave::Sine: {
            float bend = 0;
            if (layer.modulation.index > 0) {
                // Follows the frequency after glide and vibrato, so the ratio between the two
                // oscillators holds and the timbre moves with the pitch.
                _modulatorPhase =
                    Repeat(_modulatorPhase + frequency * layer.modulation.ratio / SampleRate, 1);
                const float fade =
                    layer.modulation.decay > 0 ? std::exp(-t / layer.modulation.decay) : 1.f;
                bend = layer.modulation.index * fade * std::sin(TwoPi * _modulatorPhase);
            }
            return std::sin(TwoPi * _phase + bend);
        }
        // Runs from 1 at phase 0 down to -1 at phase 0.5 and back up.
        case SoundWave::Triangle: return 4 * std::abs(_phase - 0.5f) - 1;
        case SoundWave::Square: return _phase < layer.duty ? 0.8f : -0.8f;
        case SoundWave::Saw: return 2 * _phase - 1;
        case SoundWave::Noise:
            // Relies on unsigned wraparound. The top 24 bits, divided by 2^23, give 0 to just
            // under 2, which is then shifted to -1..1.
            _noise = _noise * 1664525u + 1013904223u;
            return float(_noise >> 8) / float(1 << 23) - 1;
        }
        return 0;
    }

    float Envelope(float t) const {
        const SoundLayer& layer = _layer;
        // Without an attack the layer starts at full level instead of dividing by zero.
        float level = layer.attack > 0 ? Clamp01(t / layer.attack) : 1.f;
        // With a sustain of 0.5 and a decay of 0.2, the level 0.2 s after the attack is 0.5 + 0.5
        // * 0.37, about 0.68.
        if (layer.decay > 0 && t > layer.attack)
            level *=
                layer.sustain + (1 - layer.sustain) * std::exp(-(t - layer.attack) / layer.decay);
        // The release scales whatever level the envelope has reached, so it starts without a step.
        // Without a release the layer is cut at `length`.
        if (t > layer.length)
            level *= layer.release > 0 ? Clamp01(1 - (t - layer.length) / layer.release) : 0.f;
        return level;
    }

    const SoundLayer& _layer;
    float _from, _to;
    float _phase = 0, _modulatorPhase = 0;
    float _low = 0, _high = 0;
    uint32_t _noise;
};

} // namespace

// Expects a checked recipe with at least one layer.
std::vector<int16_t> Render(const SoundVariant& variant, float volume) {
    float end = 0;
    for (const SoundLayer& layer : variant.layers)
        end = std::max(end, LayerVoice::End(layer));
    // A feedback of 0.3 needs ceil(3.8) = 4 repeats, so a delay of 0.1 s adds 0.4 s. The floor of
    // 0.01 keeps the logarithm finite when the feedback is zero, and the cap of 20 repeats bounds
    // the buffer.
    if (variant.echo) // Until the repeats have faded below a hundredth.
        end += variant.echo->delay *
               std::min(20.f, std::ceil(std::log(0.01f) /
                                        std::log(std::max(variant.echo->feedback, 0.01f))));
    std::vector<float> mix(size_t(std::ceil(end * SampleRate)) + 1, 0.f);

    for (const SoundLayer& layer : variant.layers) {
        LayerVoice voice(layer);
        const size_t first = size_t(layer.start * SampleRate);
        // Clamped to the buffer, since the extra sample could otherwise run past its end.
        const size_t last = std::min(mix.size(), size_t(LayerVoice::End(layer) * SampleRate) + 1);
        for (size_t i = first; i < last; ++i)
            mix[i] += voice.Next(float(i - first) / SampleRate);
    }
    if (variant.echo) {
        // At least one sample, so that the loop reads an earlier entry and not the one it is
        // writing.
        const size_t delay = std::max<size_t>(1, size_t(variant.echo->delay * SampleRate));
        // Must run forwards: `mix[i - delay]` already holds its own echo, so one pass yields
        // repeats at 0.3, 0.09, 0.027 and so on.
        for (size_t i = delay; i < mix.size(); ++i)
            mix[i] += variant.echo->feedback * mix[i - delay];
    }

    // Short fades at both ends, so that nothing clicks.
    const size_t fade = std::min(mix.size() / 2, size_t(SampleRate / 1000));
    // At most 44 samples, about 1 ms, and never more than half the buffer, so the two fades do not
    // overlap.
    for (size_t i = 0; i < fade; ++i) {
        mix[i] *= float(i) / float(fade);
        mix[mix.size() - 1 - i] *= float(i) / float(fade);
    }
    // Every sound as loud as its recipe says, whatever its layers add up to.
    float peak = 0;
    // Measured after the echo and fades, which change the peak. A silent mix gets a scale of 0
    // instead of a division by zero.
    for (const float sample : mix)
        peak = std::max(peak, std::abs(sample));
    const float scale = peak > 0 ? volume / peak : 0.f;
    std::vector<int16_t> samples(mix.size());
    // At a volume of 0.8 the loudest sample becomes 26214 of 32767.
    for (size_t i = 0; i < mix.size(); ++i)
        samples[i] = int16_t(std::lround(Clamp(mix[i] * scale, -1, 1) * 32767));
    return samples;
}

// "Bb3" is 11 - 1 + 3 * 12 = 46 semitones above C0, 11 below A4, so about 233 Hz. Letters are
// upper case, with at most one accidental.
std::optional<float> NoteFrequency(std::string_view note) {
    static constexpr std::string_view letters = "CDEFGAB";
    static constexpr int semitones[] = {0, 2, 4, 5, 7, 9, 11};
    if (note.size() < 2 || letters.find(note[0]) == std::string_view::npos)
        return std::nullopt;
    int semitone = semitones[letters.find(note[0])];
    size_t at = 1;
    if (note[at] == '#' || note[at] == 'b')
        semitone += note[at++] == '#' ? 1 : -1;
    // The octave must be a single digit and the last character. The size is compared first, so
    // "A#" fails before anything is read past its end.
    if (at + 1 != note.size() || note[at] < '0' || note[at] > '8')
        return std::nullopt;
    const int octave = note[at] - '0';
    // A4 is 440 Hz and the 57th semitone above C0.
    return 440.f * std::exp2(float(octave * 12 + semitone - 57) / 12);
}

} // namespace SoundSynthesis
} // namespace Vorlan
