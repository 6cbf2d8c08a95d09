/*
 * Checks how names written in content turn into references and callbacks. One scene holds two
 * objects called Stack and several ContentProbe components, so each lookup has a wrong candidate
 * that the test would notice.
 */
#include "engine/content/ContentProbe.h"
#include "engine/scene/EngineFixture.h"

namespace Vorlan::Testing {
namespace {

using ReferenceTest = EngineFixture;

TEST_F(ReferenceTest, NamesFindTheNearestObjectAndOperationsTheNearestComponent) {
    // From Button, "Stack" must give its sibling ("near") and not the root ("far"), while
    // "Head/Label" is found further up, under Shop.
    const Ref<Scene> scene = LoadScene("Shop", R"({"objects": [
        {"name": "Shop", "ContentProbe": {"text": "shop"}, "children": [
            {"name": "Counter", "children": [
                {"name": "Stack", "ContentProbe": {"text": "near"}},
                {"name": "Button", "ContentProbe": {
                    "target": "Stack", "other": "Head/Label", "click": "ContentProbe.Ping"}},
                {"name": "Back", "ContentProbe": {"target": "..", "other": ".", "click": "Shop:ContentProbe.Ping"}}
            ]},
            {"name": "Head", "children": [{"name": "Label", "ContentProbe": {"text": "label"}}]}
        ]},
        {"name": "Stack", "ContentProbe": {"text": "far"}}
    ]})");
    ASSERT_TRUE(scene);
    SceneObject& shop = *scene->Roots()[0];
    const Ref<ContentProbe> button = shop.Find("Counter/Button")->Get<ContentProbe>();
    EXPECT_EQ(button->target->Get<ContentProbe>()->text, "near");
    EXPECT_EQ(button->other->text, "label");
    // The button has a ContentProbe of its own, which is the nearest.
    button->click();
    EXPECT_EQ(button->pings, 1);

    // Find reaches Back by its bare name although it sits one level down, under Counter.
    const Ref<ContentProbe> back = shop.Find("Back")->Get<ContentProbe>();
    EXPECT_EQ(back->target.Get(), shop.Find("Counter").Get());
    EXPECT_EQ(back->other.Get(), back.Get());
    // The "Shop:" prefix sends the call to Shop's component, past the nearer one on Back itself.
    back->click();
    EXPECT_EQ(shop.Get<ContentProbe>()->pings, 1);

    // A callback bound to a destroyed component does nothing.
    const Callback<> click = back->click;
    shop.Destroy();
    // The frame lets the destruction finish before the copied callback is called.
    RunFrames(1);
    click();
}

} // namespace
} // namespace Vorlan::Testing
