/*
 * Boots the game and checks how a player's avatar is chosen, shared, cached and shown. AddPlayer
 * puts a profile into the cache, and AvatarOf asks the service for that ID and runs frames until
 * the callback comes, possibly with a null texture. Pictures are judged by their width and by the
 * alpha at relative points. Renders are counted through log lines, which works because a guest's
 * display name contains its ID.
 */
#include "game/social/avatars/AvatarService.h"
#include "engine/render/Picture.h"
#include "engine/ui/RectTransform.h"
#include "game/online/ProfileService.h"
#include "game/shell/MainMenuViewModel.h"
#include "game/social/avatars/AvatarDisplay.h"
#include "game/social/avatars/AvatarGenerator.h"
#include "game/social/profile/ProfileViewModel.h"
#include "game/support/PictureFixture.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"
#include "services/ServiceHub.h"
#include "support/KeepPicture.h"

namespace Vorlan::Testing {
namespace {

/// The booted shipped game, with other players put into the profile cache by hand.
class AvatarServiceTest : public PictureFixture {
protected:
    // A failed assertion here keeps the test body from running, so the tests use avatars without
    // checking it again.
    void SetUp() override {
        ASSERT_TRUE(Boot());
        avatars = Service<AvatarService>::Get();
        ASSERT_TRUE(avatars);
    }

    /// A player in the cache, wearing a character and naming a web picture.
    VorlanProfilePtr AddPlayer(const std::string& id, std::optional<std::string> character,
                               std::optional<std::string> url = std::nullopt,
                               const std::string& masterID = "M0000000") {
        // The character belongs to one data block, the name and picture address to the other.
        // Guests share the default master ID and are told apart by their title ID, which also goes
        // into the display name so that Lines can find their renders in the log.
        ClientServerShared::ProfileEntityData data;
        data.EquipedCharacter = std::move(character);
        ClientServerShared::ReadOnlyEntityData readOnly;
        readOnly.DisplayName = "Guest " + id;
        readOnly.AvatarURL = std::move(url);
        auto profile = std::make_shared<VorlanProfile>(masterID, id, data, readOnly);
        Service<ProfileService>::Get()->GetProfileCache()->AddVorlanProfileToCache(profile);
        return profile;
    }

    /// Asks for a player's avatar and runs frames until it comes, at most two seconds.
    AvatarTexture AvatarOf(const std::string& id) {
        // The optional keeps "no answer yet" apart from an answer that is null. Both return null
        // in the end, but only the missing answer fails the test.
        std::optional<AvatarTexture> result;
        avatars->GetAvatarForPlayer(
            id, {avatars.Get(), [&](const AvatarTexture& texture) { result = texture; }});
        for (int frame = 0; frame < 120 && !result; ++frame)
            engine->RunFrame();
        EXPECT_TRUE(result) << "no avatar came for " << id;
        return result.value_or(nullptr);
    }

    static void Save(const Vorlan::Picture& picture, const std::string& name) {
        KeepPicture(name, picture.width, picture.height, picture.rgba);
    }

    static uint8_t AlphaAt(const Vorlan::Picture& picture, float x, float y) {
        // The coordinates run from 0 to 1, with row 0 at the top, and scaling by size minus one
        // keeps 1 inside the picture. In a 256 by 256 picture, 0.5 gives 127.5, cut to 127, so the
        // pixel is 127 * 256 + 127 = 32639. Its alpha is the fourth of its four bytes.
        const size_t at = size_t(y * float(picture.height - 1)) * size_t(picture.width) +
                          size_t(x * float(picture.width - 1));
        return picture.rgba[at * 4 + 3];
    }

    // Counts matching lines since the log began, so a caller that wants new ones must subtract an
    // earlier count. The match is by substring: text ending in P1 would also count lines for P10,
    // so IDs within one test must not begin with one another.
    size_t Lines(std::string_view text) const {
        size_t count = 0;
        for (const Log::Line& line : log.Lines())
            count += line.text.find(text) != std::string::npos;
        return count;
    }

