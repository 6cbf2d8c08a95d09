/*
 * Plays the Equipment tab in the booted game: taps cards and checks that the list, the profile
 * data, the store's character and the preview agree. OpenEquipment boots the game, goes to the tab
 * and sets the screen pointer that the other helpers read; Restart drops that pointer with the
 * engine and builds a new engine on the same data. Further tests follow the preview's stage, whose
 * camera draws into a pooled texture that the screen shows, through hiding, waking and a change of
 * quality.
 */
#include "game/core/player/ClientPlayerInfo.h"
#include "game/economy/CatalogCharacterConfig.h"
#include "game/economy/equipment/CharacterSelectButton.h"
#include "game/economy/equipment/CharacterSelectUI.h"
#include "game/economy/equipment/EquipmentCharacterDisplay.h"
#include "game/economy/equipment/EquipmentRTEnviroment.h"
#include "game/economy/equipment/EquipmentViewModel.h"
#include "game/online/ProfileService.h"
#include "game/shell/MainTabMenu.h"
#include "game/shell/rendertextures/RenderTextureService.h"
#include "game/social/avatars/AvatarService.h"
#include "game/store/characters/Character.h"
#include "game/store/characters/CharacterOutfit.h"
#include "game/store/player/PlayerController.h"
#include "game/support/PictureFixture.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"
#include "shared/ProfileEntityData.h"

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include <gmock/gmock.h>

namespace Vorlan::Testing {
namespace {

class EquipmentScreenTest : public PictureFixture {
protected:
    /// Boots the game and opens the Equipment tab.
    void OpenEquipment() {
        // The ASSERT macros return from the function they stand in and so need one that returns
        // void; that is why the screen is left in a member and not returned.
        ASSERT_TRUE(Boot());
        RunFrames(90);
        Tap("InGame/Home");
        Tap("EquipmentTab");
        screen = &Service<UIService>::Get()->ViewStack()->GetViewModel<EquipmentViewModel>();
        ASSERT_TRUE(screen->Object().IsActive());
    }

    /// Closes the game and starts it again on the same data, as a player does.
    void Restart() {
        // The pointer leads into the old engine's objects, so it is cleared before they go. The
        // reset also ends the old engine before the new one is built; assigning alone would
        // construct the second while the first still held the data directory.
        screen = nullptr;
        engine.reset();
        engine = std::make_unique<Engine>(
            EngineOptions{.contentDirectories = {content.Path(), Files::ContentDirectory()},
                          .dataDirectory = data.Path()});
    }

    // Needs a screen, so OpenEquipment has to run first, and again after each Restart.
    CharacterSelectUI& List() { return *screen->SelectUI(); }

    // Gives null when no card bears the id. A card may be without a character, so its config is
    // tested before its id is read.
    Ref<CharacterSelectButton> Card(std::string_view id) {
        for (const Ref<CharacterSelectButton>& button : List().Buttons())
            if (button->CharacterConfig() && button->CharacterConfig()->ItemId == id)
                return button;
        return nullptr;
    }

    /// What the store's character wears.
    static std::string Worn() {
        // Asks the character in the store and not the profile data, so that a test can tell a
        // saved choice from one that was really put on.
        const Ref<Character> character = Service<PlayerController>::Get()->Character();
        const CatalogCharacterConfig* outfit = character->Get<CharacterOutfit>()->ActiveOutfit();
        return outfit ? outfit->ItemId : "";
    }

    /// The model on the preview's pedestal.
    std::vector<std::string> OnPedestal() const {
        // Lists all children of the holder, so a match with one name also shows that the former
        // model is gone.
        std::vector<std::string> names;
        for (const SceneObject* child : EquipmentRTEnviroment::Registered()->Holder()->Children())
            names.push_back(child->Name());
        return names;
    }

    // A missing object and an inactive one both read as "hidden". The type is written as "class
    // Text" because this function's own name hides it inside the fixture.
    static std::string Text(const Ref<CharacterSelectButton>& card, std::string_view path) {
        const Ref<SceneObject> object = card->Object().Find(path);
        return object && object->IsActive() ? object->Get<class Text>()->GetText() : "hidden";
    }

