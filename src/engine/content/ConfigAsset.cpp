/*
 * Turns a config file into an object of the class its "type" member names. Registrations made by
 * static initialisers fill a table of factories, and loading looks the type up there, creates the
 * object and reads the other members into it.
 */
#include "engine/content/ConfigAsset.h"

#include <fmt/core.h>

#include <map>

namespace Vorlan {
namespace {

// A local static, so the table exists for whichever source file's initialiser registers first.
std::map<std::string, ConfigFactory, std::less<>>& Factories() {
    static std::map<std::string, ConfigFactory, std::less<>> factories;
    return factories;
}

} // namespace

constinit const AssetKind ConfigAsset::Kind{"config", ".json", &ConfigAsset::Load};
[[maybe_unused]] static const bool registeredConfigAsset =
    Assets::Kinds().emplace_back(&ConfigAsset::Kind);

bool RegisterConfig(const char* name, ConfigFactory create) {
    if (!Factories().emplace(name, create).second)
        throw std::logic_error(std::string("Two configs are named ") + name);
    return true;
}

void ConfigAsset::Load(std::shared_ptr<void>& slot, const AssetFile& file) {
    Json json = file.ParseJson();
    const Json& type = json["type"];
    if (!type.IsString())
        throw JsonError("type: expected the name of a config class");
    const auto factory = Factories().find(type.AsString());
    if (factory == Factories().end())
        throw JsonError(fmt::format("type: unknown config '{}'", type.AsString()));
    // Held as the base, since `Assets::Load` casts the slot's pointer to `AssetBase` before its
    // `dynamic_cast`.
    const std::shared_ptr<ConfigAsset> config(factory->second());
    slot = config;
    config->_assetName = file.name;
    // `type` refers into `json`, so nothing may use it from here on.
    json.Remove("type");
    Fields::Read(*config, json, Assets::Context());
}

} // namespace Vorlan
