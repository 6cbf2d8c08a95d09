#pragma once

// The physics world's own state, shared by the physics sources only: nothing outside
// src/engine/physics includes this, so Bullet stays out of every other header.

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>
#include <vector>

namespace Vorlan {
namespace Detail {

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform ToBullet(Vector3 position, Quaternion rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

// Whether two poses are the same but for rounding.
inline bool Near(Vector3 a, Vector3 b) { return (a - b).SquaredLength() < 1e-10f; }
inline bool Near(Quaternion a, Quaternion b) {
    return std::abs(std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w) - 1) < 1e-6f;
}

inline bool Near(const btTransform& a, const btTransform& b) {
    constexpr float tolerance = 1e-5f;
    return (a.getOrigin() - b.getOrigin()).length2() < tolerance * tolerance &&
           std::abs(std::abs(a.getRotation().dot(b.getRotation())) - 1) < tolerance;
}

/// What a collider's Bullet shape was made from, so that a change of any of it shows.
struct ShapeKey {
    int kind = -1;
    Vector3 size;
    float radius = 0;
    float height = 0;
    int axis = 0;
    Vector3 scale;
    bool trigger = false;
    bool operator==(const ShapeKey&) const = default;
};

/// Tells what a Bullet object in the world stands for, through its user index.
enum ObjectKind { ShapeObject = 1, BodyObject = 2 };

struct PhysicsBody;

/// One registered collider.
struct PhysicsShape {
    Collider* collider = nullptr;
    uint32_t serial = 0;
    int kind = -1; ///< 0 a box, 1 a ball, 2 a capsule: the collider's class, which never changes.
    std::unique_ptr<btCollisionShape> shape;
    /// Its own object in the world, which a static collider and every trigger has. A solid
    /// collider of a body is a child of the body's compound instead.
    std::unique_ptr<btCollisionObject> object;
    PhysicsBody* body = nullptr;
    int childIndex = -1;
    /// The pose relative to the body, for one that has a body.
    btTransform local = btTransform::getIdentity();
    ShapeKey key;
    uint32_t poseVersion = ~0u;
    int appliedLayer = -1;
    bool inWorld = false;
    bool unresolved = false; ///< Waits to learn which body it belongs to.
};

/// One registered body.
struct PhysicsBody {
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    /// Stands in for the shape of a body with no solid collider, which meets nothing.
    std::unique_ptr<btSphereShape> placeholder;
    std::unique_ptr<btRigidBody> body;
    /// Where Bullet has the body, relative to its object. A body of one solid collider takes that
    /// shape itself, centred on it, since a compound costs several times as much to collide.
    btTransform centre = btTransform::getIdentity();
    bool usesCompound = false;
    std::vector<PhysicsShape*> solids;
    std::vector<PhysicsShape*> triggers;
    /// The last two simulated poses, for interpolation.
    btTransform previous = btTransform::getIdentity();
    btTransform current = btTransform::getIdentity();
    uint32_t writtenVersion = ~0u; ///< The object's pose version after the world last posed it.
    Vector3 writtenPosition;       ///< And the pose that it wrote.
    Quaternion writtenRotation;
    Vector3 velocityBefore; ///< At the start of the last step, for contacts.
    bool inWorld = false;
    bool shapeDirty = true;
    // The settings last handed to Bullet.
    float appliedMass = -1;
    float appliedDrag = -1, appliedAngularDrag = -1;
    int appliedLayer = -1;
    bool appliedKinematic = false;
    bool placedOnce = false;

    /// The object's pose as Bullet has the body.
    btTransform ObjectPose() const { return body->getWorldTransform() * centre.inverse(); }
    void Place(const btTransform& objectPose) {
        body->setWorldTransform(objectPose * centre);
        body->setInterpolationWorldTransform(body->getWorldTransform());
    }
};

/// One registered joint.
struct PhysicsJoint {
    Joint* joint = nullptr;
    /// The body on the joint's own object, as found when bodies last came or went.
    Ref<Rigidbody> own;
    uint32_t ownFoundAt = ~0u;
    std::unique_ptr<btTypedConstraint> constraint;
    PhysicsBody* a = nullptr;
    PhysicsBody* b = nullptr;
};

/// Two colliders, the lower serial first, as they met in one step.
struct ColliderPair {
    uint32_t first = 0, second = 0;
    Ref<Collider> a, b;
    // For contacts: where they touch, the normal pointing from `b` toward `a`.
    Vector3 point, normal;

