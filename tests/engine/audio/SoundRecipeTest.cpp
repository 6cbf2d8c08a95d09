/*
 * Checks how sound recipes are read from JSON, refused when they are wrong and rendered to 16-bit
 * samples. The rendering tests measure the samples themselves: pitch by zero crossings, level by
 * the peak, timing by the length and by silence where no layer plays. The last test puts the
 * game's own recipes through the same reading and rendering.
 */
#include "engine/audio/SoundRecipe.h"

#include "engine/base/Files.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Vorlan {
namespace {

using SoundSynthesis::SampleRate;

// Reading and checking go together, so a recipe that comes back has passed both. Strict reading is
// what refuses a misspelt key such as "lenght", which would otherwise leave the default in place
// unnoticed.
SoundRecipe ReadRecipe(std::string_view text) {
    SoundRecipe recipe = FromJson<SoundRecipe>(Json::Parse(text), ReadContext{.strict = true});
    recipe.Check();
    return recipe;
}

/// Zero crossings per second, a rough measure of pitch.
float Crossings(const std::vector<int16_t>& samples, size_t from, size_t to) {
    // Counts changes of sign, with zero taken as positive, so silence gives none. A wave changes
    // sign twice a cycle, hence the division by two: a tenth of a second at 440 Hz has about 88
    // changes, and 88 / 0.1 / 2 is 440. The range must not be empty and must lie within the
    // samples.
    int count = 0;
    for (size_t i = from + 1; i < to; ++i)
        count += (samples[i - 1] < 0) != (samples[i] < 0);
    return float(count) * SampleRate / float(to - from) / 2;
}

TEST(SoundRecipe, NotesNameTheirFrequencies) {
    // Equal temperament from A4 at 440: an octave doubles it, and F#5, nine semitones up, is 440 *
    // 2^(9/12) = 739.99.
    const std::pair<const char*, float> notes[] = {
        {"A4", 440}, {"A5", 880}, {"C4", 261.63f}, {"F#5", 739.99f}, {"Bb3", 233.08f},
    };
    for (const auto& [note, frequency] : notes)
        EXPECT_NEAR(*SoundSynthesis::NoteFrequency(note), frequency, 0.01f) << note;
    // In turn: nothing, an unknown letter, no octave, a sharp without an octave, a small letter,
    // two digits, an octave too high and two accidentals.
    for (const char* bad : {"", "H4", "A", "A#", "a4", "A44", "A9", "C#b4"})
        EXPECT_FALSE(SoundSynthesis::NoteFrequency(bad)) << bad;
}

TEST(SoundRecipe, RendersLayersWithTheirTimingPitchAndEnvelope) {
    const SoundRecipe recipe = ReadRecipe(R"({
        "volume": 0.5,
        "variants": [{"layers": [
            {"note": "A4", "length": 0.2, "release": 0.05, "gain": 0.8},
            {"frequency": 1000, "start": 0.4, "length": 0.1, "release": 0, "gain": 0.8}
        ]}]
    })");
    // Render gets a variant and a volume, so the recipe's own volume has to be handed over by the
    // caller.
    const std::vector<int16_t> samples = SoundSynthesis::Render(recipe.variants[0], 0.5f);
    // The second layer ends last, at 0.4 + 0.1 seconds, and sets the length.
    EXPECT_NEAR(samples.size(), 0.5 * SampleRate, 2);

    EXPECT_NEAR(Crossings(samples, 1000, 8000), 440, 10);
    // The window stays a hundredth of a second inside the layer, which sounds from 0.4 to 0.5, so
    // its edges do not disturb the count.
    EXPECT_NEAR(Crossings(samples, size_t(0.41 * SampleRate), size_t(0.49 * SampleRate)), 1000, 15);

    // The loudest at the volume, and silence between the two layers.
    int16_t bodyPeak = 0, gapPeak = 0;
    for (size_t i = 2000; i < 8000; ++i)
        bodyPeak = std::max(bodyPeak, int16_t(std::abs(samples[i])));
    // The first layer is over at 0.2 + 0.05 = 0.25 seconds with its release, and the second starts
    // at 0.4.
    for (size_t i = size_t(0.26 * SampleRate); i < size_t(0.39 * SampleRate); ++i)
        gapPeak = std::max(gapPeak, int16_t(std::abs(samples[i])));
    // The mix is scaled to the volume whatever the gains are: a plain product would give 0.8 * 0.5
    // = 0.4 of full scale, not 0.5.
    EXPECT_NEAR(bodyPeak, 0.5 * 32767, 10);
    EXPECT_EQ(gapPeak, 0);
    EXPECT_EQ(samples.front(), 0);
    EXPECT_EQ(samples.back(), 0) << "the ends fade, so that nothing clicks";
}

