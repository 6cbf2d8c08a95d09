#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace Vorlan {

/// Fires a pooled body out of its barrel every few seconds while it is enabled; each shot shrinks
/// away and goes back to the pool after its lifetime.
class Cannon : public Component {
public:
    void Describe(Fields& fields) override;
    void Fire();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine FireRoutine();

    Template<> _prefabToFire;
    float _fireRate = 1; ///< Seconds between shots.
    float _fireSpeed = 10;
    float _objectLifetime = 10;
    RoutineHandle _firing;
};

} // namespace Vorlan
