#pragma once

#include "game/world/FlowParticipants.h"

namespace Vorlan {

/// Writes the player's progress into the entity record and stores it: where the player stands,
/// the store's save record and the soft balance.
class ProgressionService : public ProgressSaver {
public:
    void SaveProgress() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace Vorlan
