#pragma once

#include "engine/platform/Preferences.h"
#include "engine/scene/EngineFixture.h"

namespace Vorlan::Testing {

/// An engine with temporary content and data, and a scene of services written in the test.
class GameFixture : public EngineFixture {
protected:
    GameFixture() {
        if (!Files::Exists(Files::ContentDirectory() + "/engine/languages.json"))
            WriteContent("engine/languages.json", R"({"languages": [
                {"name": "English", "code": "en"}, {"name": "German", "code": "de"}]})");
    }

    /// The records that the game's data store declares, for scenes written by tests.
    static constexpr std::string_view cDefaultRecords = R"([
        {"Name": "active_language", "Value": "none-set", "Type": "String"},
        {"Name": "firstinstalldatetime", "Value": "-1", "Type": "Int"},
        {"Name": "vibration", "Value": "1", "Type": "Bool"},
        {"Name": "level", "Value": "1", "Type": "Int"},
        {"Name": "collectables", "Value": "0", "Type": "Int"},
        {"Name": "failsonlevel", "Value": "0", "Type": "Int"},
        {"Name": "level_attempts", "Value": "0", "Type": "Int"},
        {"Name": "total_fails", "Value": "0", "Type": "Int"},
        {"Name": "volume", "Value": "0.5", "Type": "Float"}
    ])";

    /// A scene with one object that carries the given components, as JSON members.
    Ref<Scene> LoadServices(std::string_view name, std::string_view components) {
        return LoadScene(name, std::string(R"({"objects": [{"name": "Services", )") +
                                   std::string(components) + "}]}");
    }

    Log::Capture log;
};

} // namespace Vorlan::Testing
