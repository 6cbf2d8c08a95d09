#include "engine/physics/PhysicsWorld.h"

namespace Vorlan {

struct PhysicsWorld::State {};

PhysicsWorld::PhysicsWorld() : _state(std::make_unique<State>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step() { ++_steps; }

void PhysicsWorld::Interpolate() {}

} // namespace Vorlan
