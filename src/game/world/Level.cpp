/*
 * Shows or hides a level's object and collects the start markers beneath it. `Initiate` applies
 * the stored flag and fetches the game controller but gathers no markers; those come from
 * `Activate`, or from a direct call to `LocateObjects`.
 */
#include "game/world/Level.h"

#include "engine/base/Log.h"
#include "game/core/Service.h"
#include "game/world/GameController.h"

namespace Vorlan {

VORLAN_COMPONENT(PlayerStart);
VORLAN_COMPONENT(AIStart);
VORLAN_COMPONENT(Level);

void Level::Describe(Fields& fields) { fields("active", _active); }

void Level::Initiate() {
    if (!_active)
        Object().SetActive(false);
    _gameController = Service<GameController>::Get();
}

void Level::Activate() {
    Log::Info("Level activated");
    Object().SetActive(true);
    _active = true;
    LocateObjects();
}

void Level::Deactivate() {
    Object().SetActive(false);
    _active = false;
}

void Level::LocateObjects() {
    _aiStarts = Object().GetAllInChildren<AIStart>();
    const std::vector<Ref<PlayerStart>> starts = Object().GetAllInChildren<PlayerStart>();
    // With none or several, the error is logged and `_playerStart` keeps its earlier value.
    if (starts.size() == 1)
        _playerStart = starts.front();
    else
        Log::Error("Problem locating playerstart! '{}' found, which is either to little or to many",
                   starts.size());
}

} // namespace Vorlan
