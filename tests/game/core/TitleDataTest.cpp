/*
 * Checks which copy of the title data is current and which language a translated text falls back
 * to. The current copy is static, so the fixture puts the built-in one back before each test. From
 * there a test may replace it, and loading the service restores it.
 */
#include "game/core/titledata/TitleDataService.h"
#include "game/support/GameFixture.h"

namespace Vorlan::Testing {
namespace {

using ClientServerShared::TDFeatureState;

class TitleDataTest : public GameFixture {
protected:
    TitleDataTest() { TitleDataService::UseBuiltInTitleData(); }
};

TEST_F(TitleDataTest, TheBuiltInCopyShipsWithTheGameAndRoundTrips) {
    const ClientServerShared::VorlanTitleData& data = TitleDataService::CurrentTitleData();
    EXPECT_TRUE(data.Features.DailyRewardsEnabled);
    EXPECT_EQ(data.Features.MajorFeatures.Play.State, TDFeatureState::FeatureState::Live);
    ASSERT_FALSE(data.DailyRewardEvents.empty());
    EXPECT_EQ(data.DailyRewardEvents.front().Days.size(), 7u);
    EXPECT_TRUE(data.Equipment.DefaultEquipedCharacter.has_value());
    // Both sides are compared as JSON text, so a field that is written but not read back shows up
    // as a difference.
    EXPECT_EQ(
        ClientServerShared::VorlanTitleData::CreateFromJson(data.ConvertToJson()).ConvertToJson(),
        data.ConvertToJson());
    EXPECT_FALSE(log.Contains("[TitleDataService]"));
}

TEST_F(TitleDataTest, TheBackendsCopyReplacesItUntilTheNextBoot) {
    ClientServerShared::VorlanTitleData backend;
    backend.Features.DailyRewardsEnabled = false;
    TitleDataService::SetCurrentTitleData(backend);
    EXPECT_FALSE(TitleDataService::CurrentTitleData().Features.DailyRewardsEnabled);
    // Loading the scene stands for the next boot. The service's start alone brings the built-in
    // copy back.
    LoadServices("TitleData", R"("TitleDataService": {})");
    EXPECT_TRUE(TitleDataService::CurrentTitleData().Features.DailyRewardsEnabled);
}

TEST(TranslatedTextTest, ChineseHasItsOwnText) {
    ClientServerShared::VTDTranslatedText text;
    text.English = "Hello";
    text.Chinese = "你好";
    EXPECT_EQ(text.GetTranslation("Chinese"), "你好");
    // A language with no text of its own gets the English one, not an empty string.
    EXPECT_EQ(text.GetTranslation("Klingon"), "Hello");
}

} // namespace
} // namespace Vorlan::Testing
