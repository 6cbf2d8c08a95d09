/*
 * Covers templates from both sides: scenes that instantiate them with parameters, overrides and
 * extra children, and code that copies them directly or through the pool. The fixture writes two
 * templates, the second built on the first, before each test. A Template gives access to a
 * prototype for reading, while Instantiate and Pool::Spawn give live copies, and the tests keep
 * the two apart.
 */
#include "engine/content/ContentProbe.h"
#include "engine/scene/EngineFixture.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Tween.h"

#include <gmock/gmock.h>

namespace Vorlan::Testing {
namespace {

class TemplateTest : public EngineFixture {
protected:
    TemplateTest() {
        // "$label" and "$tint" stand for the parameters, whose values here are the defaults. The
        // comment within the JSON is part of the file written, so the loader has to accept it.
        WriteContent("templates/test/Badge.json", R"({
            // A root with two children and two parameters.
            "name": "Badge",
            "parameters": {"label": "none", "tint": "cream"},
            "ContentProbe": {"text": "$label", "color": "$tint"},
            "children": [{"name": "Icon", "ContentProbe": {"text": "icon"}},
                         {"name": "Glow", "ContentProbe": {"text": "glow"}}]
        })");
        // Passes its own "size" on as the inner "label" and leaves "tint" alone, so the inner
        // default still applies.
        WriteContent("templates/test/BigBadge.json", R"({
            "template": "test/Badge", "with": {"label": "$size"},
            "parameters": {"size": "big"}, "scale": 2
        })");
    }

    static std::vector<std::string> ChildNames(const SceneObject& object) {
        std::vector<std::string> names;
        for (const SceneObject* child : object.Children())
            names.push_back(child->Name());
        return names;
    }
};

TEST_F(TemplateTest, InstancesTakeParametersOverridesAndChildren) {
    const Ref<Scene> scene = LoadScene("Menu", R"({"objects": [{
        "name": "Play", "template": "test/Badge", "position": [1, 2, 3],
        "with": {"label": "play"},
        "ContentProbe": {"color": "strawberry/0.5"},
        "overrides": {"Icon": {"active": false}, "Glow": {"ContentProbe": null}},
        "children": [{"name": "Extra"}]
    }, {"name": "Big", "template": "test/BigBadge", "with": {"size": "huge"}}]})");
    ASSERT_TRUE(scene);
    SceneObject& play = *scene->Roots()[0];
    EXPECT_EQ(play.Position(), Vector3(1, 2, 3));
    EXPECT_EQ(play.Get<ContentProbe>()->text, "play") << "a field the instance leaves out is kept";
    // The part after the slash in "strawberry/0.5" is the alpha.
    EXPECT_FLOAT_EQ(play.Get<ContentProbe>()->color.a, 0.5f);
    // The template's children come first, in their order, and the instance's own are added after
    // them.
    EXPECT_THAT(ChildNames(play), testing::ElementsAre("Icon", "Glow", "Extra"));
    EXPECT_FALSE(play.Find("Icon")->IsActiveSelf());
    // A null override takes the component off the child altogether.
    EXPECT_FALSE(play.Find("Glow")->Get<ContentProbe>());

    // A template built on another passes its own parameter down.
    SceneObject& big = *scene->Roots()[1];
    // "huge" replaces the default "big" for size, size feeds label, and label feeds the text.
    EXPECT_EQ(big.Get<ContentProbe>()->text, "huge");
    EXPECT_EQ(big.LocalScale(), Vector3::One * 2);
    // No tint was given at either level, so this is the palette's colour for the default "cream".
    EXPECT_EQ(big.Get<ContentProbe>()->color, Color::FromHex("#fff4de"));
}

TEST_F(TemplateTest, CodeInstantiatesCopiesAndReadsPrototypes) {
    const Template<ContentProbe> badge = Template<ContentProbe>::Named("test/Badge");
    // The prototype has the template's fields but has run no hook.
    EXPECT_EQ(badge->text, "none");
    EXPECT_FALSE(badge->created);

    SceneObject& parent = SceneObject::Create("Shelf");
    const Ref<ContentProbe> copy = badge.Instantiate({0, 1, 0}, {}, &parent);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->created);
    EXPECT_EQ(copy->Object().Parent(), &parent);
    EXPECT_EQ(copy->Object().Position(), Vector3(0, 1, 0));
    // Changes to a copy must not reach the prototype, so the two have to be separate objects.
    EXPECT_NE(&copy->Object(), &badge->Object());
}

TEST_F(TemplateTest, ATemplateMayNameItself) {
    WriteContent("templates/test/Cake.json",
                 R"({"ContentProbe": {"text": "cake", "prefab": "test/Cake"}})");
    const Ref<ContentProbe> cake = Template<ContentProbe>::Named("test/Cake").Instantiate();
    ASSERT_TRUE(cake);
    // A field that refers to its own template is harmless, because reading it does not build
    // another copy.
    EXPECT_EQ(cake->prefab->text, "cake");

    // Here building the template needs the template itself, which could never end, so it has to
    // throw.
    WriteContent("templates/test/Loop.json", R"({"template": "test/Loop"})");
    EXPECT_THROW(Template<>::Named("test/Loop").Instantiate(), ContentError);
}

TEST_F(TemplateTest, PoolReusesCopiesAndEndsTheirTweens) {
    const Template<ContentProbe> badge = Template<ContentProbe>::Named("test/Badge");
    const Ref<ContentProbe> first = Pool::Spawn(badge, {1, 0, 0});
    ASSERT_TRUE(first);
    // Started while the copy is out, so that returning the copy has a running tween to end.
    const Tween tween = Tween::Scale(first->Object(), 3, 1);
    Pool::Despawn(first->Object());
    EXPECT_FALSE(first->Object().IsActive());
    EXPECT_FALSE(tween.IsPlaying());

    // Copies that deactivate themselves on the way back come out active.
    first->Object().SetActive(false);
    const Ref<ContentProbe> second = Pool::Spawn(badge, {2, 0, 0});
    // The same pointer means that the despawned copy was handed out again and no new one was made.
    EXPECT_EQ(second.Get(), first.Get());
    EXPECT_TRUE(second->Object().IsActive());
    EXPECT_EQ(second->Object().Position(), Vector3(2, 0, 0));

    // An object that did not come from the pool is destroyed instead.
    const Ref<SceneObject> stray = &SceneObject::Create("Stray");
    Pool::Despawn(*stray);
    // The reference turns null once the frame has carried out the destruction.
    RunFrames(1);
    EXPECT_FALSE(stray);
}

} // namespace
} // namespace Vorlan::Testing
