// Keeps Bullet in step with the components: who belongs to which body, shapes, poses, settings.

#include "engine/physics/PhysicsState.h"

#include <algorithm>

namespace Vorlan {

using namespace Detail;

namespace {

/// Lets Bullet pair only objects that may meet: the layer matrix, no two static colliders, and
/// nothing with its own body.
class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsWorld::State& state) : _state(state) {}

    // User index 2 holds the filter word written just before an object is added to the world, so
    // this quick test knows the layer of that moment. MayMeet then reads the present layer,
    // trigger flag and owner. An object whose layer changes must therefore be taken out and added
    // again.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const auto& objectA = *static_cast<btCollisionObject*>(a->m_clientObject);
        const auto& objectB = *static_cast<btCollisionObject*>(b->m_clientObject);
        // Bullet asks again on every step for every two boxes that overlap, most of them in a
        // crowd, so the layers that the objects came in with answer first, without reaching for
        // their colliders.
        if (!_state.LayersMayMeet(objectA.getUserIndex2(), objectB.getUserIndex2()))
            return false;
        return _state.MayMeet(ObjectInfo::Of(objectA), ObjectInfo::Of(objectB));
    }

private:
    const PhysicsWorld::State& _state;
};

/// Triggers are tested precisely after the step, and two bodies that the physics moves on its
/// own neither push each other nor report contacts, so Bullet need not work out those pairs.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                  const btDispatcherInfo& info) {
    const auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // Triggers and bodies without solids carry CF_NO_CONTACT_RESPONSE, set in RefreshShape and
    // RefreshBody. Returning here skips the contact work alone; the pair stays in Bullet's cache.
    if (!a->hasContactResponse() || !b->hasContactResponse())
        return;
    if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject())
        return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

btTransform PoseOf(const SceneObject& object) {
    return ToBullet(object.Position(), object.Rotation());
}

// A Bullet pose has no scale: the size of the object goes into the shape itself, through KeyOf and
// MakeShape.
btTransform ColliderPose(const Collider& collider) {
    const SceneObject& object = collider.Object();
    return ToBullet(object.TransformPoint(collider.center), object.Rotation());
}

Vector3 Abs(Vector3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

/// Read on every step for every collider, so the kind found when it came is taken on trust.
ShapeKey KeyOf(const Collider& collider, int kind) {
    // RefreshShape builds a new Bullet shape when this key differs from the last one, so whatever
    // shapes the collider must be part of it. Fields that a kind does not use keep their defaults
    // and cannot cause a rebuild.
    ShapeKey key;
    key.kind = kind;
    key.scale = Abs(collider.Object().Scale());
    key.trigger = collider.isTrigger;
    // The casts are unchecked: 0 must be a box, 1 a sphere and 2 a capsule.
    if (kind == 0) {
        key.size = static_cast<const BoxCollider&>(collider).size;
    } else if (kind == 1) {
        key.radius = static_cast<const SphereCollider&>(collider).radius;
    } else if (kind == 2) {
        const auto& capsule = static_cast<const CapsuleCollider&>(collider);
        key.radius = capsule.radius;
        key.height = capsule.height;
        key.axis = int(capsule.direction);
    }
    return key;
}

std::unique_ptr<btCollisionShape> MakeShape(const ShapeKey& key) {
    constexpr float smallest = 1e-3f;
    const Vector3 s = key.scale;
    switch (key.kind) {
    case 0: {
        // Bullet takes half sizes. A box of size (2, 0, 1) under scale (1, 1, 3) gives (1, 0.001,
        // 1.5): the flat side is kept just thick enough to be a solid.
        const Vector3 half = Abs(key.size * s) / 2;
        return std::make_unique<btBoxShape>(btVector3(
            std::max(half.x, smallest), std::max(half.y, smallest), std::max(half.z, smallest)));
    }
    case 1:
        // A ball cannot be stretched, so the largest scale counts: radius 0.5 under scale (1, 2,
        // 1) becomes 1.
        return std::make_unique<btSphereShape>(
            std::max(std::abs(key.radius) * std::max({s.x, s.y, s.z}), smallest));
    default: {
        // Height grows with the scale along the capsule's own axis, and radius with the larger of
        // the other two.
        const float along = key.axis == 0 ? s.x : (key.axis == 1 ? s.y : s.z);
        const float across = key.axis == 0
                                 ? std::max(s.y, s.z)
                                 : (key.axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y));
        const float radius = std::max(std::abs(key.radius) * across, smallest);
        // The height counts the round ends, while Bullet wants the straight part between them.
        // Radius 0.5 and height 2 leave 1; height 0.8 would leave -0.2, which becomes 0, a plain
        // ball.
        const float middle = std::max(std::abs(key.height) * along - 2 * radius, 0.f);
        if (key.axis == 0)
            return std::make_unique<btCapsuleShapeX>(radius, middle);
        if (key.axis == 2)
            return std::make_unique<btCapsuleShapeZ>(radius, middle);
        return std::make_unique<btCapsuleShape>(radius, middle);
    }
    }
}

