/*
 * Names the fields of the joint components and enters a joint in the physics world when it is
 * enabled, taking it out again when it is disabled or destroyed; the Bullet constraint itself is
 * built by the world.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsState.h"

namespace Vorlan {

VORLAN_COMPONENT(FixedJoint);
VORLAN_COMPONENT(HingeJoint);
VORLAN_COMPONENT(CharacterJoint);

Joint::~Joint() {
    // Removal sets _joint to null, as does the end of the world's state, so a joint that was
    // disabled before is not removed twice.
    if (_joint && PhysicsWorld::Exists())
        PhysicsWorld::Get().Remove(*this);
}

void Joint::Describe(Fields& fields) {
    fields("connectedBody", connectedBody);
    fields("anchor", anchor);
    fields("breakForce", breakForce);
    fields("enableCollision", enableCollision);
}

void Joint::OnEnable() {
    if (PhysicsWorld::Exists())
        PhysicsWorld::Get().Add(*this);
}

void Joint::OnDisable() {
    if (_joint && PhysicsWorld::Exists())
        PhysicsWorld::Get().Remove(*this);
}

void HingeJoint::Describe(Fields& fields) {
    Joint::Describe(fields);
    fields("axis", axis);
    fields("useLimits", useLimits);
    fields("minAngle", minAngle);
    fields("maxAngle", maxAngle);
}

void CharacterJoint::Describe(Fields& fields) {
    Joint::Describe(fields);
    fields("axis", axis);
    fields("swingAxis", swingAxis);
    fields("twistLimit", twistLimit);
    fields("swingLimit", swingLimit);
    fields("swing2Limit", swing2Limit);
}

} // namespace Vorlan
