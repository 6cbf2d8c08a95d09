/*
 * Runs Bullet one fixed step at a time, carries the results back to the scene, and tells
 * components which colliders met or parted. A step first syncs the components into Bullet,
 * simulates, and writes poses and velocities back. It then gathers trigger and contact pairs into
 * sorted lists, and calls hooks only once both lists are complete, going by what differs from the
 * lists of the step before. Interpolate uses the last two simulated poses to pose objects between
 * steps. Registration makes records and marks colliders whose body must be looked up again.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/content/Assets.h"
#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsState.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace Vorlan {

using namespace Detail;

namespace {

/// The start values that content/engine/physics.json sets.
struct PhysicsSettings {
    // Equal to the start value of State::gravity, which stays in force when the constructor
    // returns before it copies the settings.
    Vector3 gravity{0, -9.81f, 0};
    /// Pairs of layer names whose colliders pass through each other.
    std::vector<std::vector<std::string>> ignoredLayerPairs;
    /// Pairs of layer names whose triggers do not meet each other's triggers.
    std::vector<std::vector<std::string>> ignoredTriggerPairs;

    void Describe(Fields& fields) {
        fields("gravity", gravity);
        fields("ignoredLayerPairs", ignoredLayerPairs);
        fields("ignoredTriggerPairs", ignoredTriggerPairs);
    }
};

/// Collects the colliders of two objects that truly overlap.
struct TouchCollector final : btCollisionWorld::ContactResultCallback {
    // The object passed first to contactPairTest; addSingleResult compares against it to learn
    // which way round Bullet reports a point.
    const btCollisionObject* a = nullptr;
    ObjectInfo infoA, infoB;
    // Borrowed from the caller and used without a null check, so it must be set before the test
    // runs.
    std::vector<ColliderPair>* out = nullptr;

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int,
                             int index0, const btCollisionObjectWrapper*, int,
                             int index1) override {
        // Bullet also reports points with a gap still between the surfaces. A distance of zero
        // counts as touching, a positive one does not.
        if (point.getDistance() > 0)
            return 0;
        // Bullet may report the two objects in either order, and index0 goes with wrap0. If wrap0
        // is the second object, index1 is the child index for infoA and index0 the one for infoB.
        const bool swapped = wrap0->getCollisionObject() != a;
        PhysicsShape* first = infoA.ShapeAt(swapped ? index1 : index0);
        PhysicsShape* second = infoB.ShapeAt(swapped ? index0 : index1);
        if (first && second)
            Add(*out, *first, *second, {}, {});
        return 0;
    }

    static void Add(std::vector<ColliderPair>& pairs, const PhysicsShape& a, const PhysicsShape& b,
                    Vector3 point, Vector3 normalTowardA) {
        // Stores the pair in serial order whichever way it was found, since SortUnique and HeldIn
        // know a pair by its two serials alone. With serials 7 and 3, `first` is 3, `second` is 7,
        // `pair.a` is the collider with serial 3, and the normal is turned round so that it still
        // points toward `pair.a`.
        ColliderPair pair;
        const bool inOrder = a.serial < b.serial;
        pair.a = inOrder ? a.collider : b.collider;
        pair.b = inOrder ? b.collider : a.collider;
        pair.first = std::min(a.serial, b.serial);
        pair.second = std::max(a.serial, b.serial);
        pair.point = point;
        pair.normal = inOrder ? normalTowardA : -normalTowardA;
        pairs.push_back(pair);
    }
};

/// Whether a ball and a simple shape overlap, worked out directly: most triggers are balls,
/// and Bullet's general test costs several times as much. Nothing for other pairs of shapes.
std::optional<bool> BallTouches(const btCollisionObject& a, const btCollisionObject& b) {
    const btCollisionObject* ball = &a;
    const btCollisionObject* other = &b;
    // Gets a ball into `ball` if there is one. Two balls stay as they are; with no ball at all,
    // the second check gives up.
    if (ball->getCollisionShape()->getShapeType() != SPHERE_SHAPE_PROXYTYPE)
        std::swap(ball, other);
    if (ball->getCollisionShape()->getShapeType() != SPHERE_SHAPE_PROXYTYPE)
        return std::nullopt;
    const float radius = static_cast<const btSphereShape*>(ball->getCollisionShape())->getRadius();
    // The ball's centre in the other shape's own frame, where a box lies along the axes and a
    // capsule along one of them, so the tests below need no rotation.
    const btVector3 local =
        other->getWorldTransform().invXform(ball->getWorldTransform().getOrigin());
    const btCollisionShape* shape = other->getCollisionShape();
    switch (shape->getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE:
        return local.length() <= radius + static_cast<const btSphereShape*>(shape)->getRadius();
    case BOX_SHAPE_PROXYTYPE: {
        const btVector3 half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
        // How far the centre lies past the faces on each axis, negative when within them. For half
        // extents of 1 and a centre at (2, 0, 0) this is (1, -1, -1).
        const btVector3 beyond = local.absolute() - half;
        const btVector3 outside = beyond.absolute() * 0.5f + beyond * 0.5f; // max(beyond, 0)
        // The signed distance from the centre to the box's surface. In the example `outside` is
        // (1, 0, 0) and the second term 0, so a ball of radius 1 just touches. With the centre at
        // (0.5, 0, 0) `outside` is zero and the second term -0.5, so a centre inside the box
        // counts as touching.
        return outside.length() + std::min(beyond[beyond.maxAxis()], 0.f) <= radius;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto* capsule = static_cast<const btCapsuleShape*>(shape);
        const int axis = capsule->getUpAxis();
        btVector3 core(0, 0, 0);
        // The point of the capsule's middle segment nearest the centre. With a half height of 1
        // and a centre 2 up the axis it is 1 up; the distance is then 1, which two radii of 0.5
        // just reach.
        core[axis] = Clamp(local[axis], -capsule->getHalfHeight(), capsule->getHalfHeight());
        return (local - core).length() <= radius + capsule->getRadius();
    }
    // Compounds and other shapes get no answer here, which sends the caller to Bullet's general
    // test.
    default: return std::nullopt;
    }
}

void SortUnique(std::vector<ColliderPair>& pairs) {
    // Objects that touch at several points give the same pair several times. Only the serials are
    // compared and the sort is not stable, so which of the equal entries survives, with its point
    // and normal, is not fixed.
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(
        std::unique(pairs.begin(), pairs.end(),
                    [](const ColliderPair& x, const ColliderPair& y) { return x.SameAs(y); }),
        pairs.end());
}

/// Marks each pair of the sorted `list` that the sorted `other` holds as well, in one walk of both.
std::vector<bool> HeldIn(const std::vector<ColliderPair>& list,
                         const std::vector<ColliderPair>& other) {
    std::vector<bool> held(list.size());
    // Moves only forward, which is why both lists must be sorted. For a list of (1,2), (1,4) and
    // an other of (1,3), (1,4), the first pair stops at (1,3) and is not held; the second moves
    // past it and is held.
    size_t at = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        while (at < other.size() && other[at] < list[i])
            ++at;
        held[i] = at < other.size() && !(list[i] < other[at]);
    }
    return held;
}

/// Calls `call` on each running component of the collider's object, and of its body's object
/// when that is another, while both colliders live; not on one that leaves all of `calls` be.
template <class Call> void TellSide(Collider& self, Collider& other, uint8_t calls, Call call) {
    // Components and objects are only destroyed at the end of a frame, so the lists may grow
    // under a hook but never lose a member: walking them by index is safe.
    const Ref<Collider> selfRef = &self, otherRef = &other;
    // Looked up once before any hook runs, so a hook that changes the hierarchy does not change
    // whom this walk addresses.
    const Ref<Rigidbody> body = self.AttachedRigidbody();
    SceneObject* const objects[2] = {
        &self.Object(), body && &body->Object() != &self.Object() ? &body->Object() : nullptr};
    for (SceneObject* const object : objects)
        for (size_t i = 0; object && i < object->Components().size(); ++i) {
            // Checked before each component, since the hook just called may have ended either
            // collider.
            if (!selfRef || !otherRef)
                return;
            Component& component = *object->Components()[i];
            if (!component.IsActiveAndEnabled() || !component.MayAnswer(calls))
                continue;
            // Caught for each component, so that one failing hook keeps neither the other
            // components nor the rest of the step from running.
            try {
                call(component);
            } catch (const std::exception& error) {
                ReportException(component, error);
            }
        }
}

} // namespace

// ----- The world

PhysicsWorld::PhysicsWorld() : _state(std::make_unique<State>()) {
    // With no Assets the world keeps the defaults of State: its start gravity and no ignored
    // layers.
    if (!Assets::Exists())
        return;
    PhysicsSettings settings;
    try {
        // A ContentError whose text ends in anything but the missing file message is thrown on, so
        // no world gets made from settings that cannot be read.
        settings = Assets::ReadSettings<PhysicsSettings>("engine/physics.json");
    } catch (const ContentError& error) {
        // Content made for one test may leave the file out; the defaults serve it.
        if (!std::string_view(error.what()).ends_with("no such file"))
            throw;
        return;
    }
    _state->gravity = settings.gravity;
    const auto readPairs = [](const char* where, const std::vector<std::vector<std::string>>& pairs,
                              std::array<uint32_t, 32>& matrix) {
        ReadingAt(where, [&] {
            for (const std::vector<std::string>& pair : pairs) {
                if (pair.size() != 2)
                    throw JsonError("each entry names two layers");
                const int a = Layer::Named(pair[0]).index, b = Layer::Named(pair[1]).index;
                // Both rows are set, so a lookup gives the same answer in either order. For layers
                // 2 and 5, row 2 gains bit 5 and row 5 gains bit 2. An entry that names one layer
                // twice makes that layer ignore itself. Each index must lie in 0 to 31, the size
                // of the matrix and of a row.
                matrix[size_t(a)] |= 1u << b;
                matrix[size_t(b)] |= 1u << a;
            }
        });
    };
    readPairs("engine/physics.json: ignoredLayerPairs", settings.ignoredLayerPairs,
              _state->ignored);
    readPairs("engine/physics.json: ignoredTriggerPairs", settings.ignoredTriggerPairs,
              _state->ignoredTriggers);
}

// Defined here, where State is a complete type, as the unique_ptr needs in order to destroy it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step() {
    State& state = *_state;
    // Must come first: registration and hierarchy changes have only been noted until now, and the
    // simulation has to see them.
    state.Sync();
    for (const std::unique_ptr<PhysicsBody>& body : state.bodies)
        body->velocityBefore = body->body ? FromBullet(body->body->getLinearVelocity()) : Vector3();
    // With zero substeps allowed, Bullet simulates one step of just this length, and neither saves
    // up time nor interpolates by itself.
    state.world.stepSimulation(Time::PhysicsStep, 0, Time::PhysicsStep);
    ++_steps;

    // Pose the objects of the bodies that moved, and their triggers with them.
    for (const std::unique_ptr<PhysicsBody>& body : state.bodies) {
        if (!body->inWorld)
            continue;
        Rigidbody& rigidbody = *body->rigidbody;
        btRigidBody& bullet = *body->body;
        // Bullet does not drive a kinematic body, so its velocity is worked out from the distance
        // moved: 0.5 units in a step of 0.02 seconds would give 25 units a second.
        if (rigidbody.isKinematic) {
            const btVector3 from = body->current.getOrigin();
            body->previous = body->current;
            body->current = body->ObjectPose();
            rigidbody._velocity =
                FromBullet((body->current.getOrigin() - from) / Time::PhysicsStep);
            // The object is posed only when a move was asked for, and the request is then cleared
            // so that it serves one step.
            if (rigidbody._movePosition || rigidbody._moveRotation) {
                state.WritePose(*body, FromBullet(body->current.getOrigin()),
                                FromBullet(body->current.getRotation()));
                rigidbody._movePosition.reset();
                rigidbody._moveRotation.reset();
            }
        } else {
            // Done for a sleeping body too: after one step asleep both poses are equal, and
            // Interpolate then leaves the object alone.
            body->previous = body->current;
            if (bullet.isActive()) {
                body->current = body->ObjectPose();
                state.WritePose(*body, FromBullet(body->current.getOrigin()),
                                FromBullet(body->current.getRotation()));
            }
            rigidbody._velocity = FromBullet(bullet.getLinearVelocity());
            rigidbody._angularVelocity = FromBullet(bullet.getAngularVelocity());
        }
        for (PhysicsShape* trigger : body->triggers)
            if (trigger->inWorld) {
                // Triggers are objects of their own in the world, so Bullet does not carry them
                // along with the body. Their boxes must be updated as well, or the pair search
                // below would look where they used to be.
                trigger->object->setWorldTransform(body->current * trigger->local);
                state.world.updateSingleAabb(trigger->object.get());
            }
    }
    // Bullet disables a constraint whose breaking limit was passed. It must leave the world before
    // it is destroyed, since the world holds a plain pointer to it.
    for (const std::unique_ptr<PhysicsJoint>& joint : state.joints)
        if (joint->constraint && !joint->constraint->isEnabled()) {
            state.world.removeConstraint(joint->constraint.get());
            joint->constraint.reset();
            joint->joint->_broken = true;
        }

    // Pairs as they stand after the step. The bodies' boxes in the broadphase already reach over
    // their whole motion through it; the triggers that they carry have just been moved.
    state.world.computeOverlappingPairs();
    // The lists of the step before last lend their room to this step's.
    std::vector<ColliderPair> triggers = std::move(state.spareTriggerPairs);
    std::vector<ColliderPair> contacts = std::move(state.spareContactPairs);
    triggers.clear();
    contacts.clear();
    btBroadphasePairArray& pairs = state.world.getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        auto* a = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
        auto* b = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
        // Two solid objects are left to the manifolds below; a pair goes on only if at least one
        // side gives no contact response.
        if (a->hasContactResponse() && b->hasContactResponse())
            continue;
        const ObjectInfo infoA = ObjectInfo::Of(*a), infoB = ObjectInfo::Of(*b);
        if (const std::optional<bool> touching = BallTouches(*a, *b)) {
            // BallTouches answers only for single shapes, so there is no child to pick and -1 asks
            // for the object's own collider.
            PhysicsShape* first = infoA.ShapeAt(-1);
            PhysicsShape* second = infoB.ShapeAt(-1);
            if (*touching && first && second)
                TouchCollector::Add(triggers, *first, *second, {}, {});
            // A "no" is as final as a "yes": the general test is for pairs that got no answer.
            continue;
        }
        TouchCollector collector;
        collector.a = a;
        collector.infoA = infoA;
        collector.infoB = infoB;
        collector.out = &triggers;
        // Calls addSingleResult for each point found, so one pair may be added many times until
        // SortUnique folds it.
        state.world.contactPairTest(a, b, collector);
    }
    for (int i = 0; i < state.dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold& manifold = *state.dispatcher.getManifoldByIndexInternal(i);
        // Bullet measured these before the bodies moved: measure them where they now stand, so
        // that a touch is told in the step that it happens, with the speed that it had.
        manifold.refreshContactPoints(manifold.getBody0()->getWorldTransform(),
                                      manifold.getBody1()->getWorldTransform());
        const ObjectInfo infoA = ObjectInfo::Of(*manifold.getBody0());
        const ObjectInfo infoB = ObjectInfo::Of(*manifold.getBody1());
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // Resting contacts hover around zero distance, so a small gap still counts: 0.0005 is
            // a touch, 0.002 is not.
            if (point.getDistance() > 1e-3f)
                continue;
            PhysicsShape* first = infoA.ShapeAt(point.m_index0);
            PhysicsShape* second = infoB.ShapeAt(point.m_index1);
            if (first && second)
                TouchCollector::Add(contacts, *first, *second,
                                    FromBullet(point.getPositionWorldOnB()),
                                    FromBullet(point.m_normalWorldOnB));
        }
    }
    SortUnique(triggers);
    SortUnique(contacts);

    // Tell both sides. The old lists are kept aside, since a hook may add or remove colliders.
    std::vector<ColliderPair> before = std::exchange(state.triggerPairs, {});
    std::vector<ColliderPair> touchedBefore = std::exchange(state.contactPairs, {});
    // What differs between the lists decides the calls. If (1,2) and (1,3) overlapped before and
    // (1,3) and (2,3) do now, then (1,2) gets exit, (1,3) gets stay, and (2,3) gets enter and
    // stay.
    const std::vector<bool> stays = HeldIn(before, triggers);
    const std::vector<bool> stayed = HeldIn(triggers, before);
    const std::vector<bool> touched = HeldIn(contacts, touchedBefore);
    // Exits are told before any enter or stay. A pair with an empty Ref is passed over, so no exit
    // is told for it.
    for (size_t i = 0; i < before.size(); ++i)
        if (const ColliderPair& pair = before[i]; !stays[i] && pair.a && pair.b) {
            TellSide(*pair.a, *pair.b, Component::TriggerExitCall,
                     [&](Component& c) { c.OnTriggerExit(*pair.b); });
            // Asked again because the first side's hooks may have ended either collider.
            if (pair.a && pair.b)
                TellSide(*pair.b, *pair.a, Component::TriggerExitCall,
                         [&](Component& c) { c.OnTriggerExit(*pair.a); });
        }
    for (size_t i = 0; i < triggers.size(); ++i) {
        const ColliderPair& pair = triggers[i];
        const bool entered = !stayed[i];
        for (int side = 0; side < 2; ++side) {
            // Read from the Refs anew for each side, since the hooks of the first side run in
            // between.
            Collider* self = side == 0 ? pair.a.Get() : pair.b.Get();
            Collider* other = side == 0 ? pair.b.Get() : pair.a.Get();
            if (!self || !other)
                break;
            // A new pair gets both calls in the same step, so a component that answers just one of
            // them must still pass TellSide's check.
            const uint8_t calls = entered ? Component::TriggerEnterCall | Component::TriggerStayCall
                                          : Component::TriggerStayCall;
            TellSide(*self, *other, calls, [&](Component& c) {
                if (entered)
                    c.OnTriggerEnter(*other);
                c.OnTriggerStay(*other);
            });
        }
    }
    for (size_t i = 0; i < contacts.size(); ++i) {
        const ColliderPair& pair = contacts[i];
        // A contact is told only in the step in which it begins. Should the pair part for a step
        // and touch again, it is told again.
        if (touched[i])
            continue;
        for (int side = 0; side < 2; ++side) {
            Collider* self = side == 0 ? pair.a.Get() : pair.b.Get();
            Collider* other = side == 0 ? pair.b.Get() : pair.a.Get();
            if (!self || !other)
                break;
            Contact contact;
            contact.thisCollider = self;
            contact.other = other;
            contact.otherRigidbody = other->AttachedRigidbody();
            contact.point = pair.point;
            // The stored normal points toward `pair.a`, so it is turned round for the second side;
            // each side gets a normal that points toward its own collider.
            contact.normal = side == 0 ? pair.normal : -pair.normal;
            // As they came together, before the step's solver parted them.
            const auto incoming = [](const Ref<Rigidbody>& body) {
                // A collider without a body counts as standing still.
                return body && body->_body ? body->_body->velocityBefore : Vector3();
            };
            // The speed of this side as seen from the other: 3 along x against -1 gives 4, and the
            // other side is told -4.
            contact.relativeVelocity =
                incoming(self->AttachedRigidbody()) - incoming(contact.otherRigidbody);
            TellSide(*self, *other, Component::ContactCall,
                     [&](Component& c) { c.OnContact(contact); });
        }
    }
    // Kept only after all hooks have run; the next step compares against these lists.
    state.triggerPairs = std::move(triggers);
    state.contactPairs = std::move(contacts);
    state.spareTriggerPairs = std::move(before);
    state.spareContactPairs = std::move(touchedBefore);
}

void PhysicsWorld::Interpolate() {
    const float fraction = Clamp01(Time::StepFraction());
    for (const std::unique_ptr<PhysicsBody>& body : _state->bodies) {
        Rigidbody& rigidbody = *body->rigidbody;
        // A pose version other than the one last written means that something else has moved the
        // object since, and blending would undo that move.
        if (!body->inWorld || !rigidbody.interpolate ||
            rigidbody.Object().PoseVersion() != body->writtenVersion)
            continue;
        if (Near(body->previous, body->current))
            continue;
        // Halfway positions trail the simulation by up to one step: from x = 2 to x = 4 at a
        // fraction of 0.25 the object is shown at 2.5.
        const btVector3 position =
            body->previous.getOrigin().lerp(body->current.getOrigin(), fraction);
        const btQuaternion rotation =
            body->previous.getRotation().slerp(body->current.getRotation(), fraction);
        // Moves the scene object while `previous` and `current` stay as simulated. Writing through
        // WritePose also records the new version, so the check above holds in the next frame.
        _state->WritePose(*body, FromBullet(position), FromBullet(rotation));
    }
}

// ----- Registration

void PhysicsWorld::Add(Collider& collider) {
    if (collider._shape)
        return;
    // Zero means no number yet. A collider keeps its serial when it is removed and added again, so
    // its pairs sort the same way throughout.
    if (collider._serial == 0)
        collider._serial = _state->nextSerial++;
    auto shape = std::make_unique<PhysicsShape>();
    shape->collider = &collider;
    shape->serial = collider._serial;
    // Any other class of collider gets -1.
    shape->kind = dynamic_cast<const BoxCollider*>(&collider)       ? 0
                  : dynamic_cast<const SphereCollider*>(&collider)  ? 1
                  : dynamic_cast<const CapsuleCollider*>(&collider) ? 2
                                                                    : -1;
    // The record is on the heap, so this plain pointer stays good while the vector grows or the
    // unique_ptr moves.
    collider._shape = shape.get();
    _state->Unresolve(*shape);
    _state->shapes.push_back(std::move(shape));
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider._shape)
        _state->RemoveShape(*collider._shape);
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body._body)
        return;
    auto state = std::make_unique<PhysicsBody>();
    state->rigidbody = &body;
    body._body = state.get();
    // Makes cached lookups of a body stale, such as the one each joint keeps for its own object.
    ++_state->bodiesChanged;
    _state->bodies.push_back(std::move(state));
    // Colliders on this object and below it may have belonged to a body higher up, or to none, and
    // must be resolved anew.
    _state->UnresolveBelow(body.Object());
}

void PhysicsWorld::Remove(Rigidbody& body) {
    // Counted even when the body has no record, which at worst costs a fresh lookup.
    ++_state->bodiesChanged;
    if (body._body)
        _state->RemoveBody(*body._body);
}

void PhysicsWorld::Add(Joint& joint) {
    if (joint._joint)
        return;
    auto state = std::make_unique<PhysicsJoint>();
    state->joint = &joint;
    joint._joint = state.get();
    _state->joints.push_back(std::move(state));
}

void PhysicsWorld::Remove(Joint& joint) {
    if (joint._joint)
        _state->RemoveJoint(*joint._joint);
}

// Under a new parent the collider may belong to another body, so it waits to be resolved again.
void PhysicsWorld::MarkHierarchyChanged(Collider& collider) {
    if (collider._shape)
        _state->Unresolve(*collider._shape);
}

// Moving a body can change the owner of every registered collider below it, not just those on its
// own object.
void PhysicsWorld::MarkHierarchyChanged(Rigidbody& body) { _state->UnresolveBelow(body.Object()); }

} // namespace Vorlan