// `n` must be of unit length for the result to be so. Of the two perpendicular directions that
// Bullet finds, either would do, and the first is taken.
btVector3 PerpendicularTo(const btVector3& n) {
    btVector3 p, q;
    btPlaneSpace1(n, p, q);
    return p;
}

/// An orthonormal frame whose first column is `x` and whose second lies toward `y`.
btMatrix3x3 FrameOf(Vector3 x, Vector3 y) {
    btVector3 first = ToBullet(x.Normalized());
    if (first.fuzzyZero())
        first = btVector3(1, 0, 0);
    // Takes from `y` its part along `x`: with x = (1, 0, 0) and y = (1, 1, 0), (0, 1, 0) is left.
    btVector3 second = ToBullet(y) - first * first.dot(ToBullet(y));
    // When `y` is zero or parallel to `x` nothing is left to normalize, so any perpendicular
    // direction stands in.
    if (second.fuzzyZero())
        second = PerpendicularTo(first);
    second.normalize();
    const btVector3 third = first.cross(second);
    // The constructor takes its numbers row by row, so each axis runs down a column.
    return btMatrix3x3(first.x(), second.x(), third.x(), first.y(), second.y(), third.y(),
                       first.z(), second.z(), third.z());
}

} // namespace

// ----- Object infos

ObjectInfo ObjectInfo::Of(const btCollisionObject& object) {
    // A static collider yields a shape without a body, a body's trigger yields both, and a body's
    // own object yields a body without a shape. Any other object yields neither, and MayMeet turns
    // it down.
    ObjectInfo info;
    if (object.getUserIndex() == ShapeObject) {
        info.shape = static_cast<PhysicsShape*>(object.getUserPointer());
        info.body = info.shape->body;
        info.layer = info.shape->collider->Object().GetLayer().index;
        info.trigger = info.shape->key.trigger;
    } else if (object.getUserIndex() == BodyObject) {
        info.body = static_cast<PhysicsBody*>(object.getUserPointer());
        // The solids of a body count as being on the layer of the body's object, whatever layers
        // their own objects have.
        info.layer = info.body->rigidbody->Object().GetLayer().index;
    }
    return info;
}

PhysicsShape* ObjectInfo::ShapeAt(int index) const {
    if (shape)
        return shape;
    if (!body)
        return nullptr;
    // A lone solid is the body's shape itself, with no child index to go by.
    if (!body->usesCompound)
        return body->solids.size() == 1 ? body->solids.front() : nullptr;
    // Child indices match places in `solids` because RebuildCompound adds the children in that
    // order. -1, or an index past the end, finds nothing.
    return index >= 0 && size_t(index) < body->solids.size() ? body->solids[size_t(index)]
                                                             : nullptr;
}

// ----- State

PhysicsWorld::State::State() {
    // The filter has to be in place before the first object is added, since Bullet consults it as
    // pairs form.
    filter = std::make_unique<PairFilter>(*this);
    world.getPairCache()->setOverlapFilterCallback(filter.get());
    dispatcher.setNearCallback(&NearCallback);
    // Bullet then refreshes the boxes of active objects alone, so code here that moves a resting
    // or static object must call updateSingleAabb itself, or queries and pairs go by the old
    // place.
    world.setForceUpdateAllAabbs(false);
    world.setGravity(ToBullet(gravity));
}

PhysicsWorld::State::~State() {
    // Constraints go first because they refer to bodies, then bodies, whose compounds refer to
    // shapes. Clearing the components' pointers tells them that they are no longer registered, as
    // Joint checks before it removes itself.
    for (const std::unique_ptr<PhysicsJoint>& joint : joints) {
        if (joint->constraint)
            world.removeConstraint(joint->constraint.get());
        joint->joint->_joint = nullptr;
    }
    for (const std::unique_ptr<PhysicsBody>& body : bodies) {
        if (body->inWorld)
            world.removeRigidBody(body->body.get());
        body->rigidbody->_body = nullptr;
    }
    for (const std::unique_ptr<PhysicsShape>& shape : shapes) {
        if (shape->inWorld)
            world.removeCollisionObject(shape->object.get());
        shape->collider->_shape = nullptr;
    }
}

