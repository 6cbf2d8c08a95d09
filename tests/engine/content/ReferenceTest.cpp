#include "engine/content/Probe.h"
#include "engine/scene/EngineFixture.h"

namespace Vorlan::Testing {
namespace {

using ReferenceTest = EngineFixture;

TEST_F(ReferenceTest, NamesFindTheNearestObjectAndOperationsTheNearestComponent) {
    const Ref<Scene> scene = LoadScene("Shop", R"({"objects": [
        {"name": "Shop", "Probe": {"text": "shop"}, "children": [
            {"name": "Counter", "children": [
                {"name": "Stack", "Probe": {"text": "near"}},
                {"name": "Button", "Probe": {
                    "target": "Stack", "other": "Head/Label", "click": "Probe.Ping"}},
                {"name": "Back", "Probe": {"target": "..", "other": ".", "click": "Shop:Probe.Ping"}}
            ]},
            {"name": "Head", "children": [{"name": "Label", "Probe": {"text": "label"}}]}
        ]},
        {"name": "Stack", "Probe": {"text": "far"}}
    ]})");
    ASSERT_TRUE(scene);
    SceneObject& shop = *scene->Roots()[0];
    const Ref<Probe> button = shop.Find("Counter/Button")->Get<Probe>();
    EXPECT_EQ(button->target->Get<Probe>()->text, "near");
    EXPECT_EQ(button->other->text, "label");
    // The button has a Probe of its own, which is the nearest.
    button->click();
    EXPECT_EQ(button->pings, 1);

    const Ref<Probe> back = shop.Find("Back")->Get<Probe>();
    EXPECT_EQ(back->target.Get(), shop.Find("Counter").Get());
    EXPECT_EQ(back->other.Get(), back.Get());
    back->click();
    EXPECT_EQ(shop.Get<Probe>()->pings, 1);

    // A callback bound to a destroyed component does nothing.
    const Callback<> click = back->click;
    shop.Destroy();
    RunFrames(1);
    click();
}

} // namespace
} // namespace Vorlan::Testing
