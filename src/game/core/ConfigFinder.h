#pragma once

#include "game/core/SingletonScriptableObject.h"

namespace Vorlan {

class SettingsConfig;
class GameConfig;
class AnalyticsConfig;
class GraphicsConfig;
class CameraConfig;
class PlayerConfig;
class LevelsConfig;
class StoreConfig;
class PrefabsConfig;
class UIColorConfig;
class SoundConfig;
class FlagsConfig;
class ClanConfig;
class ClanBadgesConfig;
class PinatasConfig;
class EconomyConfig;
class LocalVorlanTitleData;
class RenderTexturesConfig;
class AllAIConfig;
class MonetizationConfig;

/// Points to the game's main config assets, so that any code can reach them as
/// `ConfigFinder::Instance()->GameConfig()`. Exactly one ships, in `config/ConfigFinder.json`.
///
/// The references are held untyped and checked when they are asked for, so that each config type
/// is needed only by the code that reads it: an accessor is a template whose argument defaults to
/// the config type, and its caller includes that type's header.
class ConfigFinder : public SingletonScriptableObject<ConfigFinder> {
public:
    void Describe(Fields& fields) override;

    // clang-format off
    template <class T = ::Vorlan::SettingsConfig> T* SettingsConfig() const { return As<T>(_settingsConfig); }
    template <class T = ::Vorlan::GameConfig> T* GameConfig() const { return As<T>(_gameConfig); }
    template <class T = ::Vorlan::AnalyticsConfig> T* AnalyticsConfig() const { return As<T>(_analyticsConfig); }
    template <class T = ::Vorlan::GraphicsConfig> T* DefaultGraphicsConfig() const { return As<T>(_defaultGraphicsConfig); }
    template <class T = ::Vorlan::CameraConfig> T* CameraConfig() const { return As<T>(_cameraConfig); }
    template <class T = ::Vorlan::PlayerConfig> T* PlayerConfig() const { return As<T>(_playerConfig); }
    template <class T = ::Vorlan::LevelsConfig> T* LevelsConfig() const { return As<T>(_levelsConfig); }
    template <class T = ::Vorlan::LevelsConfig> T* LevelsTestConfig() const { return As<T>(_levelsTestConfig); }
    template <class T = ::Vorlan::StoreConfig> T* StoreConfig() const { return As<T>(_storeConfig); }
    template <class T = ::Vorlan::PrefabsConfig> T* PrefabsConfig() const { return As<T>(_prefabsConfig); }
    template <class T = ::Vorlan::UIColorConfig> T* UIColorConfig() const { return As<T>(_uiColorConfig); }
    template <class T = ::Vorlan::SoundConfig> T* SoundConfig() const { return As<T>(_soundConfig); }
    template <class T = ::Vorlan::FlagsConfig> T* FlagsConfig() const { return As<T>(_flagsConfig); }
    template <class T = ::Vorlan::ClanConfig> T* ClanConfig() const { return As<T>(_clanConfig); }
    template <class T = ::Vorlan::ClanBadgesConfig> T* ClanBadgesConfig() const { return As<T>(_clanBadgesConfig); }
    template <class T = ::Vorlan::PinatasConfig> T* PinatasConfig() const { return As<T>(_pinatasConfig); }
    template <class T = ::Vorlan::EconomyConfig> T* EconomyConfig() const { return As<T>(_economyConfig); }
    template <class T = ::Vorlan::LocalVorlanTitleData> T* LocalVorlanTitleData() const { return As<T>(_localVorlanTitleData); }
    template <class T = ::Vorlan::RenderTexturesConfig> T* RenderTexturesConfig() const { return As<T>(_renderTexturesConfig); }
    template <class T = ::Vorlan::AllAIConfig> T* AllAIConfig() const { return As<T>(_allAIConfig); }
    template <class T = ::Vorlan::MonetizationConfig> T* MonetizationConfig() const { return As<T>(_monetizationConfig); }
    // clang-format on

private:
    /// Null when the reference is unset; an error when it names a config of another type.
    template <class T> static T* As(const Asset<ConfigAsset>& reference) {
        T* config = dynamic_cast<T*>(reference.Get());
        if (reference && !config)
            ReportWrongType(*reference, TypeName(typeid(T)));
        return config;
    }
    static void ReportWrongType(const ConfigAsset& config, const std::string& expected);

    Asset<ConfigAsset> _settingsConfig;
    Asset<ConfigAsset> _gameConfig;
    Asset<ConfigAsset> _analyticsConfig;
    Asset<ConfigAsset> _defaultGraphicsConfig;
    Asset<ConfigAsset> _cameraConfig;
    Asset<ConfigAsset> _playerConfig;
    Asset<ConfigAsset> _levelsConfig;
    Asset<ConfigAsset> _levelsTestConfig;
    Asset<ConfigAsset> _storeConfig;
    Asset<ConfigAsset> _prefabsConfig;
    Asset<ConfigAsset> _uiColorConfig;
    Asset<ConfigAsset> _soundConfig;
    Asset<ConfigAsset> _flagsConfig;
    Asset<ConfigAsset> _clanConfig;
    Asset<ConfigAsset> _clanBadgesConfig;
    Asset<ConfigAsset> _pinatasConfig;
    Asset<ConfigAsset> _economyConfig;
    Asset<ConfigAsset> _localVorlanTitleData;
    Asset<ConfigAsset> _renderTexturesConfig;
    Asset<ConfigAsset> _allAIConfig;
    Asset<ConfigAsset> _monetizationConfig;
};

} // namespace Vorlan