bool PhysicsWorld::State::MayMeet(const ObjectInfo& a, const ObjectInfo& b) const {
    if ((!a.shape && !a.body) || (!b.shape && !b.body))
        return false;
    if (!a.body && !b.body)
        return false; // two static colliders
    // Two null bodies have returned above, so equal ones mean a body and its own trigger, or two
    // triggers of one body.
    if (a.body == b.body)
        return false;
    if ((!a.shape && a.body->solids.empty()) || (!b.shape && b.body->solids.empty()))
        return false; // a body of triggers only meets through its triggers
    // A second matrix, which counts when both sides are triggers: for layers 3 and 5 it looks at
    // bit 5 of row 3.
    if (a.trigger && b.trigger && (ignoredTriggers[size_t(a.layer)] >> b.layer & 1) != 0)
        return false;
    return LayersMeet(a.layer, b.layer);
}

void PhysicsWorld::State::Refilter() {
    for (const std::unique_ptr<PhysicsShape>& shape : shapes)
        if (shape->inWorld) {
            // Going out drops the pairs that Bullet holds for the object; coming back makes it ask
            // the filter again.
            PlaceInWorld(*shape, false);
            PlaceInWorld(*shape, true);
        }
    for (const std::unique_ptr<PhysicsBody>& body : bodies)
        body->appliedLayer = -1;
}

// The order matters. Owners decide whether a shape gets its own object, shapes must be made and
// placed before a body builds its compound from them, and a joint needs both bodies in the world
// and in their poses.
void PhysicsWorld::State::Sync() {
    if (!unresolved.empty())
        ResolveOwners();
    for (const std::unique_ptr<PhysicsShape>& shape : shapes)
        RefreshShape(*shape);
    for (const std::unique_ptr<PhysicsBody>& body : bodies)
        RefreshBody(*body);
    for (const std::unique_ptr<PhysicsJoint>& joint : joints)
        RefreshJoint(*joint);
}

void PhysicsWorld::State::Unresolve(PhysicsShape& shape) {
    // The flag keeps a shape from being listed twice, and ResolveOwners clears it as it takes the
    // shape off the list.
    if (!std::exchange(shape.unresolved, true))
        unresolved.push_back(&shape);
}

void PhysicsWorld::State::UnresolveBelow(SceneObject& object) {
    for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>())
        if (collider->_shape)
            Unresolve(*collider->_shape);
}

void PhysicsWorld::State::ResolveOwners() {
    // The list is emptied before the loop, so a shape marked while it runs would wait for the next
    // pass and not disturb this one.
    for (PhysicsShape* const shape : std::exchange(unresolved, {})) {
        shape->unresolved = false;
        PhysicsBody* owner = nullptr;
        // The search starts at the collider's own object and climbs to the nearest one whose
        // Rigidbody is registered. A collider two levels under a car's body belongs to the car,
        // unless the object between has a registered body too. Finding none makes it static.
        for (SceneObject* object = &shape->collider->Object(); object && !owner;
             object = object->Parent())
            if (const Ref<Rigidbody> body = object->Get<Rigidbody>(); body && body->_body)
                owner = body->_body;
        if (owner == shape->body)
            continue;
        if (PhysicsBody* old = shape->body) {
            std::erase(old->solids, shape);
            std::erase(old->triggers, shape);
            old->shapeDirty = true;
        }
        // The shape's own object, if it has one, changes kind: make it anew.
        PlaceInWorld(*shape, false);
        // A static collider and a body's trigger need different flags, and a body's solid needs no
        // object at all.
        shape->object.reset();
        shape->body = owner;
        shape->childIndex = -1;
        // The stored local pose was relative to the old owner; resetting the version makes
        // RefreshShape work it out again.
        shape->poseVersion = ~0u;
        shape->key = {};
        if (owner)
            owner->shapeDirty = true;
    }
}

