/*
 * Binds the references to the main config assets to their field names and reports those that point
 * to the wrong type. The fields are untyped, so a wrong reference is noticed when its accessor in
 * the header casts it, not when it is loaded.
 */
#include "game/core/ConfigFinder.h"

#include "engine/base/Log.h"

namespace Vorlan {

VORLAN_CONFIG(ConfigFinder);

void ConfigFinder::Describe(Fields& fields) {
    fields("settingsConfig", _settingsConfig);
    fields("gameConfig", _gameConfig);
    fields("analyticsConfig", _analyticsConfig);
    fields("defaultGraphicsConfig", _defaultGraphicsConfig);
    fields("cameraConfig", _cameraConfig);
    fields("playerConfig", _playerConfig);
    fields("levelsConfig", _levelsConfig);
    // Shares its type with levelsConfig, so the type check cannot tell when the two are swapped.
    fields("levelsTestConfig", _levelsTestConfig);
    fields("storeConfig", _storeConfig);
    fields("prefabsConfig", _prefabsConfig);
    fields("uiColorConfig", _uiColorConfig);
    fields("soundConfig", _soundConfig);
    fields("flagsConfig", _flagsConfig);
    fields("clanConfig", _clanConfig);
    fields("clanBadgesConfig", _clanBadgesConfig);
    fields("pinatasConfig", _pinatasConfig);
    fields("economyConfig", _economyConfig);
    fields("localVorlanTitleData", _localVorlanTitleData);
    fields("renderTexturesConfig", _renderTexturesConfig);
    fields("allAIConfig", _allAIConfig);
    fields("monetizationConfig", _monetizationConfig);
}

// Called from the As template when a set reference fails its cast; the accessor then returns null.
// Being defined here keeps the log header out of ConfigFinder.h.
void ConfigFinder::ReportWrongType(const ConfigAsset& config, const std::string& expected) {
    Log::Error("[ConfigFinder] config/{} is no {}", config.AssetName(), expected);
}

} // namespace Vorlan