    Ref<AvatarService> avatars;
};

TEST_F(AvatarServiceTest, TheHomeScreenShowsThePlayersRoundPortrait) {
    const VorlanProfilePtr& own = Service<ProfileService>::Get()->LocalProfile();
    ASSERT_TRUE(own);
    // Waiting for the own avatar first also gives the home screen's widget its picture before it
    // is checked below.
    const AvatarTexture portrait = AvatarOf(own->TitlePlayerID());
    ASSERT_TRUE(portrait);
    Save(*portrait, "avatar-own");
    EXPECT_EQ(portrait->width, 256);
    EXPECT_EQ(AlphaAt(*portrait, 0.5f, 0.5f), 255) << "the face fills the middle";
    EXPECT_EQ(AlphaAt(*portrait, 0.02f, 0.02f), 0) << "cut round";
    EXPECT_EQ(AlphaAt(*portrait, 0.5f, 0.02f), 0) << "room above the head";

    MainMenuViewModel& home =
        Service<UIService>::Get()->ViewStack()->GetViewModel<MainMenuViewModel>();
    const Ref<AvatarDisplay> widget = home.AvatarDisplay();
    ASSERT_TRUE(widget);
    EXPECT_TRUE(widget->AvatarReady());
    EXPECT_EQ(widget->Profile(), own);
    EXPECT_FALSE(widget->Object().Find("Spinner")->IsActive());
    EXPECT_FALSE(widget->Object().Find("Social")->IsActive()) << "never on one's own avatar";
    // The loading screen fades out, and the home screen comes with the home button.
    RunFrames(90);
    Tap("InGame/Home");
    RunFrames(40);
    Picture("home-avatar");
    const Rect box = widget->Get<RectTransform>()->ScreenRect();
    // The centre as fractions of the display, with y turned over to match the picture. The check
    // below is a negative one: any colour unlike the backdrop's passes.
    const float x = box.Center().x / display.Size().x, y = 1 - box.Center().y / display.Size().y;
    EXPECT_FALSE(Near(At(x, y), {0xae, 0xe0, 0xf7})) << "the portrait covers the backdrop";

    // Pressing one's own avatar opens one's own profile.
    Tap("PlayPage/Home/Header/Avatar");
    RunFrames(40);
    const Ref<ProfileViewModel> popup = Service<ProfileViewModel>::Get();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->ShownProfile(), own);
    const Ref<AvatarDisplay> inPopup = popup->Object().GetInChildren<AvatarDisplay>();
    ASSERT_TRUE(inPopup);
    EXPECT_TRUE(inPopup->AvatarReady()) << "the popup shows the same avatar at once";
    EXPECT_EQ(inPopup->Profile(), own);
    Picture("home-avatar-profile");
}

TEST_F(AvatarServiceTest, AWebPictureIsPreferredAndAnythingElseGivesThePortrait) {
    // The last two addresses point at the backend under test, one to a file it lacks and one to a
    // picture it serves.
    const std::string backend = ServiceHub::Get().Settings().playFab.endpoint;
    struct Case {
        std::string url;
        bool downloaded;
    } cases[] = {
        {"abc", false},                                // too short to be an address
        {"http://127.0.0.1:9/face.png", false},        // nobody answers
        {backend + "/files/no-such-face.png", false},  // refused
        {backend + "/files/mail-bake-fair.png", true}, // a picture
    };
    int player = 0;
    for (const Case& c : cases) {
        // A fresh ID for each case, so no avatar cached for an earlier case can answer.
        const std::string id = "P" + std::to_string(++player);
        AddPlayer(id, "character-barista", c.url);
        const size_t portraitsBefore = Lines("Rendered texture for Guest " + id);
        const AvatarTexture avatar = AvatarOf(id);
        ASSERT_TRUE(avatar) << c.url;
        // The bool counts as a number: a case that falls back to the portrait adds one render
        // line, and a downloaded picture adds none.
        EXPECT_EQ(Lines("Rendered texture for Guest " + id), portraitsBefore + !c.downloaded)
            << c.url;
        // Rendered portraits are 256 wide, so width tells the two sources apart. This holds only
        // as long as the served picture has another width.
        EXPECT_EQ(avatar->width != 256, c.downloaded) << c.url;
        // Cached gives an optional, so the entry's presence is tested before its texture is
        // compared.
        EXPECT_EQ(avatars->Cached(id) && *avatars->Cached(id) == avatar, true) << c.url;
    }
    EXPECT_FALSE(log.Contains("Downloading avatar abc"));
}

TEST_F(AvatarServiceTest, WidgetsAskingAtOnceShareOneRenderAndHearOfANewOne) {
    AddPlayer("P9", "character-gardener");
    std::vector<AvatarTexture> received;
    const auto ask = [&] {
        avatars->GetAvatarForPlayer("P9", {avatars.Get(), [&](const AvatarTexture& texture) {
                                               received.push_back(texture);
                                           }});
    };
    // No frame runs between the two requests, so the second comes before the first is answered.
    // Both callbacks must get the same texture, with a single render in the log.
    ask();
    ask();
    RunFrames(10);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_TRUE(received[0]);
    EXPECT_EQ(received[0], received[1]);
    EXPECT_EQ(Lines("Rendered texture for Guest P9"), 1u);

    // A new render replaces the cached picture and reaches everyone who listens.
    std::vector<std::string> updated;
    // Subscribed after the first render is finished, so the list holds the forced update alone.
    avatars->OnAvatarUpdated.Subscribe(
        avatars.Get(), [&](const std::string& id, const AvatarTexture&) { updated.push_back(id); });
    // No callback is passed; the result is seen through the event and the cache.
    avatars->ForceRenderOfAvatar("P9", nullptr);
    RunFrames(10);
    EXPECT_EQ(updated, std::vector<std::string>{"P9"});
    ASSERT_TRUE(avatars->Cached("P9"));
    // This compares the textures' identity, not their pixels: the same character may well look the
    // same twice.
    EXPECT_NE(*avatars->Cached("P9"), received[0]);
}

TEST_F(AvatarServiceTest, APlayerWithoutACatalogCharacterGetsTheEmptyStage) {
    // An emote's ID stands where a character's belongs. The result is a real picture with a
    // transparent middle, where a portrait has alpha 255.
    AddPlayer("P7", "emote-wave");
    const AvatarTexture stage = AvatarOf("P7");
    ASSERT_TRUE(stage);
    EXPECT_EQ(AlphaAt(*stage, 0.5f, 0.5f), 0);
    EXPECT_TRUE(avatars->Cached("P7")) << "still a finished avatar";

    // An id the cache does not know and the backend cannot answer: the default, not cached.
    EXPECT_EQ(AvatarOf("nobody"), nullptr);
    // The null above did arrive through the callback, or AvatarOf would have failed. This differs
    // from P7, whose empty stage is kept.
    EXPECT_FALSE(avatars->Cached("nobody"));
}

TEST(AvatarBackgroundTest, TheHueFollowsTheFirstAndEighthCharacters) {
    // The second name shares only the "A" at index 0 and the "B" at index 7 and must give the same
    // hue; the third changes just the first character. A name of five characters has no eighth and
    // must still give a steady value.
    const float hue = AvatarDisplay::BackgroundHue("A123456Bxyz");
    EXPECT_EQ(AvatarDisplay::BackgroundHue("AzzzzzzBqqq"), hue);
    EXPECT_NE(AvatarDisplay::BackgroundHue("C123456Bxyz"), hue);
    EXPECT_GE(hue, 0);
    EXPECT_LT(hue, 1);
    EXPECT_EQ(AvatarDisplay::BackgroundHue("short"), AvatarDisplay::BackgroundHue("short"));
}

} // namespace
} // namespace Vorlan::Testing