void PhysicsWorld::State::RefreshShape(PhysicsShape& shape) {
    // A body out of the world, such as a held item, is looked at again when it comes back.
    if (shape.body && shape.shape && !shape.inWorld && !shape.body->rigidbody->detectCollisions)
        return;
    Collider& collider = *shape.collider;
    const ShapeKey key = KeyOf(collider, shape.kind);
    bool remade = false;
    if (!shape.shape || key != shape.key) {
        // Untrue just when the shape was a trigger and stays one. Otherwise the body's compound
        // holds the old shape, or has to gain or lose this one.
        if (shape.body && (shape.key.trigger != key.trigger || !shape.key.trigger || !key.trigger))
            shape.body->shapeDirty = true;
        // The next assignment frees the old shape, so Bullet must not hold the object that points
        // to it.
        if (shape.object && shape.inWorld)
            PlaceInWorld(shape, false);
        shape.shape = MakeShape(key);
        shape.key = key;
        remade = true;
    }
    // A body's solids live in the body's shape. Static colliders and triggers stand in the world
    // by themselves.
    const bool ownObject = !shape.body || key.trigger;
    // A trigger that turned solid gives up its own object, as RebuildCompound now puts it into the
    // body.
    if (!ownObject && shape.object) {
        PlaceInWorld(shape, false);
        shape.object.reset();
    }
    if (ownObject && !shape.object) {
        shape.object = std::make_unique<btCollisionObject>();
        shape.object->setUserIndex(ShapeObject);
        shape.object->setUserPointer(&shape);
        remade = true;
    }
    if (shape.object && remade) {
        shape.object->setCollisionShape(shape.shape.get());
        int flags = shape.body ? btCollisionObject::CF_KINEMATIC_OBJECT
                               : btCollisionObject::CF_STATIC_OBJECT;
        if (key.trigger)
            flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        shape.object->setCollisionFlags(flags);
        // Asleep to Bullet, which then leaves its box alone each step: the world moves it, when
        // its object or its body moves.
        shape.object->forceActivationState(ISLAND_SLEEPING);
        shape.poseVersion = ~0u;
    }
    if (shape.object) {
        shape.object->setFriction(collider.friction);
        shape.object->setRestitution(collider.bounciness);
    }

    const uint32_t version = collider.Object().PoseVersion();
    // Equal versions mean that the object has not moved since the last look, and the pose work is
    // skipped.
    if (version != shape.poseVersion) {
        shape.poseVersion = version;
        if (shape.body) {
            // With the body at (10, 0, 0) and the collider at (10, 2, 0), both unturned, the local
            // pose is (0, 2, 0). When the two move together it stays the same, and Near then
            // leaves the compound alone.
            const btTransform local =
                PoseOf(shape.body->rigidbody->Object()).inverse() * ColliderPose(collider);
            if (!Near(local, shape.local)) {
                shape.local = local;
                // RefreshBody places triggers from `local` later in the same Sync, and a dirty
                // body reads it when it rebuilds.
                if (key.trigger || shape.body->shapeDirty)
                    ; // nothing more to move
                else if (shape.childIndex >= 0 && shape.body->usesCompound)
                    shape.body->compound->updateChildTransform(shape.childIndex, local);
                else
                    shape.body->shapeDirty = true; // the body's centre moves with its one shape
            }
        } else {
            // Without a body the shape is sure to have its own object, made above.
            shape.object->setWorldTransform(ColliderPose(collider));
            if (shape.inWorld)
                world.updateSingleAabb(shape.object.get());
        }
    }

    const bool wanted = shape.object && (!shape.body || shape.body->rigidbody->detectCollisions);
    const int layer = collider.Object().GetLayer().index;
    if (shape.inWorld && wanted && layer != shape.appliedLayer)
        PlaceInWorld(shape, false); // pairs are filtered anew when it comes back
    // Must be set before PlaceInWorld, which writes it into the filter word.
    shape.appliedLayer = layer;
    PlaceInWorld(shape, wanted);
}

void PhysicsWorld::State::RebuildCompound(PhysicsBody& body) {
    body.shapeDirty = false;
    // The lists are filled anew in the order of `shapes`, so the order of solids, and with it the
    // child indices, does not depend on how earlier lists were changed.
    body.solids.clear();
    body.triggers.clear();
    for (const std::unique_ptr<PhysicsShape>& shape : shapes)
        if (shape->body == &body)
            (shape->key.trigger ? body.triggers : body.solids).push_back(shape.get());
    if (!body.body) {
        // The mass of 1 is provisional: appliedMass is reset below, so RefreshBody sets the true
        // mass and inertia.
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, nullptr);
        body.body = std::make_unique<btRigidBody>(info);
        body.body->setUserIndex(BodyObject);
        body.body->setUserPointer(&body);
    }
    // Read before `centre` changes: Bullet's pose is the object's pose times `centre`, so the old
    // centre is needed to get the object's pose back, and Place then applies the new one.
    const btTransform objectPose = body.ObjectPose();
    body.usesCompound = body.solids.size() > 1;
    // The Bullet body may still point at the old compound until setCollisionShape below, so
    // nothing may step or query in between.
    body.compound.reset();
    btCollisionShape* shape = nullptr;
    if (body.usesCompound) {
        body.compound = std::make_unique<btCompoundShape>(true, int(body.solids.size()));
        for (size_t i = 0; i < body.solids.size(); ++i) {
            body.solids[i]->childIndex = int(i);
            body.compound->addChildShape(body.solids[i]->local, body.solids[i]->shape.get());
        }
        // The children carry their own local poses, so the body's centre of mass sits at the
        // object's origin.
        body.centre = btTransform::getIdentity();
        shape = body.compound.get();
    } else if (body.solids.size() == 1) {
        body.solids.front()->childIndex = -1;
        // A lone solid is used directly and its local pose becomes the centre: for a collider at
        // (0, 1, 0) the Bullet body stands 1 above the object.
        body.centre = body.solids.front()->local;
        shape = body.solids.front()->shape.get();
    } else {
        // Bullet needs some shape on a body. MayMeet keeps this one from meeting anything.
        if (!body.placeholder)
            body.placeholder = std::make_unique<btSphereShape>(0.01f);
        body.centre = btTransform::getIdentity();
        shape = body.placeholder.get();
    }
    for (PhysicsShape* trigger : body.triggers)
        trigger->childIndex = -1;
    body.body->setCollisionShape(shape);
    body.Place(objectPose);
    body.appliedLayer = -1; // so that the body is filtered anew, with its new kind of shape
    body.appliedMass = -1;  // and its inertia follows the shape
}

