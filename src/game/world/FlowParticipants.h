#pragma once

#include "engine/scene/Component.h"

namespace ClientServerShared {
struct StoreData;
}

namespace Vorlan {

// What the game flow and the maps ask of the store. The store's own services derive from these
// and register under them too, so that the flow runs, and is tested, before or without a store.

/// Writes the player's progress (position, store, balances) into the entity record and saves it.
class ProgressSaver : public Component {
public:
    virtual void SaveProgress() = 0;
};

/// The player as the game flow sees it.
class FlowPlayer : public Component {
public:
    /// The player's character, or null while there is none.
    virtual SceneObject* CharacterObject() const = 0;
    /// Turns the character to face along `direction`.
    virtual void FaceDirection(Vector3 direction) = 0;
    /// Called once start-up has finished, to let the player react to online mode.
    virtual void PostTryEnableOnlineMode() {}
};

/// The root of a map's store, which a saved record can restore.
class SavedStore : public Component {
public:
    virtual void Load(const ClientServerShared::StoreData& data) = 0;
};

} // namespace Vorlan
