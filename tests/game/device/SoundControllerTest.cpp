/*
 * Checks that muting follows the text stored under "sound" and that a toggle writes it back. The
 * value is read as the service starts, so a test stores it before calling Start.
 */
#include "game/device/SoundController.h"
#include "game/support/GameFixture.h"

#include "engine/audio/AudioSystem.h"

namespace Vorlan::Testing {
namespace {

class SoundControllerTest : public GameFixture {
protected:
    SoundController& Start() {
        LoadServices("Audio", R"("SoundController": {})");
        return *Service<SoundController>::Get();
    }
};

TEST_F(SoundControllerTest, TheFirstLaunchIsLoudAndAToggleIsKept) {
    SoundController& sound = Start();
    EXPECT_EQ(Preferences::GetString("sound"), "true");
    EXPECT_FALSE(sound.Muted());
    // The argument is the wanted state and not a flip: "False" turns the sound off, and it is
    // stored in the letter case given.
    sound.ToggleSound("False");
    EXPECT_TRUE(sound.Muted());
    EXPECT_TRUE(Audio::IsMuted());
    EXPECT_EQ(Preferences::GetString("sound"), "False");
    // A volume above zero does not unmute; the two settings are independent.
    sound.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(sound.Volume(), 0.5f);
    EXPECT_TRUE(sound.Muted());
}

TEST_F(SoundControllerTest, AStoredValueThatIsNoBoolReadsAsOn) {
    Preferences::SetString("sound", "loud");
    EXPECT_FALSE(Start().Muted());
}

TEST_F(SoundControllerTest, AStoredOffIsKeptAcrossLaunches) {
    Preferences::SetString("sound", "FALSE");
    EXPECT_TRUE(Start().Muted());
}

} // namespace
} // namespace Vorlan::Testing
