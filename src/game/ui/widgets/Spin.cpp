/*
 * Works out the z angle afresh from the clock at each update, wrapped so that 450 becomes 90.
 */
#include "game/ui/widgets/Spin.h"

namespace Vorlan {

VORLAN_COMPONENT(Spin);

void Spin::Describe(Fields& fields) { fields("degreesPerSecond", _degreesPerSecond); }

void Spin::Update() {
    const float angle = float(Time::Now()) * _degreesPerSecond;
    Object().SetLocalRotation(Quaternion::Euler({0, 0, Repeat(angle, 360)}));
}

} // namespace Vorlan
