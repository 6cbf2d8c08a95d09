/*
 * Loads the shipped bakery scene on a hidden display, checks that the store starts without logged
 * errors, then pays for the tutorial's stations and lets the scene run on. Shoot draws and reads
 * back the picture at both points, checking its size and not its content.
 */
#include "engine/platform/HiddenDisplay.h"
#include "engine/render/Renderer.h"
#include "game/core/Service.h"
#include "game/store/Store.h"
#include "game/store/StoreFixture.h"
#include "game/store/buildables/Buildable.h"
#include "game/store/core/GameHooks.h"
#include "game/store/player/PlayerController.h"
#include "game/world/camera/CameraController.h"

#include <cstdlib>

namespace Vorlan::Testing {
namespace {

// Listed as the first base of the test class, so the display exists before EngineFixture is
// constructed and is destroyed after it.
struct ShopDisplay {
    HiddenDisplay display{Vector2(540, 960)};
};

/// The shipped bakery, drawn: it loads, its stations start, and it fills the picture. With
/// VORLAN_STORE_PNG set to a folder, the frames are written there to be looked at.
class StoreLookTest : protected ShopDisplay, public EngineFixture {
protected:
    void Shoot(const std::string& name) {
        engine->Draw();
        const std::vector<uint8_t> pixels = Renderer::Get().ReadPixels();
        // Four bytes a pixel: 540 * 960 * 4 = 2,073,600.
        ASSERT_EQ(pixels.size(), size_t(540 * 960 * 4));
        if (const char* folder = std::getenv("VORLAN_STORE_PNG")) {
            EXPECT_TRUE(WritePng(std::string(folder) + "/" + name + ".png", 540, 960, pixels));
        }
    }
};

TEST_F(StoreLookTest, TheBakeryLoadsAndDraws) {
    GameHooks::ResetLocalRecord();
    Log::Capture log;
    ASSERT_TRUE(LoadScene("BakeryMap"));
    Service<PlayerController>::Get()->PostTryEnableOnlineMode();
    RunFrames(90);
    EXPECT_TRUE(Service<Store>::Get()->Started());
    EXPECT_EQ(log.Errors(), std::vector<std::string>());
    Shoot("first-frame");
    // Names are the outer loop, so the stations are paid for in the tutorial's order, whatever
    // order the scene lists them in.
    for (const char* name :
         {"ScoopPallet", "SundaeHead", "CherryPallet", "SundaeTop", "KioskMiddle"})
        for (SceneObject* object : Scenes::AllObjects())
            if (object->Name() == name)
                if (const Ref<Buildable> station = object->Get<Buildable>())
                    station->GiveCashToBuildable(station->CashRemaining());
    RunFrames(600);
    Shoot("tutorial-built");
}

} // namespace
} // namespace Vorlan::Testing
