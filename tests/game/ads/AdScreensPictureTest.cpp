/*
 * Boots the whole game, opens a rewarded ad card and later a banner through the ad service, and
 * checks both the presenter's state and single pixels of the picture. Showing goes through the
 * service, while closing the card and asking what is open go through the presenter.
 */
#include "game/ads/AdPresenter.h"
#include "game/ads/MonetizationService.h"
#include "game/core/ConfigFinder.h"
#include "game/core/Service.h"
#include "game/support/PictureFixture.h"

namespace Vorlan::Testing {
namespace {

class AdScreensPictureTest : public PictureFixture {
protected:
    AdPresenter& Screens() {
        // The presenter is looked up among the live objects on each call; a missing one throws, so
        // there is no empty reference to return.
        for (SceneObject* object : Scenes::AllObjects())
            if (const Ref<AdPresenter> found = object->Get<AdPresenter>())
                return *found;
        throw std::runtime_error("no ad screens");
    }

    struct Owner : Tracked {
    } owner;
};

// The card lies over the game, dark around a panel, counts down and then pays out.
TEST_F(AdScreensPictureTest, TheRewardedCardCountsDownOverTheGameAndTheBannerSitsBelow) {
    ASSERT_TRUE(Boot());
    const Ref<MonetizationService> ads = Service<MonetizationService>::Get();
    ASSERT_TRUE(ads && ads->IsInitialized());
    bool earned = false;
    ads->ShowRewadedAd({&owner, [&] { earned = true; }}, {&owner, [] {}});
    RunFrames(30);
    ASSERT_TRUE(Screens().IsCardOpen());
    Picture("ad-card");
    EXPECT_TRUE(Near(At(0.5f, 0.03f), {30, 20, 16}, 40)) << "the scrim darkens the game";
    RunFrames(5 * Time::FramesPerSecond);
    Picture("ad-card-done");
    Screens().CloseCard();
    RunFrames(2);
    EXPECT_TRUE(earned);

    // The switch is turned on before the banner is asked for, so the request does not depend on
    // the configured default.
    ConfigFinder::Instance()->MonetizationConfig()->ShowBannerAds = true;
    ads->ShowBannerAd();
    RunFrames(3);
    EXPECT_TRUE(Screens().IsBannerShown());
    Picture("ad-banner");
    EXPECT_TRUE(Near(At(0.5f, 0.99f), {255, 244, 227})) << "the banner's cream strip";
    ads->HideBanner();
    RunFrames(1);
    EXPECT_FALSE(Screens().IsBannerShown());
}

} // namespace
} // namespace Vorlan::Testing
