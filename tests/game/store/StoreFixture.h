#pragma once

#include "engine/scene/EngineFixture.h"
#include "game/store/characters/Character.h"
#include "game/store/items/ItemStack.h"
#include "game/store/items/WorldItem.h"

namespace Vorlan::Testing {

/// An engine whose store configs carry their defaults, with a few goods to carry about.
class StoreFixture : public EngineFixture {
protected:
    StoreFixture() {
        for (const char* type : {"GameConfig", "PlayerConfig", "PrefabsConfig", "AllAIConfig"})
            WriteContent(std::string("config/") + type + ".json",
                         std::string(R"({"type": ")") + type + R"("})");
        for (const char* good : {"Bun", "Jam"})
            WriteContent(std::string("templates/test/") + good + ".json",
                         std::string(R"({"name": ")") + good + R"(", "tag": "WorldItem",
                             "Rigidbody": {"isKinematic": true}, "BoxCollider": {"size": 0.3},
                             "WorldItem": {"id": ")" +
                             good + R"(", "height": 0.5}})");
        WriteContent("templates/test/Cash.json", R"({"name": "Cash", "tag": "WorldItem",
            "Rigidbody": {}, "BoxCollider": {"size": 0.3},
            "WorldItem": {"id": "Cash", "isCash": true, "height": 0.1}})");
    }

    /// A copy of a test good, in no holder.
    WorldItem& Spawn(std::string_view good, Vector3 at = {}) {
        const Ref<WorldItem> item =
            Template<WorldItem>::Named("test/" + std::string(good)).Instantiate(at);
        item->Init();
        return *item;
    }

    /// The component of that type on the object at `path` of the loaded scenes.
    template <class T> T& Find(std::string_view path) {
        for (SceneObject* object : Scenes::AllObjects())
            if (object->Path() == path || object->Path().ends_with("/" + std::string(path)))
                if (const Ref<T> found = object->Get<T>())
                    return *found;
        throw std::runtime_error("no " + std::string(path));
    }

    void RunSeconds(float seconds) { RunFrames(int(seconds * Time::FramesPerSecond + 0.5f)); }
};

} // namespace Vorlan::Testing