void PhysicsWorld::State::Readd(PhysicsBody& body) {
    if (!body.inWorld)
        return;
    // Joints stay: the body is back before anything steps.
    world.removeRigidBody(body.body.get());
    // Written while the body is out, because adding it makes Bullet ask the filter, which reads
    // this word.
    body.body->setUserIndex2(FilterWord(body.appliedLayer, false));
    world.addRigidBody(body.body.get());
}

void PhysicsWorld::State::RefreshBody(PhysicsBody& body) {
    Rigidbody& rigidbody = *body.rigidbody;
    SceneObject& object = rigidbody.Object();
    if (!rigidbody.detectCollisions && !body.inWorld && body.body && !body.shapeDirty) {
        // Pushes asked for while the body is out are dropped, so that they do not all land when it
        // returns. A velocity set meanwhile stays pending through _velocityChanged.
        rigidbody._force = rigidbody._torque = rigidbody._impulse = rigidbody._angularImpulse = {};
        return;
    }
    if (body.shapeDirty || !body.body)
        RebuildCompound(body);
    btRigidBody& bullet = *body.body;

    const int layer = object.GetLayer().index;
    const bool kinematic = rigidbody.isKinematic;
    // Bullet takes a mass of zero for an immovable body, so a body that is meant to move keeps a
    // small one.
    const float mass = std::max(rigidbody.mass, 1e-4f);
    // RebuildCompound and Refilter set appliedLayer to -1 to bring the body through here even when
    // nothing else changed.
    if (kinematic != body.appliedKinematic || layer != body.appliedLayer) {
        int flags = bullet.getCollisionFlags() &
                    ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT |
                      btCollisionObject::CF_NO_CONTACT_RESPONSE);
        if (kinematic)
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        if (body.solids.empty())
            flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        bullet.setCollisionFlags(flags);
        // Keeps Bullet from giving the body the world's gravity when it is added; its own is set
        // below.
        bullet.setFlags(bullet.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        if (kinematic) {
            // A kinematic body must stay awake to follow its object.
            bullet.setActivationState(DISABLE_DEACTIVATION);
        } else {
            // A plain setActivationState would be ignored after DISABLE_DEACTIVATION, so a body
            // that was kinematic needs the forced form.
            bullet.forceActivationState(ACTIVE_TAG);
            bullet.setDeactivationTime(0);
        }
        // No clamped mass equals -1, so the mass is set again below: zero for a kinematic body,
        // the real one otherwise.
        body.appliedMass = -1;
        body.appliedKinematic = kinematic;
        body.appliedLayer = layer;
        Readd(body);
    }
    if (mass != body.appliedMass) {
        btVector3 inertia(0, 0, 0);
        if (!kinematic)
            bullet.getCollisionShape()->calculateLocalInertia(mass, inertia);
        bullet.setMassProps(kinematic ? 0 : mass, inertia);
        // setMassProps changes the inertia in the body's own axes; this brings the one in world
        // axes in line with it.
        bullet.updateInertiaTensor();
        body.appliedMass = mass;
    }
    PlaceInWorld(body, rigidbody.detectCollisions);

    // Settings that Bullet takes at any time.
    if (rigidbody.drag != body.appliedDrag || rigidbody.angularDrag != body.appliedAngularDrag) {
        // Drag slows by 1 / (1 + drag x step) a step; Bullet asks for the share lost a second.
        const auto damping = [](float drag) {
            const float kept = 1 / (1 + std::max(drag, 0.f) * Time::PhysicsStep);
            // Bullet keeps (1 - damping) to the power of the step, which undoes this root. With
            // drag 1 and a step of 0.02, say, kept is 1 / 1.02 = 0.980, its 50th power is about
            // 0.37, and the damping is about 0.63 a second.
            return 1 - std::pow(kept, 1 / Time::PhysicsStep);
        };
        bullet.setDamping(damping(rigidbody.drag), damping(rigidbody.angularDrag));
        body.appliedDrag = rigidbody.drag;
        body.appliedAngularDrag = rigidbody.angularDrag;
    }
    // Set on each refresh of a body, so changes to the global gravity and to useGravity need no
    // copy to compare with.
    bullet.setGravity(rigidbody.useGravity && !kinematic ? ToBullet(gravity) : btVector3(0, 0, 0));
    const Freeze freeze = rigidbody.constraints;
    // A factor of 0 takes out what forces and impulses would add along that world axis.
    bullet.setLinearFactor(btVector3(Has(freeze, Freeze::PositionX) ? 0 : 1,
                                     Has(freeze, Freeze::PositionY) ? 0 : 1,
                                     Has(freeze, Freeze::PositionZ) ? 0 : 1));
    bullet.setAngularFactor(btVector3(Has(freeze, Freeze::RotationX) ? 0 : 1,
                                      Has(freeze, Freeze::RotationY) ? 0 : 1,
                                      Has(freeze, Freeze::RotationZ) ? 0 : 1));
    // Bullet holds one friction and one bounciness for a body, so the first solid speaks for all
    // of them.
    if (!body.solids.empty()) {
        bullet.setFriction(body.solids.front()->collider->friction);
        bullet.setRestitution(body.solids.front()->collider->bounciness);
    }

    // Where the body starts this step.
    if (kinematic) {
        // Where the world last put it, unless the game has put it elsewhere since: an interpolated
        // object stands behind its body.
        const bool ours = body.placedOnce && object.PoseVersion() == body.writtenVersion;
        // A requested move comes first. Position and rotation are settled separately, so asking
        // for a turn alone keeps the place.
        const Vector3 position = rigidbody._movePosition.value_or(
            ours ? FromBullet(body.current.getOrigin()) : object.Position());
        const Quaternion rotation = rigidbody._moveRotation.value_or(
            ours ? FromBullet(body.current.getRotation()) : object.Rotation());
        const btTransform target = ToBullet(position, rotation);
        // On its first appearance the body is put straight at the target, with previous and
        // current equal, so that it does not seem to sweep in from somewhere else.
        if (!body.placedOnce) {
            body.Place(target);
            body.previous = body.current = target;
        }
        // Bullet works out a kinematic body's velocity from this pose against that of the last
        // step, and with it pushes what the body touches.
        bullet.setWorldTransform(target * body.centre);
        body.placedOnce = true;
    } else if (!body.placedOnce) {
        const btTransform pose = PoseOf(object);
        body.Place(pose);
        body.previous = body.current = pose;
        // Records the pose as the world's own, so that the next refresh does not take it for a
        // move by the game.
        WritePose(body, object.Position(), object.Rotation());
        body.placedOnce = true;
    } else if (object.PoseVersion() != body.writtenVersion) {
        // The game moved the object. What it left as the world wrote it stays as simulated, so
        // that turning an interpolated body does not pull it back to where it was drawn.
        btTransform pose = body.ObjectPose();
        // Judged apart against what the world last wrote. If a body simulated at x = 5 is drawn at
        // 4.9 and the game just turns it, the position still matches the written 4.9 and the
        // simulated 5 is kept.
        const bool moved = !Near(object.Position(), body.writtenPosition);
        const bool turned = !Near(object.Rotation(), body.writtenRotation);
        if (moved) {
            pose.setOrigin(ToBullet(object.Position()));
            // Both ends of the interpolation move along, or the object would be drawn sliding over
            // from its old place.
            body.previous.setOrigin(pose.getOrigin());
            body.current.setOrigin(pose.getOrigin());
        }
        if (turned) {
            pose.setRotation(ToBullet(object.Rotation()));
            body.previous.setRotation(pose.getRotation());
            body.current.setRotation(pose.getRotation());
        }
        body.Place(pose);
        // Marks this move as dealt with; otherwise it would be applied again on the next refresh
        // and hold the body in place.
        body.writtenVersion = object.PoseVersion();
        body.writtenPosition = object.Position();
        body.writtenRotation = object.Rotation();
        bullet.activate(true);
        // Lets a query made before the next step find the body where it now stands.
        if (body.inWorld)
            world.updateSingleAabb(&bullet);
    }

    // What the game asked of it since the last step.
    if (!kinematic) {
        // The velocity is set before the pushes below, since an impulse adds to the velocity at
        // once and would be overwritten if it came first.
        if (rigidbody._velocityChanged) {
            // Frozen axes keep still whatever the game asks.
            bullet.setLinearVelocity(ToBullet(rigidbody._velocity) * bullet.getLinearFactor());
            bullet.setAngularVelocity(ToBullet(rigidbody._angularVelocity) *
                                      bullet.getAngularFactor());
            bullet.activate(true);
        }
        const bool pushed =
            rigidbody._force != Vector3::Zero || rigidbody._torque != Vector3::Zero ||
            rigidbody._impulse != Vector3::Zero || rigidbody._angularImpulse != Vector3::Zero;
        if (pushed) {
            bullet.applyCentralForce(ToBullet(rigidbody._force));
            bullet.applyTorque(ToBullet(rigidbody._torque));
            bullet.applyCentralImpulse(ToBullet(rigidbody._impulse));
            bullet.applyTorqueImpulse(ToBullet(rigidbody._angularImpulse));
            // A sleeping body is not moved by Bullet, so it has to be woken for the push to show.
            bullet.activate(true);
        }
    }
    // Done for kinematic bodies too, so that pushes do not pile up and go off when the body is
    // released.
    rigidbody._force = rigidbody._torque = rigidbody._impulse = rigidbody._angularImpulse = {};
    rigidbody._velocityChanged = false;

    for (PhysicsShape* trigger : body.triggers)
        if (trigger->object) {
            // Triggers are no part of the compound, so they are carried along here, from the
            // simulated pose and not from where the object is drawn.
            trigger->object->setWorldTransform(body.ObjectPose() * trigger->local);
            if (trigger->inWorld)
                world.updateSingleAabb(trigger->object.get());
        }
}

