#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Vorlan {

class GameController;
class Level;
class LevelsConfig;
class Map;
class MapConfig;

/// Turns the player's level number into a map and a level inside it, loads that map's scene
/// beside the others, and swaps maps when the number crosses into another. One map is loaded at a
/// time. Level numbers of the game controller are 1-based; here they are 0-based indices over all
/// maps in config order, wrapped over their total.
class LevelController : public Component {
public:
    bool IsLoading() const { return _isLoading; }
    Ref<Map> ActiveMap() const { return _activeMap; }
    int MapLevelIndex() const { return _mapLevelIndex; }
    float LoadingProgress() const { return _loadingProgress; }
    int TotalLevels() const;
    Ref<Level> ActiveLevel() const;

    /// Starts loading the map of the game controller's level.
    void Initiate();
    /// Makes the game controller's level the active one.
    Routine SetActiveLevel();
    Routine SetLevel(int level);
    Routine LoadMap(MapConfig* mapConfig, bool activateMap, int activateLevel);
    Routine UnloadActiveMap();
    void SetLevelInMap(int level);

    int GetLevel(const Map& map, int level) const;
    /// Wraps a 0-based level over all levels, then clamps it to `totalLevels`, with an error.
    int IndexedLevel(int level, int totalLevels) const;
    MapConfig* MapConfigFromLevel(int level) const;
    int MapFirstLevelIndex(const MapConfig* map) const;
    int IndexForMap(const MapConfig* map) const;
    /// The 0-based zone of a 1-based level: a map per zone, counting on through every pass.
    int ZoneIndexFromLevel(int level) const;
    void UseTestZones(bool useTestZones);

    LevelsConfig* GetLevelsConfig() const { return _levelsConfig; }
    void SetLevelsConfig(LevelsConfig* config) { _levelsConfig = config; }

    Event<> OnLoadStart;
    Event<> OnLoadEnd;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<Map> InitiateMap(MapConfig& mapConfig);

    bool _isLoading = true;
    Ref<Map> _activeMap;
    int _mapLevelIndex = 0;
    float _loadingProgress = 0;
    Ref<GameController> _gameController;
    LevelsConfig* _levelsConfig = nullptr;
};

} // namespace Vorlan