TEST(SoundRecipe, LoudMixesNeverClip) {
    // Four full-level layers, with noise, modulation, filters and an echo on top.
    const SoundRecipe recipe = ReadRecipe(R"({
        "variants": [{"echo": {"delay": 0.05, "feedback": 0.6}, "layers": [
            {"wave": "Square", "note": "C5", "noteEnd": "C6", "length": 0.2, "gain": 1},
            {"wave": "Saw", "frequency": 300, "length": 0.2, "gain": 1, "lowpass": 2000},
            {"wave": "Noise", "length": 0.2, "gain": 1, "highpass": 3000},
            {"note": "E5", "length": 0.2, "gain": 1, "modulation": {"ratio": 3.5, "index": 4},
             "vibrato": {"rate": 6, "depth": 0.5}, "tremolo": {"rate": 8, "depth": 0.5}}
        ]}]
    })");
    const std::vector<int16_t> samples = SoundSynthesis::Render(recipe.variants[0], 0.9f);
    int peak = 0;
    for (const int16_t sample : samples)
        peak = std::max(peak, std::abs(int(sample)));
    // The gains add up to 4, yet the peak lands on the volume asked for, about 29490, instead of
    // being cut off at the limit.
    EXPECT_NEAR(peak, 0.9 * 32767, 2);
    EXPECT_GT(samples.size(), 0.3 * SampleRate) << "the echo rings on after the layers";
    // Two renders must match sample for sample, noise included.
    EXPECT_EQ(samples, SoundSynthesis::Render(recipe.variants[0], 0.9f)) << "noise is seeded";
}

TEST(SoundRecipe, RejectsRecipesThatMakeNoSoundNamingTheField) {
    // Each text has one mistake, paired with the path the error must name. An empty layer {} is
    // valid through its defaults, so it can stand in where the mistake lies elsewhere.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"variants": []})", "variants"},
        {R"({"variants": [{"layers": []}]})", "variants[0].layers"},
        {R"({"variants": [{"layers": [{"note": "H4"}]}]})", "variants[0].layers[0].note"},
        {R"({"variants": [{"layers": [{}, {"length": 0}]}]})", "variants[0].layers[1].length"},
        {R"({"variants": [{"layers": [{"frequency": -5}]}]})", "variants[0].layers[0].frequency"},
        {R"({"variants": [{"layers": [{}], "echo": {"feedback": 1}}]})", "variants[0].echo"},
        {R"({"volume": 0, "variants": [{"layers": [{}]}]})", "volume"},
        {R"({"variants": [{"layers": [{"wave": "Organ"}]}]})", "wave"},
        {R"({"variants": [{"layers": [{"lenght": 1}]}]})", "lenght"},
    };
    for (const auto& [text, field] : cases) {
        try {
            ReadRecipe(text);
            // Reached only when nothing was thrown. The failure is recorded and the loop goes on
            // to the other cases.
            ADD_FAILURE() << "accepted " << text;
        } catch (const JsonError& error) {
            EXPECT_NE(std::string_view(error.what()).find(field), std::string_view::npos)
                << text << " -> " << error.what();
        }
    }
}

// The game's own recipes: each must sound, and end before it drags behind its moment.
TEST(SoundRecipe, EveryRecipeOfTheGameSoundsAndIsShort) {
    const std::string folder = Files::ContentDirectory() + "/sounds";
    int recipes = 0;
    for (const std::string& file : Files::List(folder)) {
        if (!file.ends_with(".json"))
            continue;
        // Adds the file's name to any failure below, since the checks themselves show bare
        // numbers.
        SCOPED_TRACE(file);
        ++recipes;
        const SoundRecipe recipe = ReadRecipe(*Files::Read(folder + "/" + file));
        for (const SoundVariant& variant : recipe.variants) {
            const std::vector<int16_t> samples = SoundSynthesis::Render(variant, recipe.volume);
            int peak = 0;
            for (const int16_t sample : samples)
                peak = std::max(peak, std::abs(int(sample)));
            // A silent variant would have a peak of 0 and fail here, as would one that misses its
            // recipe's volume.
            EXPECT_NEAR(peak, recipe.volume * 32767, 2);
            EXPECT_LT(samples.size(), 2.5 * SampleRate);
        }
    }
    // Without this an empty folder would pass, as the loop would have nothing to check.
    EXPECT_GT(recipes, 30);
}

} // namespace
} // namespace Vorlan