// Notes what the object reports after SetPose rather than the arguments, so that rounding on the
// way is not mistaken for a move by the game. The version has to be read after the write for the
// same reason.
void PhysicsWorld::State::WritePose(PhysicsBody& body, Vector3 position, Quaternion rotation) {
    SceneObject& object = body.rigidbody->Object();
    object.SetPose(position, rotation);
    body.writtenVersion = object.PoseVersion();
    body.writtenPosition = object.Position();
    body.writtenRotation = object.Rotation();
}

void PhysicsWorld::State::RefreshJoint(PhysicsJoint& joint) {
    Joint& component = *joint.joint;
    // Looking the body up costs more than the rest of a joint that waits, as a ragdoll's do.
    if (joint.ownFoundAt != bodiesChanged) {
        joint.own = component.Object().Get<Rigidbody>();
        joint.ownFoundAt = bodiesChanged;
    }
    PhysicsBody* a = nullptr;
    // A body that is out of the world counts as missing, since a constraint may not refer to it.
    if (const Ref<Rigidbody>& own = joint.own; own && own->_body && own->_body->inWorld)
        a = own->_body;
    PhysicsBody* b = nullptr;
    bool connectedReady = true;
    if (component.connectedBody) {
        b = component.connectedBody->_body;
        // Tells a connected body that is not ready from no connected body at all. `b` may be null
        // in both cases, but just the latter means a tie to the world.
        connectedReady = b && b->inWorld;
    }
    // When either end has changed or left, the old constraint goes. If both ends are ready the
    // joint forms again in this same call, where the bodies stand now.
    if (joint.constraint && (a != joint.a || b != joint.b || !connectedReady)) {
        world.removeConstraint(joint.constraint.get());
        joint.constraint.reset();
    }
    // A body cannot be tied to itself, and a joint without its own body waits for one.
    if (joint.constraint || component._broken || !a || !connectedReady || a == b)
        return;

    btRigidBody& bodyA = *a->body;
    // Bullet's shared fixed body stands for the world, with identity as its pose, so B's frame is
    // then in world coordinates.
    btRigidBody& bodyB = b ? *b->body : btTypedConstraint::getFixedBody();
    const btTransform worldA = bodyA.getWorldTransform();
    const btTransform worldB = b ? bodyB.getWorldTransform() : btTransform::getIdentity();
    const SceneObject& object = component.Object();
    const btVector3 pivotInA = worldA.inverse() * ToBullet(object.TransformPoint(component.anchor));
    const auto frames = [&](Vector3 x, Vector3 y) {
        const btTransform inA(FrameOf(x, y), pivotInA);
        // Both frames describe the same place in the world, so the joint starts at rest. With A at
        // (2, 0, 0), B at the origin, both unturned and the pivot at A's centre, A's frame lies at
        // (0, 0, 0) and B's at (2, 0, 0).
        return std::pair(inA, worldB.inverse() * worldA * inA);
    };

    std::unique_ptr<btTypedConstraint> constraint;
    if (const auto* hinge = dynamic_cast<const HingeJoint*>(&component)) {
        // Bullet turns a hinge about the third axis of its frames.
        const Vector3 axis = hinge->axis.Normalized();
        // FrameOf makes its third column from the first two: side x (axis x side) gives back the
        // axis when both are of unit length and perpendicular.
        const btVector3 side = PerpendicularTo(ToBullet(axis));
        const auto [inA, inB] = frames(FromBullet(side), Cross(axis, FromBullet(side)));
        auto made = std::make_unique<btHingeConstraint>(bodyA, bodyB, inA, inB);
        if (hinge->useLimits)
            made->setLimit(Radians(hinge->minAngle), Radians(hinge->maxAngle));
        constraint = std::move(made);
    } else if (const auto* limb = dynamic_cast<const CharacterJoint*>(&component)) {
        // Bullet's cone twist joint twists about the first axis of its frames, so `axis` goes in
        // as x.
        const auto [inA, inB] = frames(limb->axis, limb->swingAxis);
        auto made = std::make_unique<btConeTwistConstraint>(bodyA, bodyB, inA, inB);
        made->setLimit(Radians(limb->swing2Limit), Radians(limb->swingLimit),
                       Radians(limb->twistLimit));
        constraint = std::move(made);
    } else {
        // The whole pose is locked, so any axes would do as long as both bodies share them.
        const auto [inA, inB] = frames(Vector3::Right, Vector3::Up);
        constraint = std::make_unique<btFixedConstraint>(bodyA, bodyB, inA, inB);
    }
    // Bullet compares impulses, which are force times time: 500 newtons over a step of 0.02
    // seconds, say, is a threshold of 10.
    constraint->setBreakingImpulseThreshold(component.breakForce * Time::PhysicsStep);
    world.addConstraint(constraint.get(), !component.enableCollision);
    // Sleeping bodies would not feel the new joint until something else woke them.
    bodyA.activate(true);
    if (b)
        bodyB.activate(true);
    joint.constraint = std::move(constraint);
    // Kept to be compared on the next refresh, and so that PlaceInWorld can find the constraints
    // of a body that leaves.
    joint.a = a;
    joint.b = b;
}

