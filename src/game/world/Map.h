#pragma once

#include "engine/scene/Component.h"
#include "game/device/GraphicsConfig.h"

namespace Vorlan {

class GameController;
class Level;
class MapConfig;
class Store;

/// The root of a map scene: its store and its levels, of which one is active at a time.
class Map : public Component {
public:
    void Describe(Fields& fields) override;

    /// The map's own look, or null to keep the default one.
    ::Vorlan::VisualsConfig* VisualsConfig() const { return _visualsConfig; }
    Ref<Store> PlayerStore() const { return _playerStore; }
    MapConfig* GetMapConfig() const { return _mapConfig; }
    Ref<Level> ActiveLevel() const { return _activeLevel; }
    const std::vector<Ref<Level>>& Levels() const { return _levels; }
    bool MapActive() const { return _mapActive; }
    int LevelsInMap() const { return int(_levels.size()); }

    /// Collects the levels, lights the map and restores its store from the saved record.
    void Initiate(MapConfig* mapConfig);
    void ActivateLevel(int levelIndex);
    void SetLighting();
    /// Called after every level change; a map has nothing to reset yet.
    void Reset() {}
    void ActivateMap() { Object().SetActive(true); }
    /// Gives the scene this map's own look at once: fog, ambient light, and the sky of the game
    /// camera. The level flow leaves looks to the graphics controller.
    void RefreshVisualsConfigInScene();

private:
    void OnCreate() override;

    Asset<::Vorlan::VisualsConfig> _visualsConfig;
    Ref<Store> _playerStore;
    MapConfig* _mapConfig = nullptr;
    Ref<GameController> _gameController;
    Ref<Level> _activeLevel;
    std::vector<Ref<Level>> _levels;
    bool _mapActive = false;
};

} // namespace Vorlan
