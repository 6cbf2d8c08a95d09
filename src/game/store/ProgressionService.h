#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

/// Writes the player's progress into the entity record and stores it: where the player stands,
/// the store's save record and the soft balance.
class ProgressionService : public Component {
public:
    void SaveProgress();

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace Vorlan