void PhysicsWorld::State::PlaceInWorld(PhysicsShape& shape, bool inWorld) {
    // Asking for the state it is already in does nothing, so callers need not check first.
    if (inWorld == shape.inWorld || !shape.object)
        return;
    shape.inWorld = inWorld;
    if (inWorld) {
        // Written before the object is added, because adding makes Bullet ask the filter.
        shape.object->setUserIndex2(FilterWord(shape.appliedLayer, shape.key.trigger));
        world.addCollisionObject(shape.object.get());
        world.updateSingleAabb(shape.object.get());
    } else {
        world.removeCollisionObject(shape.object.get());
    }
}

void PhysicsWorld::State::PlaceInWorld(PhysicsBody& body, bool inWorld) {
    if (inWorld == body.inWorld || !body.body)
        return;
    // Bullet's constraints point at their bodies, so they go before the body does. The joints stay
    // registered, and RefreshJoint forms them anew once the body is back.
    if (!inWorld)
        for (const std::unique_ptr<PhysicsJoint>& joint : joints)
            if (joint->constraint && (joint->a == &body || joint->b == &body)) {
                world.removeConstraint(joint->constraint.get());
                joint->constraint.reset();
            }
    body.inWorld = inWorld;
    if (inWorld) {
        body.body->setUserIndex2(FilterWord(body.appliedLayer, false));
        world.addRigidBody(body.body.get());
    } else {
        world.removeRigidBody(body.body.get());
    }
}

