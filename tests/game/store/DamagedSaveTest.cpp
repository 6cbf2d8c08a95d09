/*
 * Boots the game, builds up a store and reads back its saved record, then restarts the game once
 * for each kind of damage done to a copy of that record. A table pairs the name of each damage
 * with a function that returns a replacement, or nothing to leave a value alone. After each
 * restart the log must hold no exception line, so the log, the preferences and the engine are
 * shared by all the steps and their order matters.
 */
#include "engine/base/Json.h"
#include "engine/platform/Preferences.h"
#include "game/store/Store.h"
#include "game/store/agents/WorkerAI.h"
#include "game/store/buildables/Buildable.h"
#include "game/support/GameFixture.h"
#include "shared/StoreData.h"
#include "support/JsonTree.h"

#include <functional>

namespace Vorlan::Testing {
namespace {

/// The saved game of a player who has built every station and hired a few workers, damaged in
/// one way or another, as a full disk, an old version or a meddling player might leave it.
class DamagedSaveTest : public GameFixture {
protected:
    /// Plays until there is a store worth saving, and returns its stored record.
    Json PlayAndSave() {
        // EXPECT rather than ASSERT, because ASSERT needs a function that returns void and this
        // one returns the record.
        EXPECT_TRUE(Boot());
        for (SceneObject* object : Scenes::AllObjects())
            if (const Ref<Buildable> station = object->Get<Buildable>(); station)
                station->Build();
        ClientServerShared::WorkerManagerData crew;
        for (const char* id :
             {"a7f3c2d1-0b4e-4f6a-9c8d-112233445502", "a7f3c2d1-0b4e-4f6a-9c8d-112233445506"}) {
            ClientServerShared::WorkerAIData worker;
            worker.ConfigID = id;
            worker.Position = {4.6f, 0.5f, -5.6f};
            worker.IsHired = true;
            crew.AllWorkersData.push_back(worker);
        }
        Service<Store>::Get()->WorkerManager()->Load(crew);
        RunFrames(5 * Time::FramesPerSecond);
        // Pausing is what stores the record, so it has to come before the read below.
        engine->SetPaused(true);
        return Json::Parse(Preferences::GetString("entitydata"));
    }

    /// Starts the game again on the same data, with the record as given.
    bool StartWith(const Json& record) {
        // Assigning the new engine directly would build it while the old one still existed; the
        // reset keeps the two from overlapping.
        engine.reset();
        engine = std::make_unique<Engine>(
            EngineOptions{.contentDirectories = {content.Path(), Files::ContentDirectory()},
                          .dataDirectory = data.Path()});
        // Written once the new engine is there and before Boot, so that the game starts on the
        // damaged record.
        Preferences::SetString("entitydata", record.Dump());
        log.Clear();
        const bool begun = Boot();
        RunFrames(5 * Time::FramesPerSecond);
        return begun;
    }
};

TEST_F(DamagedSaveTest, EveryValueOutOfRangeOrOfTheWrongKindStartsTheGameWithNoException) {
    const Json saved = PlayAndSave();
    // Without this check a save that stored no store data would leave little to damage, and the
    // cases would pass for nothing.
    ASSERT_TRUE(saved["PlayerStoreData"].IsObject());
    using Change = std::function<std::optional<Json>(const Json&)>;
    // The replacement may be of another kind than the value it replaces: numbers("12") turns 7
    // into the text "12", while a bool is left as it was.
    const auto numbers = [](Json value) -> Change {
        return [value](const Json& json) {
            return json.IsNumber() ? std::optional(value) : std::nullopt;
        };
    };
    const auto texts = [](Json value) -> Change {
        return [value](const Json& json) {
            return json.IsString() ? std::optional(value) : std::nullopt;
        };
    };
    const struct {
        const char* damage;
        Change change;
    } cases[] = {
        {"every number -1", numbers(-1)},
        {"every number the largest 32-bit one", numbers(2147483647)},
        {"every number beyond 32 bits", numbers(int64_t(1) << 40)},
        {"every number huge and fractional", numbers(1e30)},
        {"every number a text", numbers("12")},
        {"every text empty", texts("")},
        {"every text an unknown id", texts("no-such-thing")},
        {"every text a number", texts(7)},
        {"every bool flipped",
         [](const Json& json) {
             return json.IsBool() ? std::optional(Json(!json.AsBool())) : std::nullopt;
         }},
        {"every list empty",
         [](const Json& json) {
             return json.IsArray() ? std::optional(Json::Array()) : std::nullopt;
         }},
        {"every object null",
         [](const Json& json) { return json.IsObject() ? std::optional(Json()) : std::nullopt; }},
    };
    for (const auto& [damage, change] : cases) {
        SCOPED_TRACE(damage);
        // Below the record itself, which stays an object.
        Json record = saved;
        // Tells VisitTree whether the value was replaced; the test is made before the move but
        // holds afterwards, since a moved-from optional still has a value.
        auto replace = [&](Json& value) {
            std::optional<Json> changed = change(value);
            if (changed)
                value = std::move(*changed);
            return changed.has_value();
        };
        VisitTree(record, replace);
        // A failed start ends the whole test, so the cases after it are not tried.
        ASSERT_TRUE(StartWith(record));
        for (const Log::Line& line : log.Lines())
            EXPECT_NE(line.filter, Log::ExceptionFilter) << line.text;
    }
}

} // namespace
} // namespace Vorlan::Testing
