/*
 * Checks how a renderer turns its model's nodes into scene objects, and what happens to those
 * objects when the model changes. The scene declares a hidden hat and a tray under the doll, so
 * names from the scene, the doll's model and the tray's model meet in one tree.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/scene/EngineFixture.h"

namespace Vorlan::Testing {
namespace {

class MeshRendererTest : public EngineFixture {
protected:
    MeshRendererTest() {
        WriteContent("models/test/Doll.json", R"({"nodes": [
            {"name": "Body", "position": [0, 1, 0], "parts": [{"size": 0.5}]},
            {"name": "Hat", "parent": "Body", "position": [0, 0.5, 0], "parts": [{"size": 0.2}]},
            {"name": "Hand", "parent": "Body", "position": [0.4, 0, 0]}]})");
        // The tray's model has a node named like one of the doll's, to show that a renderer does
        // not take over another renderer's node.
        WriteContent("models/test/Tray.json", R"({"nodes": [{"name": "Hat", "parts": [{}]}]})");
        LoadScene("Dolls", R"({"objects": [
            {"name": "Doll", "MeshRenderer": {"model": "test/Doll"},
             "children": [{"name": "Hat", "active": false},
                          {"name": "Tray", "MeshRenderer": {"model": "test/Tray"}}]}]})");
        doll = Scenes::Find("Dolls")->Roots()[0];
        renderer = doll->Get<MeshRenderer>();
    }

    // A plain pointer to an object that belongs to the scene, so it is good only while "Dolls"
    // stays loaded.
    SceneObject* doll;
    Ref<MeshRenderer> renderer;
};

TEST_F(MeshRendererTest, GivesEachNodeAnObjectAndAdoptsThoseTheSceneDeclares) {
    const Ref<SceneObject> body = renderer->Node("Body");
    ASSERT_TRUE(body);
    EXPECT_EQ(body->Parent(), doll);
    EXPECT_EQ(body->Position(), Vector3(0, 1, 0));
    // The scene's hidden hat moved under the body, into the hat's rest pose.
    const Ref<SceneObject> hat = renderer->Node("Hat");
    EXPECT_EQ(hat->Parent(), body.Get());
    EXPECT_FALSE(hat->IsActiveSelf());
    // The position is in world space: the body's 1 plus the hat's 0.5 above it.
    EXPECT_EQ(hat->Position(), Vector3(0, 1.5f, 0));
    // The tray's own "Hat" node stays the tray's.
    const Ref<SceneObject> trayHat = doll->Find("Tray")->Get<MeshRenderer>()->Node("Hat");
    EXPECT_NE(trayHat.Get(), hat.Get());
    EXPECT_EQ(trayHat->Parent(), doll->Find("Tray").Get());
}

TEST_F(MeshRendererTest, AnotherModelGetsFreshNodesThatOutliveTheOldOnes) {
    renderer->SetModel(Asset<Model>::Named("test/Doll"));
    const Ref<SceneObject> oldHand = renderer->Node("Hand");
    // Hand and Hat stand in the opposite order to the first model's, so nodes matched by index
    // instead of name would be mixed up.
    WriteContent("models/test/Doll2.json", R"({"nodes": [{"name": "Body", "parts": [{}]},
        {"name": "Hand", "parent": "Body", "position": [-0.4, 0, 0]},
        {"name": "Hat", "parent": "Body", "position": [0, 0.3, 0]}]})");
    renderer->SetModel(Asset<Model>::Named("test/Doll2"));
    // The old nodes are looked at after a frame has run; a Ref tests false once its object is
    // gone.
    RunFrames(1);
    EXPECT_FALSE(oldHand);
    const Ref<SceneObject> hand = renderer->Node("Hand");
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->Position(), Vector3(-0.4f, 0, 0));
    // The scene's hat survived, and went to the new model's head.
    const Ref<SceneObject> hat = renderer->Node("Hat");
    ASSERT_TRUE(hat);
    EXPECT_FALSE(hat->IsActiveSelf());
    EXPECT_EQ(hat->Parent(), renderer->Node("Body").Get());
}

} // namespace
} // namespace Vorlan::Testing