void PhysicsWorld::State::RemoveShape(PhysicsShape& shape) {
    if (PhysicsBody* body = shape.body) {
        // The compound still points at the shape's own: take it out before that goes.
        shape.body = nullptr;
        // With its body cleared, the shape is passed over when the lists are filled, so neither
        // the compound nor the Bullet body refers to it afterwards.
        RebuildCompound(*body);
        body->appliedLayer = -1;
    }
    PlaceInWorld(shape, false);
    // The waiting list holds plain pointers and would keep one to a freed shape.
    std::erase(unresolved, &shape);
    shape.collider->_shape = nullptr;
    // Frees the shape, so `shape` may not be used after this.
    std::erase_if(shapes,
                  [&](const std::unique_ptr<PhysicsShape>& s) { return s.get() == &shape; });
}

void PhysicsWorld::State::RemoveBody(PhysicsBody& body) {
    // Also takes down the constraints that hold the body, which must happen while the joints still
    // name it.
    PlaceInWorld(body, false);
    for (const std::unique_ptr<PhysicsJoint>& joint : joints)
        if (joint->a == &body || joint->b == &body)
            joint->a = joint->b = nullptr;
    for (const std::unique_ptr<PhysicsShape>& shape : shapes)
        if (shape->body == &body) {
            // The colliders outlive the body. A solid has no object here, and PlaceInWorld does
            // nothing for it; a trigger's object goes, as it may come back static.
            PlaceInWorld(*shape, false);
            shape->object.reset();
            shape->body = nullptr;
            shape->childIndex = -1;
            shape->key = {};
            Unresolve(*shape); // a body further up may take it
        }
    // With this cleared, the search in ResolveOwners climbs past the removed body even while its
    // component is still on the object.
    body.rigidbody->_body = nullptr;
    std::erase_if(bodies, [&](const std::unique_ptr<PhysicsBody>& b) { return b.get() == &body; });
}

void PhysicsWorld::State::RemoveJoint(PhysicsJoint& joint) {
    // The world must let go of the constraint before erasing the joint frees it.
    if (joint.constraint)
        world.removeConstraint(joint.constraint.get());
    joint.joint->_joint = nullptr;
    std::erase_if(joints,
                  [&](const std::unique_ptr<PhysicsJoint>& j) { return j.get() == &joint; });
}

} // namespace Vorlan
