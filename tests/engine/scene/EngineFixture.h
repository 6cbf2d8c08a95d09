#pragma once

#include "engine/Engine.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <stdexcept>
#include <string>

namespace Vorlan::Testing {

/// An engine with no display, whose content is a temporary folder searched before the game's.
class EngineFixture : public testing::Test {
protected:
    EngineFixture() {
        // The random source outlives engines: each test starts it afresh, so that what the tests
        // before it drew cannot change what it sees.
        Random::Seed(std::mt19937_64::default_seed);
        engine = std::make_unique<Engine>(
            EngineOptions{.contentDirectories = {content.Path(), Files::ContentDirectory()},
                          .dataDirectory = data.Path()});
    }
    ~EngineFixture() override { engine.reset(); }

    /// Writes a file below the temporary content folder, as "scenes/Test.json".
    void WriteContent(const std::string& path, std::string_view text) {
        ASSERT_TRUE(Files::Write(content.Path() + "/" + path, text));
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i)
            engine->RunFrame();
    }

    /// Loads a scene and runs frames until the load is done. Null when it failed.
    Ref<Scene> LoadScene(std::string_view name) {
        const SceneOperation load = Scenes::Load(name);
        for (int i = 0; i < 10 && !load.IsDone(); ++i)
            engine->RunFrame();
        EXPECT_TRUE(load.IsDone());
        return Scenes::Find(name);
    }

    /// Writes `text` as the scene and loads it.
    Ref<Scene> LoadScene(std::string_view name, std::string_view text) {
        WriteContent("scenes/" + std::string(name) + ".json", text);
        return LoadScene(name);
    }

    /// The first object of the loaded scenes with that name.
    SceneObject& Named(std::string_view name) {
        for (SceneObject* object : Scenes::AllObjects())
            if (object->Name() == name)
                return *object;
        throw std::runtime_error("no object " + std::string(name));
    }

    Files::TemporaryDirectory content;
    Files::TemporaryDirectory data;
    std::unique_ptr<Engine> engine;
};

} // namespace Vorlan::Testing
