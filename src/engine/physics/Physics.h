#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

#include <limits>
#include <vector>

namespace Vorlan {

class Collider;
class Rigidbody;

/// What a cast struck.
struct RaycastHit {
    Ref<Collider> collider;
    /// Null for a static collider.
    Ref<Rigidbody> rigidbody;
    Vector3 point;
    /// The surface's outward direction at `point`.
    Vector3 normal;
    /// Along the cast, from its origin.
    float distance = 0;
};

/// Whether a query sees trigger colliders.
enum class QueryTriggers { Ignore, Collide };

inline constexpr float Infinity = std::numeric_limits<float>::infinity();

/// Queries of the physics world as it stood after the last step, and its global settings.
/// Colliders that came since the last step are seen where their objects stand; one that the game
/// moved since is seen where the step left it.
namespace Physics {

/// The nearest collider on `ray` within `maxDistance`. The direction need not be of unit length.
bool Raycast(Ray ray, RaycastHit& hit, float maxDistance = Infinity,
             LayerMask mask = LayerMask::All(), QueryTriggers triggers = QueryTriggers::Ignore);
bool Raycast(Ray ray, float maxDistance = Infinity, LayerMask mask = LayerMask::All(),
             QueryTriggers triggers = QueryTriggers::Ignore);
/// Every collider on the ray, nearest first.
std::vector<RaycastHit> RaycastAll(Ray ray, float maxDistance = Infinity,
                                   LayerMask mask = LayerMask::All(),
                                   QueryTriggers triggers = QueryTriggers::Ignore);

/// Sweeps a ball of `radius` along `ray`: the first collider that it would touch.
bool SphereCast(Ray ray, float radius, RaycastHit& hit, float maxDistance = Infinity,
                LayerMask mask = LayerMask::All(), QueryTriggers triggers = QueryTriggers::Ignore);

/// Every collider that overlaps the ball, in a stable order.
std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius,
                                         LayerMask mask = LayerMask::All(),
                                         QueryTriggers triggers = QueryTriggers::Ignore);

/// Metres a second squared; content/engine/physics.json sets the start value.
Vector3 Gravity();
void SetGravity(Vector3 gravity);

/// The layer matrix: whether colliders of the two layers pass through each other, triggers
/// included. content/engine/physics.json sets the pairs that start ignored.
void IgnoreLayerCollision(Layer a, Layer b, bool ignore = true);
bool GetIgnoreLayerCollision(Layer a, Layer b);

} // namespace Physics
} // namespace Vorlan
