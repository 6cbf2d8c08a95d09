/*
 * Answers ray, sweep and overlap queries against the Bullet world and changes its gravity and
 * layer matrix. A query first calls Prepared, which brings waiting colliders into the world, then
 * hands Bullet a collector. The collector turns down unwanted objects through Passes before the
 * exact test, and maps what Bullet reports back to a PhysicsShape through ObjectInfo. Settings
 * live in PhysicsWorld::State, from which the bodies and the pair filter read them, so a setter
 * has to update both that state and Bullet.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsState.h"

#include <algorithm>

namespace Vorlan {

using namespace Detail;

namespace {

/// Casts stop here, so that an endless one stays a number.
constexpr float longestCast = 10000;

// Sync goes over all shapes, bodies and joints, not just the new ones, so a query that finds
// colliders waiting costs far more than the next one, which finds the list empty.
PhysicsWorld::State& Prepared() {
    PhysicsWorld::State& state = PhysicsWorld::Get().GetState();
    // Colliders added since the last step are seen at once, where their objects stand.
    if (!state.unresolved.empty())
        state.Sync();
    return state;
}

bool Passes(const btCollisionObject& object, LayerMask mask, QueryTriggers triggers) {
    const ObjectInfo info = ObjectInfo::Of(object);
    if (!info.shape && !info.body)
        return false;
    if (info.trigger && triggers == QueryTriggers::Ignore)
        return false;
    // A body without solids still carries a tiny placeholder ball in Bullet, which no query may
    // strike. Its triggers are objects of their own and come through with info.shape set.
    if (!info.shape && info.body->solids.empty())
        return false;
    return mask.Contains(Layer{info.layer});
}

RaycastHit MakeHit(const PhysicsShape& shape, const btVector3& point, const btVector3& normal,
                   float distance) {
    RaycastHit hit;
    hit.collider = shape.collider;
    hit.rigidbody = shape.body ? shape.body->rigidbody : nullptr;
    hit.point = FromBullet(point);
    // A zero normal has no direction, and normalizing it would divide by zero, so it is passed on
    // as it is.
    hit.normal = FromBullet(normal.fuzzyZero() ? normal : normal.normalized());
    hit.distance = distance;
    return hit;
}

/// The shape that a cast struck: a child of a body's compound, or a collider's own object.
PhysicsShape* StruckShape(const btCollisionObject* object,
                          const btCollisionWorld::LocalShapeInfo* info) {
    // Bullet gives the child of a compound as the triangle index, and may give no info for a plain
    // shape. The -1 does no harm there, since ShapeAt looks at the index for compounds alone.
    return ObjectInfo::Of(*object).ShapeAt(info ? info->m_triangleIndex : -1);
}

struct RayCollector final : btCollisionWorld::RayResultCallback {
    LayerMask mask;
    QueryTriggers triggers = QueryTriggers::Ignore;
    bool all = false;
    btVector3 from, to;
    float length = 0;
    std::vector<RaycastHit> hits;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Passes(*static_cast<btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorld) override {
        const PhysicsShape* shape = StruckShape(result.m_collisionObject, result.m_localShapeInfo);
        // Returning the fraction unchanged leaves the ray at its present length, so an object that
        // maps to no shape does not hide what lies behind it.
        if (!shape)
            return m_closestHitFraction;
        const btVector3 normal = normalInWorld
                                     ? result.m_hitNormalLocal
                                     : result.m_collisionObject->getWorldTransform().getBasis() *
                                           result.m_hitNormalLocal;
        // The fraction runs from 0 at `from` to 1 at `to`: on a ray of length 20, a fraction of
        // 0.25 is a hit 5 along it.
        const RaycastHit hit = MakeHit(*shape, from.lerp(to, result.m_hitFraction), normal,
                                       result.m_hitFraction * length);
        m_collisionObject = result.m_collisionObject;
        // The closest fraction stays at 1 here, so Bullet goes on reporting hits all along the
        // ray, in no order of distance.
        if (all) {
            hits.push_back(hit);
            return m_closestHitFraction;
        }
        // Shortening the ray to this hit makes Bullet report nearer ones alone from now on, so the
        // last hit stored is the nearest.
        hits.assign(1, hit);
        m_closestHitFraction = result.m_hitFraction;
        return result.m_hitFraction;
    }
};

struct SweepCollector final : btCollisionWorld::ConvexResultCallback {
    LayerMask mask;
    QueryTriggers triggers = QueryTriggers::Ignore;
    float length = 0;
    std::optional<RaycastHit> hit;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Passes(*static_cast<btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorld) override {
        const PhysicsShape* shape =
            StruckShape(result.m_hitCollisionObject, result.m_localShapeInfo);
        // Children of a compound and separate objects may be reported in any order; a farther hit
        // must not replace a nearer one.
        if (!shape || result.m_hitFraction > m_closestHitFraction)
            return m_closestHitFraction;
        const btVector3 normal = normalInWorld
                                     ? result.m_hitNormalLocal
                                     : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                           result.m_hitNormalLocal;
        // Despite its name, Bullet gives m_hitPointLocal in world space for these convex shapes,
        // so it needs no transform, unlike a normal that is not yet in the world.
        hit = MakeHit(*shape, result.m_hitPointLocal, normal, result.m_hitFraction * length);
        m_closestHitFraction = result.m_hitFraction;
        return result.m_hitFraction;
    }
};

struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe = nullptr;
    LayerMask mask;
    QueryTriggers triggers = QueryTriggers::Ignore;
    std::vector<const PhysicsShape*> found;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Passes(*static_cast<btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int,
                             int index0, const btCollisionObjectWrapper* wrap1, int,
                             int index1) override {
        // Bullet also reports points where the two are merely close. A positive distance is a gap;
        // zero or less is a touch or an overlap.
        if (point.getDistance() > 0)
            return 0;
        // Bullet may hand over the pair in either order, so the probe is looked for, and the child
        // index is then taken from the other side.
        const bool probeFirst = wrap0->getCollisionObject() == probe;
        const btCollisionObject* other =
            probeFirst ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
        if (const PhysicsShape* shape =
                ObjectInfo::Of(*other).ShapeAt(probeFirst ? index1 : index0))
            found.push_back(shape);
        return 0;
    }
};

std::vector<RaycastHit> CastRay(Ray ray, float maxDistance, LayerMask mask, QueryTriggers triggers,
                                bool all) {
    PhysicsWorld::State& state = Prepared();
    const Vector3 direction = ray.direction.Normalized();
    // Written as a negation so that a distance that is not a number fails too.
    if (direction == Vector3::Zero || !(maxDistance > 0))
        return {};
    RayCollector collector;
    collector.mask = mask;
    collector.triggers = triggers;
    collector.all = all;
    // The default distance is infinite, and infinity times a zero component of the direction is
    // not a number: (0, 0, 1) would give an end point with no valid x or y.
    collector.length = std::min(maxDistance, longestCast);
    collector.from = ToBullet(ray.origin);
    collector.to = ToBullet(ray.origin + direction * collector.length);
    state.world.rayTest(collector.from, collector.to, collector);
    // Needed for RaycastAll, whose hits come in Bullet's order; the nearest-hit cast holds one at
    // most.
    std::sort(collector.hits.begin(), collector.hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return collector.hits;
}

} // namespace

namespace Physics {

// On a miss `hit` is left as the caller had it.
bool Raycast(Ray ray, RaycastHit& hit, float maxDistance, LayerMask mask, QueryTriggers triggers) {
    const std::vector<RaycastHit> hits = CastRay(ray, maxDistance, mask, triggers, false);
    if (hits.empty())
        return false;
    hit = hits.front();
    return true;
}

bool Raycast(Ray ray, float maxDistance, LayerMask mask, QueryTriggers triggers) {
    return !CastRay(ray, maxDistance, mask, triggers, false).empty();
}

std::vector<RaycastHit> RaycastAll(Ray ray, float maxDistance, LayerMask mask,
                                   QueryTriggers triggers) {
    return CastRay(ray, maxDistance, mask, triggers, true);
}

// The distance found is how far the ball's centre travels, not how far off the touched point lies:
// a ball of radius 0.5 sent at a wall 10 away stops at about 9.5. On a miss `hit` is left as it
// was.
bool SphereCast(Ray ray, float radius, RaycastHit& hit, float maxDistance, LayerMask mask,
                QueryTriggers triggers) {
    PhysicsWorld::State& state = Prepared();
    const Vector3 direction = ray.direction.Normalized();
    if (direction == Vector3::Zero || !(maxDistance > 0) || !(radius > 0))
        return false;
    SweepCollector collector;
    collector.mask = mask;
    collector.triggers = triggers;
    collector.length = std::min(maxDistance, longestCast);
    const btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), ToBullet(ray.origin));
    const btTransform to(btQuaternion::getIdentity(),
                         ToBullet(ray.origin + direction * collector.length));
    state.world.convexSweepTest(&sphere, from, to, collector);
    if (!collector.hit)
        return false;
    hit = *collector.hit;
    return true;
}

std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, LayerMask mask,
                                         QueryTriggers triggers) {
    PhysicsWorld::State& state = Prepared();
    if (!(radius > 0))
        return {};
    btSphereShape sphere(radius);
    // The probe is not added to the world: contactTest needs just its shape and pose, and both may
    // live on the stack for the length of the call.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    OverlapCollector collector;
    collector.probe = &probe;
    collector.mask = mask;
    collector.triggers = triggers;
    state.world.contactTest(&probe, collector);
    // A shape is found once for every contact point, and std::unique drops neighbours alone, so
    // the sort must come first. Sorting by serial rather than by address also keeps the order the
    // same from run to run.
    std::sort(collector.found.begin(), collector.found.end(),
              [](const PhysicsShape* a, const PhysicsShape* b) { return a->serial < b->serial; });
    collector.found.erase(std::unique(collector.found.begin(), collector.found.end()),
                          collector.found.end());
    std::vector<Ref<Collider>> colliders;
    for (const PhysicsShape* shape : collector.found)
        colliders.emplace_back(shape->collider);
    return colliders;
}

Vector3 Gravity() { return PhysicsWorld::Get().GetState().gravity; }

void SetGravity(Vector3 gravity) {
    PhysicsWorld::State& state = PhysicsWorld::Get().GetState();
    // RefreshBody copies this value to the bodies when they are next refreshed; they are flagged
    // to take no gravity from the Bullet world itself.
    state.gravity = gravity;
    state.world.setGravity(ToBullet(gravity));
}

void IgnoreLayerCollision(Layer a, Layer b, bool ignore) {
    PhysicsWorld::State& state = PhysicsWorld::Get().GetState();
    // The matrix is kept symmetric, so both rows change together. For layers 2 and 5, row 2 gets
    // bit 5 (0x20) and row 5 gets bit 2 (0x04).
    const uint32_t rowA = 1u << b.index, rowB = 1u << a.index;
    if (ignore) {
        state.ignored[size_t(a.index)] |= rowA;
        state.ignored[size_t(b.index)] |= rowB;
    } else {
        state.ignored[size_t(a.index)] &= ~rowA;
        state.ignored[size_t(b.index)] &= ~rowB;
    }
    // Pairs that Bullet has already accepted stay in its cache, so the objects have to be filtered
    // anew for the change to reach them.
    state.Refilter();
}

bool GetIgnoreLayerCollision(Layer a, Layer b) {
    return !PhysicsWorld::Get().GetState().LayersMeet(a.index, b.index);
}

} // namespace Physics
} // namespace Vorlan
