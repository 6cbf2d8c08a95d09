/*
 * Loads every registered kind's files and gathers the failures instead of stopping at the first
 * one. Templates and scenes get a second step, because loading a template only parses it: its
 * fields are read when its prototype is built.
 */
#include "engine/content/ContentCheck.h"

#include "engine/base/Log.h"
#include "engine/content/Template.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/World.h"

#include <fmt/core.h>

namespace Vorlan {

std::vector<std::string> CheckAllContent() {
    std::vector<std::string> failures;
    const Log::Capture log;
    Assets& assets = Assets::Get();
    for (const AssetKind* kind : Assets::Kinds())
        for (const std::string& name : assets.Names(*kind)) {
            try {
                assets.Load(*kind, name);
                if (kind == &TemplateAsset::Kind)
                    Assets::Load<TemplateAsset>(name).Prototype();
                else if (kind == &SceneFile::Kind)
                    World::Get().Verify(name);
            } catch (const ContentError& error) {
                // Kept as it is, since it names its file; other exceptions get the path put before
                // them, as in "templates/Cake.json: ...".
                failures.emplace_back(error.what());
            } catch (const std::exception& error) {
                failures.push_back(
                    fmt::format("{}/{}{}: {}", kind->folder, name, kind->extension, error.what()));
            }
        }
    // An error both thrown and logged in the same words is listed once.
    for (const std::string& error : log.Errors())
        if (std::find(failures.begin(), failures.end(), error) == failures.end())
            failures.push_back(error);
    return failures;
}

} // namespace Vorlan
