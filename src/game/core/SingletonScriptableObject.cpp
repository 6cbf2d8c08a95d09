/*
 * Finds a config asset by its type: the preferred name is tried first, then the other names until
 * one matches. An asset that fails to load counts as no match, so one broken file does not end the
 * search.
 */
#include "game/core/SingletonScriptableObject.h"

#include "engine/base/Log.h"

namespace Vorlan::Detail {
namespace {

ConfigAsset* TryLoad(std::string_view name, bool (*matches)(ConfigAsset&)) {
    try {
        ConfigAsset& asset = Assets::Load<ConfigAsset>(name);
        return matches(asset) ? &asset : nullptr;
    } catch (const ContentError& error) {
        Log::Error("[ScriptableSingleton] {}", error.what());
        return nullptr;
    }
}

} // namespace

ConfigAsset* FindConfig(std::string_view preferredName, const std::string& typeName,
                        bool (*matches)(ConfigAsset&)) {
    // Only the outcome of a new look-up is logged, not every repeat of a found one.
    static const void* lastFound = nullptr;
    ConfigAsset* found = nullptr;
    if (Assets::Get().Has(ConfigAsset::Kind, preferredName))
        found = TryLoad(preferredName, matches);
    for (const std::string& name : Assets::Get().Names(ConfigAsset::Kind)) {
        if (found)
            break;
        // The preferred name has had its turn above; trying it again would repeat its load and any
        // error in the log.
        if (name != preferredName)
            found = TryLoad(name, matches);
    }
    if (!found)
        Log::Error("[ScriptableSingleton] No instance of {} found!", typeName);
    else if (found != lastFound)
        Log::Info("[ScriptableSingleton] An instance of {} was found!", typeName);
    // A failed look-up stores null, so the next success is logged even for an asset found before.
    lastFound = found;
    return found;
}

} // namespace Vorlan::Detail