    // Null until the Equipment tab has been opened; owned by the running game, not by the fixture.
    EquipmentViewModel* screen = nullptr;
};

TEST_F(EquipmentScreenTest, TheCardsShowWhatIsOwnedAndThePreviewShowsTheWornCharacter) {
    OpenEquipment();
    // One card per catalog character, in the catalog's order; a new player owns two.
    std::vector<std::string> ids;
    for (const Ref<CharacterSelectButton>& button : List().Buttons())
        ids.push_back(button->Object().IsActive() ? button->CharacterConfig()->ItemId : "hidden");
    EXPECT_THAT(ids, testing::ElementsAre("character-baker", "character-barista",
                                          "character-gardener", "character-painter",
                                          "character-pastry-chef", "character-pilot"));
    const Ref<CharacterSelectButton> baker = Card("character-baker");
    EXPECT_TRUE(baker->IsOpen());
    EXPECT_TRUE(Card("character-painter")->IsOpen());
    EXPECT_FALSE(Card("character-pilot")->IsOpen());
    // The default items come with no cards yet.
    EXPECT_EQ(Text(baker, "Bar/Count"), "0/10");
    EXPECT_EQ(Text(Card("character-pilot"), "Bar/Count"), "hidden");

    EXPECT_EQ(List().ActiveButton(), baker);
    EXPECT_TRUE(baker->Object().Find("Playing")->IsActive());
    EXPECT_EQ(screen->Object().Find("Plate/Name")->Get<class Text>()->GetText(), "Baker");
    EXPECT_THAT(OnPedestal(), testing::ElementsAre("Baker"));

    // The stage draws into the texture that the screen shows, and only its own layer.
    const Ref<Camera> camera = EquipmentRTEnviroment::Registered()->EquipmentCamera();
    // An ASSERT, since the pixels of this texture are read further down.
    ASSERT_TRUE(camera->targetTexture);
    EXPECT_EQ(screen->CharacterRenderImage()->GetRenderTexture(), camera->targetTexture);
    Picture("equipment-screen");

    // A swipe over the picture turns the character, which spins on a while; the page stays.
    const Ref<SceneObject> holder = EquipmentRTEnviroment::Registered()->Holder();
    // Angles are compared through DeltaAngle because they wrap around: 350 and 10 degrees lie 20
    // apart, not 340.
    const float facing = holder->LocalRotation().EulerAngles().y;
    const Rect picture = screen->CharacterRenderImage()->Get<RectTransform>()->ScreenRect();
    // A level swipe of 30 across the picture's middle. Being sideways, it could also be taken for
    // a change of page, hence the check of the active tab below.
    Swipe(picture.Center().x - 15, picture.Center().x + 15, picture.Center().y);
    const float turned = holder->LocalRotation().EulerAngles().y;
    EXPECT_GT(std::abs(DeltaAngle(facing, turned)), 20);
    EXPECT_EQ(Service<UIService>::Get()->MainTabMenu()->ActiveTab()->Object().Name(),
              "EquipmentTab");
    // The first frames let the spin run out; over the next ten the angle may then move by no more
    // than 0.01 degrees.
    RunFrames(240);
    const float rested = holder->LocalRotation().EulerAngles().y;
    RunFrames(10);
    EXPECT_NEAR(DeltaAngle(rested, holder->LocalRotation().EulerAngles().y), 0, 0.01f);
    // The character is drawn: the stage looks different without it.
    Picture("equipment-screen-turned");
    const std::vector<uint8_t> withCharacter = camera->targetTexture->ReadPixels();
    // Only the holder is switched off between the two readings, so the difference comes from the
    // character and not from the stage around it.
    holder->SetActive(false);
    engine->Draw();
    const std::vector<uint8_t> without = camera->targetTexture->ReadPixels();
    holder->SetActive(true);
    ASSERT_EQ(withCharacter.size(), without.size());
    size_t differ = 0;
    // Steps over four bytes for each pixel and compares the first of them; a difference of up to
    // 30 does not count.
    for (size_t at = 0; at < without.size(); at += 4)
        differ += std::abs(int(withCharacter[at]) - int(without[at])) > 30;
    // Size / 4 is the number of pixels, and / 100 takes one percent of it. A 512 x 512 texture has
    // 1048576 bytes and 262144 pixels, so more than 2621 must differ.
    EXPECT_GT(differ, without.size() / 4 / 100) << "the character covers a part of it";
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(EquipmentScreenTest, PickingACharacterWearsItInTheStoreAlsoAfterARestart) {
    OpenEquipment();
    EXPECT_EQ(Worn(), "character-baker");

    // A locked card only wiggles its lock.
    const Ref<CharacterSelectButton> pilot = Card("character-pilot");
    // Cards are numbered from 1 in the catalog's order, which makes Card6 the pilot and Card4
    // below the painter.
    Tap("Equipment/Cards/Card6");
    // Asked straight after the tap, while the tween still runs.
    EXPECT_TRUE(Tween::IsTweening(*pilot->Object().Find("Bar/Icon")));
    EXPECT_EQ(List().ActiveButton(), Card("character-baker"));
    EXPECT_EQ(Worn(), "character-baker");
    EXPECT_EQ(ProfileService::EntityData()->EquipedCharacter, "character-baker");

    // Twice: picking the worn character again does it all again, the portrait too.
    std::vector<std::string> portraits;
    Service<AvatarService>::Get()->OnAvatarUpdated.Subscribe(
        screen, [&](const std::string& id, const AvatarTexture&) { portraits.push_back(id); });
    for (int time = 0; time < 2; ++time) {
        Tap("Equipment/Cards/Card4");
        RunFrames(10);
        // The list is declared outside the loop and grows through both rounds: one portrait after
        // the first pick, two after the second.
        EXPECT_EQ(portraits.size(), size_t(time + 1));
        EXPECT_EQ(List().ActiveButton(), Card("character-painter"));
        EXPECT_EQ(ProfileService::EntityData()->EquipedCharacter, "character-painter");
        EXPECT_EQ(Worn(), "character-painter");
        EXPECT_THAT(OnPedestal(), testing::ElementsAre("Painter"));
    }
    // Each also holds for an empty list; the size checks in the loop are what prove that portraits
    // came.
    EXPECT_THAT(portraits, testing::Each(ClientPlayerInfo::TitlePlayerID()));
    EXPECT_FALSE(Card("character-baker")->Object().Find("Playing")->IsActive());
    EXPECT_EQ(screen->Object().Find("Plate/Name")->Get<class Text>()->GetText(), "Painter");
    Picture("equipment-picked");

    Restart();
    OpenEquipment();
    // The new engine shares nothing with the old one but its directories, so the choice must have
    // come from the saved data.
    EXPECT_EQ(Worn(), "character-painter");
    EXPECT_EQ(List().ActiveButton(), Card("character-painter"));
    EXPECT_THAT(OnPedestal(), testing::ElementsAre("Painter"));
}

TEST_F(EquipmentScreenTest, TheCharactersNamesAreInThePlayersLanguage) {
    ASSERT_TRUE(Boot());
    // Set before the tab is first opened, so the name plate is filled with the language already
    // chosen.
    Localization::SetLanguage("ja");
    RunFrames(90);
    Tap("InGame/Home");
    Tap("EquipmentTab");
    screen = &Service<UIService>::Get()->ViewStack()->GetViewModel<EquipmentViewModel>();
    EXPECT_EQ(screen->Object().Find("Plate/Name")->Get<class Text>()->GetText(), "パン職人");
    Picture("equipment-japanese");
}

// A saved choice that the player no longer owns must not leave the store without a player.
TEST_F(EquipmentScreenTest, ASavedCharacterThatIsNotOwnedGivesWayToAnOwnedOne) {
    ASSERT_TRUE(Boot());
    // Written straight into the profile data, past the cards, which would refuse a locked
    // character. The call below then makes the player controller choose its character again.
    ProfileService::EntityData()->EquipedCharacter = "character-pilot";
    Service<PlayerController>::Get()->PostTryEnableOnlineMode();
    EXPECT_EQ(Worn(), "character-baker");
    EXPECT_TRUE(log.Contains("The saved character 'character-pilot' is not owned"));
}

TEST_F(EquipmentScreenTest, TheStageSleepsWithItsPageAndTakesAFreshTextureWhenItWakes) {
    OpenEquipment();
    const Ref<EquipmentRTEnviroment> stage = EquipmentRTEnviroment::Registered();
    const Ref<RenderTextureService> pool = Service<RenderTextureService>::Get();
    const Ref<Camera> camera = stage->EquipmentCamera();
    ASSERT_TRUE(camera->targetTexture);
    EXPECT_TRUE(pool->IsInUse(camera->targetTexture.get()));
    // Exactly one texture is in use, the stage's own, so an empty list later means that the stage
    // gave it back.
    EXPECT_EQ(pool->InUseRenderTextures().size(), 1u);

    screen->Hide();
    RunFrames(2);
    EXPECT_FALSE(stage->Object().IsActive());
    EXPECT_FALSE(camera->targetTexture);
    EXPECT_TRUE(pool->InUseRenderTextures().empty());

    screen->Show();
    RunFrames(2);
    EXPECT_TRUE(stage->Object().IsActive());
    ASSERT_TRUE(camera->targetTexture);
    EXPECT_TRUE(pool->IsInUse(camera->targetTexture.get()));
    // The image has to be given the new texture each time the stage gets one; otherwise it would
    // go on showing the one that was returned.
    EXPECT_EQ(screen->CharacterRenderImage()->GetRenderTexture(), camera->targetTexture);

    // A quality change empties the pool, and the stage draws into a texture of its own again.
    const std::shared_ptr<RenderTexture> before = camera->targetTexture;
    // The pointer taken above keeps the old texture alive, so its address cannot be used again and
    // the inequality below really means a new texture.
    pool->DeleteAllNonConstantRenderTextures(true);
    ASSERT_TRUE(camera->targetTexture);
    EXPECT_NE(camera->targetTexture, before);
    EXPECT_TRUE(pool->IsInUse(camera->targetTexture.get()));
    EXPECT_EQ(screen->CharacterRenderImage()->GetRenderTexture(), camera->targetTexture);

    // Playing hides the whole menu, and the stage with it, which gives its texture back.
    Tap("PlayPage/Home/Play");
    EXPECT_FALSE(stage->Object().IsActive());
    EXPECT_TRUE(pool->InUseRenderTextures().empty());
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

} // namespace
} // namespace Vorlan::Testing
