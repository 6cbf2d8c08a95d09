/*
 * Runs the engine with real audio on a null device and counts the sounds that play, to check
 * delays, pausing, stopping, muting and the sharing of voices. The fixture replaces the engine it
 * inherits with one that has sound switched on. Time moves only through RunFrames, so delays are
 * measured in frames. The later tests capture the log and expect a bad sound name or recipe to
 * give one clear error, however often it is played.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/SoundName.h"
#include "engine/base/Strings.h"
#include "engine/scene/Component.h"
#include "engine/scene/EngineFixture.h"

#include <cstdlib>

namespace Vorlan {
namespace {

/// A component that content gives a sound, as a button or a station would have.
class ChimeOnStart : public Component {
public:
    // Ties the content key "chime" to the field. The scene loader fills it through this, and the
    // error for an unknown group can name the key.
    void Describe(Fields& fields) override { fields("chime", _chime); }
    const SoundName& Chime() const { return _chime; }

private:
    SoundName _chime;
};
// Makes the type known by name, so that scene content can hold a "ChimeOnStart" entry.
VORLAN_COMPONENT(ChimeOnStart);

constexpr std::string_view Blip = R"({"variants": [{"layers": [{"note": "A5", "length": 0.5}]}]})";

/// An engine whose audio opens a device: OpenAL's null device, which plays into nothing.
class AudioSystemTest : public Testing::EngineFixture {
protected:
    AudioSystemTest() {
        // The last argument 0 keeps a driver already set in the environment. It has to come before
        // the new engine, which opens the device.
        setenv("ALSOFT_DRIVERS", "null", 0);
        // Without this the new engine would be built while the old one still lives, as the
        // assignment frees the old one only afterwards.
        engine.reset();
        engine = std::make_unique<Engine>(
            EngineOptions{.contentDirectories = {content.Path(), Files::ContentDirectory()},
                          .dataDirectory = data.Path(),
                          .sound = true});
        WriteContent("sounds/TestBlip.json", Blip);
    }

    static int Sounding(std::string_view group) { return AudioSystem::Get().CountSounding(group); }
};

TEST_F(AudioSystemTest, DelayedSoundsStartByGameTimeAndHoldWhilePaused) {
    // Without a device the counts below would mean nothing, so the test stops here.
    ASSERT_TRUE(AudioSystem::Get().IsAudible());
    Audio::Play("TestBlip");
    EXPECT_EQ(Sounding("TestBlip"), 1);

    // Clears the first sound, so that from here on the count tells of the delayed one alone.
    Audio::Stop("TestBlip");
    Audio::Play("TestBlip", 1.5f, 0.5f);
    EXPECT_EQ(Sounding("TestBlip"), 0);
    // The delay of 0.5 seconds is 30 frames at a sixtieth of a second each. 20 run here, the 40
    // paused ones do not count, and 9 more make 29, still silent; the next one starts the sound.
    RunFrames(20);
    engine->SetPaused(true);
    RunFrames(40); // Away from the screen, the delay does not run out.
    EXPECT_EQ(Sounding("TestBlip"), 0);
    engine->SetPaused(false);
    RunFrames(9);
    EXPECT_EQ(Sounding("TestBlip"), 0);
    RunFrames(1);
    EXPECT_EQ(Sounding("TestBlip"), 1) << "half a second of frames in all";

    // Stopping reaches both the playing sound and those that still wait.
    Audio::Play("TestBlip", 1, 0.1f);
    Audio::Stop("TestBlip");
    // Ten frames outlast the delay of 0.1 seconds, which is six, so a waiting sound that Stop had
    // missed would be heard by now.
    RunFrames(10);
    EXPECT_EQ(Sounding("TestBlip"), 0);
}

TEST_F(AudioSystemTest, MutingSilencesNewSoundsAndManySoundsShareTheVoices) {
    Audio::SetMuted(true);
    EXPECT_TRUE(Audio::IsMuted());
    Audio::Play("TestBlip");
    EXPECT_EQ(Sounding("TestBlip"), 0);
    Audio::SetMuted(false);

    // A burst of coins larger than the voices: the oldest give way, and nothing fails.
    Log::Capture log;
    // No frames run in between, so all hundred are asked for at the same moment of game time.
    for (int i = 0; i < 100; ++i)
        Audio::PlayAt("TestBlip", {float(i), 0, 5}, 1 + i * 0.05f);
    // A lower bound only, so the number of voices can change without breaking the test.
    EXPECT_GT(Sounding("TestBlip"), 8);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(AudioSystemTest, AnUnknownGroupIsOneErrorWithOrWithoutADevice) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "with a device" : "silent");
        engine.reset();
        // The error is expected once per engine, so each turn builds a new one.
        engine = std::make_unique<Engine>(EngineOptions{
            .contentDirectories = {content.Path()}, .dataDirectory = data.Path(), .sound = sound});
        // Opened after the engine is built, so messages from its start are not counted.
        Log::Capture log;
        Audio::Play("GenericClik");
        // The delayed play of the same unknown name must add no second error, neither now nor when
        // its 0.1 seconds run out in the frames below.
        Audio::Play("GenericClik", 1, 0.1f);
        RunFrames(10);
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_TRUE(Vorlan::Strings::Contains(log.Errors()[0], "\"GenericClik\""))
            << log.Errors()[0];
    }
}

TEST_F(AudioSystemTest, ContentThatNamesAnUnknownGroupFailsNamingTheField) {
    Log::Capture log;
    EXPECT_TRUE(LoadScene("Good", R"({"objects": [{"name": "Bell",
        "ChimeOnStart": {"chime": "TestBlip"}}]})"));
    // The scene was loaded just before, so its only object is the last in the list.
    EXPECT_EQ(Scenes::AllObjects().back()->Get<ChimeOnStart>()->Chime().Name(), "TestBlip");
    EXPECT_TRUE(log.Errors().empty());

    EXPECT_FALSE(LoadScene("Bad", R"({"objects": [{"name": "Bell",
        "ChimeOnStart": {"chime": "TestBlop"}}]})"));
    ASSERT_EQ(log.Errors().size(), 1u);
    const std::string line = log.Errors()[0];
    // The one line has to lead an author to the mistake: scene, object, field and the wrong value.
    for (const char* part : {"Bad", "Bell", "chime", "TestBlop"})
        EXPECT_TRUE(Vorlan::Strings::Contains(line, part)) << part << " in " << line;
}

TEST_F(AudioSystemTest, ABrokenRecipeIsReportedWhenPlayed) {
    WriteContent("sounds/TestBroken.json", R"({"variants": [{"layers": [{"note": "H9"}]}]})");
    Log::Capture log;
    Audio::Play("TestBroken");
    // Played twice to show that the fault is reported the first time and not again.
    Audio::Play("TestBroken");
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(Vorlan::Strings::Contains(log.Errors()[0], "note")) << log.Errors()[0];
}

} // namespace
} // namespace Vorlan