    bool operator<(const ColliderPair& other) const {
        return first != other.first ? first < other.first : second < other.second;
    }
    bool SameAs(const ColliderPair& other) const {
        return first == other.first && second == other.second;
    }
};

/// The layer, body and kind of a Bullet object, as the filters need them.
struct ObjectInfo {
    PhysicsShape* shape = nullptr; ///< For an object of its own.
    PhysicsBody* body = nullptr;   ///< The body it is or belongs to.
    int layer = 0;
    bool trigger = false;

    static ObjectInfo Of(const btCollisionObject& object);
    /// The collider behind a child `index` of the object, or the object's own.
    PhysicsShape* ShapeAt(int index) const;
};

} // namespace Detail

struct PhysicsWorld::State {
    State();
    ~State();

    /// Brings Bullet up to date with the components: who belongs to whom, shapes, poses, settings.
    void Sync();
    /// Whether objects of these two infos may meet at all.
    bool MayMeet(const Detail::ObjectInfo& a, const Detail::ObjectInfo& b) const;
    bool LayersMeet(int a, int b) const { return (ignored[a] >> b & 1) == 0; }
    /// What a Bullet object keeps of its layer as it goes into the world, for the pair filter:
    /// the layer, whether it is a trigger, and a bit that says the word is set.
    static int FilterWord(int layer, bool trigger) {
        return layer < 0 ? 0 : (layer & 31) | (trigger ? 32 : 0) | 64;
    }
    /// False when the two words say that the objects never meet; true when they may, or when
    /// either word is not set.
    bool LayersMayMeet(int a, int b) const {
        if ((a & b & 64) == 0)
            return true;
        if (!LayersMeet(a & 31, b & 31))
            return false;
        return (a & b & 32) == 0 || (ignoredTriggers[size_t(a & 31)] >> (b & 31) & 1) == 0;
    }
    /// Puts every object back into the broadphase, so that pairs are filtered anew.
    void Refilter();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::unique_ptr<btOverlapFilterCallback> filter;

    std::vector<std::unique_ptr<Detail::PhysicsShape>> shapes;
    std::vector<std::unique_ptr<Detail::PhysicsBody>> bodies;
    std::vector<std::unique_ptr<Detail::PhysicsJoint>> joints;
    std::array<uint32_t, 32> ignored{}; ///< The layer matrix: bit b of row a ignores a with b.
    /// The same for two triggers, which may pass each other where the layers' other colliders
    /// meet: a crowd's reach spheres overlap all the time and tell nobody anything.
    std::array<uint32_t, 32> ignoredTriggers{};
    Vector3 gravity{0, -9.81f, 0};
    /// Shapes that may belong to another body now: new ones, moved ones, and those of bodies
    /// that came or went.
    std::vector<Detail::PhysicsShape*> unresolved;
    uint32_t nextSerial = 1;
    /// Counts the bodies that came or went, for what caches a lookup of them.
    uint32_t bodiesChanged = 0;
    std::vector<Detail::ColliderPair> triggerPairs, contactPairs;
    std::vector<Detail::ColliderPair> spareTriggerPairs, spareContactPairs;

    void Unresolve(Detail::PhysicsShape& shape);
    /// The registered colliders on the object and below it.
    void UnresolveBelow(SceneObject& object);
    void RemoveShape(Detail::PhysicsShape& shape);
    void RemoveBody(Detail::PhysicsBody& body);
    void RemoveJoint(Detail::PhysicsJoint& joint);
    void ResolveOwners();
    void RefreshShape(Detail::PhysicsShape& shape);
    void RefreshBody(Detail::PhysicsBody& body);
    void RefreshJoint(Detail::PhysicsJoint& joint);
    void RebuildCompound(Detail::PhysicsBody& body);
    void PlaceInWorld(Detail::PhysicsShape& shape, bool inWorld);
    void PlaceInWorld(Detail::PhysicsBody& body, bool inWorld);
    /// Takes the body out and puts it back, so that its pairs are filtered anew.
    void Readd(Detail::PhysicsBody& body);
    /// Poses the body's object, and remembers that the world did.
    void WritePose(Detail::PhysicsBody& body, Vector3 position, Quaternion rotation);
};

} // namespace Vorlan
