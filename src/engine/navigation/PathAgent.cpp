/*
 * Turns a destination into a walked path. Asking for one only marks a search as pending; the next
 * physics step runs it on the first enabled grid graph and walks on the result within that same
 * step. The path holds the points still ahead and is eaten from the front, so steering, the
 * distance left and the arrival flag all derive from it. Lengths are taken flat, over x and z, so
 * a height gap between the agent and the path's points does not delay arrival.
 */
#include "engine/navigation/PathAgent.h"

#include "engine/navigation/GridGraph.h"
#include "engine/physics/Rigidbody.h"

namespace Vorlan {

VORLAN_COMPONENT(PathAgent);

namespace {

float FlatDistance(Vector3 a, Vector3 b) { return Distance(Vector2(a.x, a.z), Vector2(b.x, b.z)); }

} // namespace

void PathAgent::Describe(Fields& fields) {
    fields("speed", speed);
    fields("turnSpeed", turnSpeed);
    fields("updateRotation", updateRotation);
    fields("endReachedDistance", endReachedDistance);
    fields("slowdownDistance", slowdownDistance);
    fields("repathRate", repathRate);
    fields("useGravity", useGravity);
    fields("canMove", canMove);
}

// A destination without a path, as after `Teleport`, is searched again; a path that is still held
// is simply resumed.
void PathAgent::OnEnable() {
    if (_hasDestination && !_hasPath)
        _pending = true;
}

void PathAgent::SetDestination(Vector3 destination) {
    _destination = destination;
    _hasDestination = true;
    _pending = true;
}

Vector3 PathAgent::Standing() const {
    const Ref<Rigidbody> body = Get<Rigidbody>();
    return body ? body->Position() : Object().Position();
}

void PathAgent::SearchPath() {
    _pending = false;
    _lastSearch = Time::Now();
    const Ref<GridGraph> graph = GridGraph::First();
    // With no graph or no destination the path is empty, which clears `_hasPath`. The timed repath
    // runs only while there is a path, so an empty result is not retried until something marks a
    // search as pending again or calls this directly.
    _path = graph && _hasDestination ? graph->FindPath(Standing(), _destination)
                                     : std::vector<Vector3>();
    _graphVersion = graph ? graph->Version() : 0;
    _hasPath = !_path.empty();
    _reachedEnd = _hasPath && RemainingDistance() <= endReachedDistance;
}

float PathAgent::RemainingDistance() const {
    if (_path.empty())
        return 0;
    float distance = 0;
    Vector3 at = Standing();
    for (const Vector3& point : _path) {
        // Standing at (0, 0) with (3, 0) and (3, 4) ahead gives 3 + 4 = 7.
        distance += FlatDistance(at, point);
        at = point;
    }
    return distance;
}

void PathAgent::Teleport(Vector3 position) {
    Object().SetPosition(position);
    _path.clear();
    _hasPath = false;
    _reachedEnd = false;
    _pending = _hasDestination;
}

void PathAgent::PhysicsUpdate() {
    const Ref<GridGraph> graph = GridGraph::First();
    if (_pending) {
        SearchPath();
    } else if (_hasPath && !_reachedEnd) {
        // Any search restarts this clock, one asked for by the game included; a rate of 0 turns
        // timed searches off.
        bool search = repathRate > 0 && Time::Since(_lastSearch) >= repathRate;
        // A rescan that blocks the way ahead makes the path worthless now, not at the next repath.
        if (!search && graph && graph->Version() != _graphVersion) {
            // Noted before the test, so that each new version is tested once and not on every
            // step.
            _graphVersion = graph->Version();
            Vector3 at = Standing();
            for (const Vector3& point : _path) {
                if (!graph->HasLineOfSight(at, point)) {
                    search = true;
                    break;
                }
                at = point;
            }
        }
        if (search)
            SearchPath();
    }
    Walk(Time::PhysicsStep);
}

void PathAgent::Walk(float seconds) {
    const Vector3 position = Standing();
    // Passes the turning points that it has come close to; the end waits for the end distance.
    const float passed = std::max(speed * seconds * 1.5f, 0.1f);
    // The last point is never erased, so the arrival test keeps a point to measure to. At speed 2
    // and a step of 0.02 s the reach is 0.06, raised to 0.1 m; at speed 5 it is 0.15 m.
    while (_path.size() > 1 && FlatDistance(position, _path.front()) <= passed)
        _path.erase(_path.begin());
    const float remaining = RemainingDistance();
    _reachedEnd = _hasPath && remaining <= endReachedDistance;

    const Ref<Rigidbody> body = Get<Rigidbody>();
    if (!canMove || _path.empty() || _reachedEnd || remaining < 1e-4f) {
        _desiredVelocity = {};
        // Brakes once, on the step when walking ends. Later steps leave the velocity alone, so
        // that a standing agent can still be pushed.
        if (_moving && body && !body->isKinematic) {
            const Vector3 velocity = body->Velocity();
            body->SetVelocity({0, useGravity ? velocity.y : 0, 0});
        }
        _moving = false;
        return;
    }

    const Vector3 toward = _path.front() - position;
    const Vector3 direction = Vector3(toward.x, 0, toward.z).Normalized();
    float pace = speed;
    // With the default fields, 0.3 m left halves the pace to 1 m/s. The floor of 0.2 keeps the
    // agent from creeping ever slower without arriving.
    if (slowdownDistance > 0 && remaining < slowdownDistance)
        pace *= std::max(remaining / slowdownDistance, 0.2f);
    // Never past the end within one step.
    pace = std::min(pace, remaining / seconds);
    _desiredVelocity = direction * pace;
    _moving = true;

    if (body && !body->isKinematic) {
        const Vector3 velocity = body->Velocity();
        // Keeps the vertical speed, or each step would undo what gravity has added.
        body->SetVelocity({_desiredVelocity.x, useGravity ? velocity.y : 0, _desiredVelocity.z});
    } else if (body) {
        body->MovePosition(position + _desiredVelocity * seconds);
    } else {
        Object().SetPosition(position + _desiredVelocity * seconds);
    }
    if (updateRotation && direction != Vector3::Zero) {
        const Quaternion facing = Quaternion::LookRotation(direction);
        const Quaternion turned = RotateTowards(Object().Rotation(), facing, turnSpeed * seconds);
        if (body)
            body->MoveRotation(turned);
        else
            Object().SetRotation(turned);
    }
}

} // namespace Vorlan
