#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class GameController;

/// Marks where the player starts in a level.
class PlayerStart : public Component {};
/// Marks where an agent may start in a level.
class AIStart : public Component {};

/// One level of a map: a direct child of the map's object, shown while it is the active one.
class Level : public Component {
public:
    void Describe(Fields& fields) override;

    bool Active() const { return _active; }
    /// Null until the level finds exactly one.
    Ref<PlayerStart> GetPlayerStart() const { return _playerStart; }
    const std::vector<Ref<AIStart>>& AIStarts() const { return _aiStarts; }

    /// Hides the level unless it is marked active.
    void Initiate();
    void Activate();
    void Deactivate();
    void LocateObjects();

private:
    Ref<GameController> _gameController;
    bool _active = false;
    Ref<PlayerStart> _playerStart;
    std::vector<Ref<AIStart>> _aiStarts;
};

} // namespace Vorlan
