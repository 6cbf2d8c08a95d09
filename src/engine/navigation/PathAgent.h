#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class GridGraph;
class Rigidbody;

/// Walks its object to a destination over the first grid graph, turning toward where it goes.
/// With a dynamic body it steers the body's velocity, with a kinematic one it moves the body, and
/// without a body it moves the object. It walks in physics steps, so the body's interpolation
/// smooths it.
class PathAgent final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Asks for a path there; it is searched by the next step unless `SearchPath` runs first.
    void SetDestination(Vector3 destination);
    Vector3 Destination() const { return _destination; }
    /// Searches now, from where the object stands.
    void SearchPath();
    /// Whether a search was asked for and has not run yet.
    bool PathPending() const { return _pending; }
    /// Whether the last search found a way. It stays so after the agent arrives.
    bool HasPath() const { return _hasPath; }
    /// Whether the agent stands within `endReachedDistance` of the end of its path. The end is
    /// the destination, or the nearest reachable point to it.
    bool ReachedEndOfPath() const { return _reachedEnd; }
    /// Metres left along the path; 0 with no path.
    float RemainingDistance() const;
    /// The points still ahead, the end included.
    const std::vector<Vector3>& Path() const { return _path; }
    /// The velocity that it walks with now.
    Vector3 DesiredVelocity() const { return _desiredVelocity; }
    /// Places the agent and drops its path.
    void Teleport(Vector3 position);

    /// Metres a second.
    float speed = 2;
    /// Degrees a second.
    float turnSpeed = 720;
    /// Whether the agent turns its object toward where it walks.
    bool updateRotation = true;
    float endReachedDistance = 0.2f;
    /// Slows down over this distance before the end.
    float slowdownDistance = 0.6f;
    /// Seconds between searches on its own while it walks. A rescan of the graph that blocks the
    /// path ahead makes it search at once.
    float repathRate = 2;
    /// Whether gravity pulls a dynamic body while it walks; off, it neither falls nor rises.
    bool useGravity = true;
    /// Off: the agent stands still, and keeps its path.
    bool canMove = true;

protected:
    void OnEnable() override;
    void PhysicsUpdate() override;

private:
    void Walk(float seconds);
    /// Where the agent stands for the physics.
    Vector3 Standing() const;

    std::vector<Vector3> _path;
    Vector3 _destination;
    Vector3 _desiredVelocity;
    bool _hasDestination = false;
    bool _pending = false;
    bool _hasPath = false;
    bool _reachedEnd = false;
    bool _moving = false;
    double _lastSearch = -1e9;
    uint32_t _graphVersion = 0;
};

} // namespace Vorlan
