#pragma once

#include "engine/platform/Preferences.h"
#include "engine/scene/EngineFixture.h"
#include "game/boot/LoadingController.h"
#include "game/core/Service.h"
#include "game/world/GameController.h"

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

    /// Runs frames until a game has begun after start-up, at most `seconds` of game time.
    bool RunUntilBegun(float seconds = 30) {
        for (int frame = 0; frame < seconds * Time::FramesPerSecond; ++frame) {
            engine->RunFrame();
            const Ref<GameController> game = Service<GameController>::Get();
            const Ref<LoadingController> loading = Service<LoadingController>::Get();
            if (game && game->IsGameInProgress() && loading && !loading->IsLoading())
                return true;
        }
        return false;
    }

    /// Starts the game from its first scene and runs it until the game has begun.
    bool Boot() {
        Scenes::Load("LoadingScreen");
        return RunUntilBegun();
    }

    /// The names of the analytics events that the game sent so far, in order.
    std::vector<std::string> SentEvents() const {
        std::vector<std::string> names;
        constexpr std::string_view prefix = "AnalyticsEvent: name = '";
        for (const Log::Line& line : log.Lines())
            if (line.text.starts_with(prefix))
                names.push_back(line.text.substr(
                    prefix.size(), line.text.find('\'', prefix.size()) - prefix.size()));
        return names;
    }

    Log::Capture log;
};

} // namespace Vorlan::Testing
