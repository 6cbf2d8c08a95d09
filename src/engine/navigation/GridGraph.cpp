/*
 * Marks the cells of a flat grid that physics shapes block, and answers walking queries on it.
 * `Rescan` sizes the grid and samples the colliders; the other queries read that result until the
 * next scan. `FindPath` moves both ends to walkable cells, searches between them and uses
 * `HasLineOfSight` to drop needless points. Its scratch arrays belong to the graph and are shared
 * by all searches, so one graph must not run two at once.
 */
#include "engine/navigation/GridGraph.h"

#include "engine/physics/PhysicsState.h"

#include <algorithm>
#include <cmath>
#include <queue>

namespace Vorlan {

VORLAN_COMPONENT(GridGraph);

namespace {

/// The enabled graphs, oldest first.
std::vector<GridGraph*>& Graphs() {
    static std::vector<GridGraph*> graphs;
    return graphs;
}

constexpr float diagonalCost = 1.41421356f;
/// Weighs the distance left a little above the distance come, so that of equally good cells the
/// search takes the one nearer the goal: on an open floor it then walks straight there instead
/// of widening its front. Paths stay within a thousandth of the shortest.
constexpr float tieBreak = 1.001f;

// The cost of the cheapest way over open floor, in cells. For (3, -1) that is 3 + 0.414 = 3.414:
// two straight steps and one diagonal.
float Octile(int dx, int dz) {
    dx = std::abs(dx);
    dz = std::abs(dz);
    return float(std::max(dx, dz)) + (diagonalCost - 1) * float(std::min(dx, dz));
}

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

} // namespace

void GridGraph::Describe(Fields& fields) {
    fields("size", size);
    fields("cellSize", cellSize);
    fields("obstacleLayers", obstacleLayers);
    fields("agentRadius", agentRadius);
    fields("stepHeight", stepHeight);
    fields("agentHeight", agentHeight);
}

Ref<GridGraph> GridGraph::First() { return Graphs().empty() ? nullptr : Graphs().front(); }

// A graph that is disabled and enabled again goes to the back, so `First` may then return another
// one.
void GridGraph::OnEnable() { Graphs().push_back(this); }

void GridGraph::OnDisable() { std::erase(Graphs(), this); }

void GridGraph::Rescan() {
    // The lower limit keeps the divisions finite. `CellAt`, `CenterOf` and `HasLineOfSight` repeat
    // it and must agree with it. They read `cellSize` afresh, so after a change the grid fits
    // again only once it is rescanned.
    const float cell = std::max(cellSize, 0.05f);
    // Rounded up, so the grid covers at least `size`: 10 units in cells of 0.3 make 34 cells, or
    // 10.2 units, centred on the object.
    _width = std::max(1, int(std::ceil(std::abs(size.x) / cell)));
    _depth = std::max(1, int(std::ceil(std::abs(size.y) / cell)));
    _origin = Object().Position() - Vector3(float(_width) * cell, 0, float(_depth) * cell) / 2;
    const size_t count = size_t(_width) * size_t(_depth);
    _blocked.assign(count, 0);
    _cost.assign(count, 0);
    _cameFrom.assign(count, -1);
    _visited.assign(count, 0);
    // `FindPath` raises the stamp before using it, so its first search runs with 1 and matches
    // none of the zeros in `_visited`.
    _searchStamp = 0;
    ++_version;

    // With a step of 0.3 and a height of 1.8 above an origin at 0, a shape that ends below 0.3 is
    // stepped over and one that starts above 1.8 is walked under. The maximum keeps `high` from
    // falling below `low`.
    const float low = _origin.y + stepHeight, high = _origin.y + std::max(agentHeight, stepHeight);
    if (PhysicsWorld::Exists())
        for (const std::unique_ptr<Detail::PhysicsShape>& shape :
             PhysicsWorld::Get().GetState().shapes) {
            const Collider& collider = *shape->collider;
            if (collider.isTrigger)
                continue;
            // Shapes without a body and those of kinematic bodies block cells. Bodies that the
            // simulation moves are left out, as the grid holds their places only as of the scan.
            const Rigidbody* body = shape->body ? shape->body->rigidbody : nullptr;
            if (body && !body->isKinematic)
                continue;
            const SceneObject& layerObject = body ? body->Object() : collider.Object();
            if (!obstacleLayers.Contains(layerObject.GetLayer()))
                continue;
            const Bounds bounds = collider.GetBounds();
            if (bounds.max.y < low || bounds.min.y > high)
                continue;
            // Cells whose centre lies within the agent's reach of the shape, at the heights that
            // the agent fills.
            const float middle = Clamp(bounds.Center().y, low, high);
            // The widened box only limits which cells are tested; the signed distance below
            // decides.
            const Cell from = CellAt(bounds.min - Vector3::One * agentRadius);
            const Cell to = CellAt(bounds.max + Vector3::One * agentRadius);
            for (int z = std::max(from.z, 0); z <= std::min(to.z, _depth - 1); ++z)
                for (int x = std::max(from.x, 0); x <= std::min(to.x, _width - 1); ++x) {
                    uint8_t& blocked = _blocked[size_t(Index({x, z}))];
                    if (blocked)
                        continue;
                    const Vector3 center = CenterOf({x, z});
                    for (const float height : {low, middle, high})
                        if (collider.SignedDistance(center.WithY(height)) < agentRadius) {
                            blocked = 1;
                            break;
                        }
                }
        }
    _walkableCount = int(std::count(_blocked.begin(), _blocked.end(), 0));
}

GridGraph::Cell GridGraph::CellAt(Vector3 point) const {
    const float cell = std::max(cellSize, 0.05f);
    // Rounds down and not towards zero, so a point half a cell before the origin is in cell -1 and
    // not in cell 0. The result may lie outside the grid.
    return {int(std::floor((point.x - _origin.x) / cell)),
            int(std::floor((point.z - _origin.z) / cell))};
}

Vector3 GridGraph::CenterOf(Cell cell) const {
    const float size = std::max(cellSize, 0.05f);
    return _origin + Vector3((float(cell.x) + 0.5f) * size, 0, (float(cell.z) + 0.5f) * size);
}

bool GridGraph::IsWalkable(Vector3 point) const { return Walkable(CellAt(point)); }

std::optional<GridGraph::Cell> GridGraph::NearestWalkableCell(Cell cell) const {
    if (_width == 0 || _walkableCount == 0)
        return std::nullopt;
    // A point outside the grid searches from the nearest border cell.
    cell = {std::clamp(cell.x, 0, _width - 1), std::clamp(cell.z, 0, _depth - 1)};
    if (Walkable(cell))
        return cell;
    // Ring by ring; within the first ring that has one, the nearest by straight distance.
    for (int ring = 1; ring < std::max(_width, _depth); ++ring) {
        std::optional<Cell> best;
        int bestDistance = 0;
        for (int dz = -ring; dz <= ring; ++dz)
            for (int dx = -ring; dx <= ring; ++dx) {
                // Skips the inside of the square, which the smaller rings have covered.
                if (std::max(std::abs(dx), std::abs(dz)) != ring)
                    continue;
                const Cell near{cell.x + dx, cell.z + dz};
                const int distance = dx * dx + dz * dz;
                if (Walkable(near) && (!best || distance < bestDistance)) {
                    best = near;
                    bestDistance = distance;
                }
            }
        if (best)
            return best;
    }
    return std::nullopt;
}

std::optional<Vector3> GridGraph::NearestWalkable(Vector3 point) const {
    const std::optional<Cell> cell = NearestWalkableCell(CellAt(point));
    if (!cell)
        return std::nullopt;
    // Keeps the caller's height, since a cell's centre has that of the grid's origin.
    return CenterOf(*cell).WithY(point.y);
}

std::optional<Vector3> GridGraph::WalkableCell(float pick) const {
    if (_walkableCount == 0)
        return std::nullopt;
    // Gives each walkable cell an equal share of `pick` from 0 to 1. With 8 such cells, 0.5 takes
    // the fifth; 1 would give index 8 and is clamped to 7, the last.
    int wanted = std::clamp(int(pick * float(_walkableCount)), 0, _walkableCount - 1);
    // `wanted` counts down on walkable cells only, because the test for a blocked cell comes
    // first.
    for (size_t i = 0; i < _blocked.size(); ++i)
        if (!_blocked[i] && wanted-- == 0)
            return CenterOf({int(i) % _width, int(i) / _width});
    return std::nullopt;
}

bool GridGraph::HasLineOfSight(Vector3 from, Vector3 to) const {
    const float cell = std::max(cellSize, 0.05f);
    // In units of cells from the grid's corner; the y of these vectors holds the world's z.
    const Vector2 a((from.x - _origin.x) / cell, (from.z - _origin.z) / cell);
    const Vector2 b((to.x - _origin.x) / cell, (to.z - _origin.z) / cell);
    // Walks every cell that the segment touches, both neighbours included where it passes a
    // corner exactly.
    Cell current{int(std::floor(a.x)), int(std::floor(a.y))};
    if (!Walkable(current) || !Walkable({int(std::floor(b.x)), int(std::floor(b.y))}))
        return false;
    const Vector2 delta = b - a;
    const int stepX = delta.x > 0 ? 1 : -1, stepZ = delta.y > 0 ? 1 : -1;
    const float big = 1e30f;
    // The part of the segment between two crossings of grid lines. Going 4 cells along x, `spanX`
    // is 0.25, and from x = 0.5 the first crossing is at 0.5 * 0.25 = 0.125. An axis without
    // movement gets a crossing far beyond 1, so it is never stepped.
    const float spanX = delta.x != 0 ? std::abs(1 / delta.x) : big;
    const float spanZ = delta.y != 0 ? std::abs(1 / delta.y) : big;
    float nextX = delta.x != 0
                      ? (stepX > 0 ? std::floor(a.x) + 1 - a.x : a.x - std::floor(a.x)) * spanX
                      : big;
    float nextZ = delta.y != 0
                      ? (stepZ > 0 ? std::floor(a.y) + 1 - a.y : a.y - std::floor(a.y)) * spanZ
                      : big;
    // The crossings are measured along the segment, 0 to 1; one at its very end enters nothing.
    while (std::min(nextX, nextZ) < 1 - 1e-6f) {
        // From (0.5, 0.5) to (2.5, 2.5) both crossings are at 0.25, so cells (1, 0) and (0, 1)
        // must be walkable before the walk goes on to (1, 1).
        if (std::abs(nextX - nextZ) < 1e-6f) {
            if (!Walkable({current.x + stepX, current.z}) ||
                !Walkable({current.x, current.z + stepZ}))
                return false;
            current = {current.x + stepX, current.z + stepZ};
            nextX += spanX;
            nextZ += spanZ;
        } else if (nextX < nextZ) {
            current.x += stepX;
            nextX += spanX;
        } else {
            current.z += stepZ;
            nextZ += spanZ;
        }
        if (!Walkable(current))
            return false;
    }
    return true;
}

bool GridGraph::CellLineOfSight(Cell from, Cell to) const {
    return HasLineOfSight(CenterOf(from), CenterOf(to));
}

std::vector<Vector3> GridGraph::FindPath(Vector3 from, Vector3 to) const {
    const std::optional<Cell> start = NearestWalkableCell(CellAt(from));
    const std::optional<Cell> goal = NearestWalkableCell(CellAt(to));
    // Without a walkable cell there is no path; otherwise the result has at least one point.
    if (!start || !goal)
        return {};

    // A*, eight ways, never cutting a blocked corner. The scratch is reset by stamping.
    if (++_searchStamp == 0) {
        // After the counter wraps round, stamps of old searches could match new ones, so they are
        // cleared and 0 stays the mark for never visited.
        std::fill(_visited.begin(), _visited.end(), 0);
        _searchStamp = 1;
    }
    const int startIndex = Index(*start), goalIndex = Index(*goal);
    _open.clear();
    const auto push = [&](int index, float cost) {
        const Cell cell{index % _width, index / _width};
        // Ordered by estimate, the lowest on top. A cell that is reached more cheaply later is
        // pushed again, and its older entry stays in the heap.
        _open.emplace_back(cost + Octile(goal->x - cell.x, goal->z - cell.z) * tieBreak, index);
        std::push_heap(_open.begin(), _open.end(), std::greater<>());
    };
    _visited[size_t(startIndex)] = _searchStamp;
    _cost[size_t(startIndex)] = 0;
    _cameFrom[size_t(startIndex)] = -1;
    push(startIndex, 0);
    int nearest = startIndex;
    float nearestDistance = Octile(goal->x - start->x, goal->z - start->z);
    while (!_open.empty()) {
        std::pop_heap(_open.begin(), _open.end(), std::greater<>());
        const auto [estimate, index] = _open.back();
        _open.pop_back();
        const Cell cell{index % _width, index / _width};
        const float cost = _cost[size_t(index)];
        // Taking the distance left off the estimate gives back the cost at the time of the push.
        // The margin allows for rounding, so that a current entry is not dropped as stale.
        if (estimate - Octile(goal->x - cell.x, goal->z - cell.z) * tieBreak > cost + 1e-4f)
            continue; // a stale entry: the cell was reached more cheaply since
        const float left = Octile(goal->x - cell.x, goal->z - cell.z);
        // Remembers the closest cell expanded so far, as the end to use if the goal is cut off.
        if (left < nearestDistance) {
            nearestDistance = left;
            nearest = index;
        }
        if (index == goalIndex)
            break;
        for (int dz = -1; dz <= 1; ++dz)
            for (int dx = -1; dx <= 1; ++dx) {
                const Cell next{cell.x + dx, cell.z + dz};
                if ((dx == 0 && dz == 0) || !Walkable(next))
                    continue;
                if (dx != 0 && dz != 0 &&
                    (!Walkable({cell.x + dx, cell.z}) || !Walkable({cell.x, cell.z + dz})))
                    continue;
                const int nextIndex = Index(next);
                const float nextCost = cost + (dx != 0 && dz != 0 ? diagonalCost : 1);
                // A cost with an older stamp belongs to an earlier search, so that cell counts as
                // not yet reached.
                if (_visited[size_t(nextIndex)] == _searchStamp &&
                    _cost[size_t(nextIndex)] <= nextCost)
                    continue;
                _visited[size_t(nextIndex)] = _searchStamp;
                _cost[size_t(nextIndex)] = nextCost;
                _cameFrom[size_t(nextIndex)] = index;
                push(nextIndex, nextCost);
            }
    }

    // The cells back from the end, which is the goal or, when it cannot be reached, the cell
    // nearest to it.
    const bool reached = _visited[size_t(goalIndex)] == _searchStamp;
    const int endIndex = reached ? goalIndex : nearest;
    std::vector<Cell> cells;
    // The start's -1 ends the walk.
    for (int index = endIndex; index >= 0; index = _cameFrom[size_t(index)])
        cells.push_back({index % _width, index / _width});
    std::reverse(cells.begin(), cells.end());

    // Keeps only the turning points: from each kept point, on along the cells while the next one
    // is still in sight. Each neighbouring cell is in sight, since no step cuts a corner.
    const float height = from.y;
    std::vector<Vector3> path;
    const bool startsInside = Walkable(CellAt(from));
    // From a blocked cell the path first leads to the centre of the nearest walkable one.
    // Otherwise it is measured from `from` itself, which is not among the points returned.
    Vector3 anchor = startsInside ? from : CenterOf(cells.front()).WithY(height);
    if (!startsInside)
        path.push_back(anchor);
    // The exact target is used only if its own cell is walkable and was reached; otherwise the
    // path ends at a cell's centre.
    const Vector3 end =
        reached && Walkable(CellAt(to)) ? to.WithY(height) : CenterOf(cells.back()).WithY(height);
    const auto pointOf = [&](size_t index) {
        return index + 1 == cells.size() ? end : CenterOf(cells[index]).WithY(height);
    };
    size_t at = 0;
    while (at + 1 < cells.size()) {
        // The next cell is taken without a test, so each round moves on. If the anchor sees cells
        // 2 and 3 but not 4, then 3 is kept and becomes the new anchor.
        size_t farthest = at + 1;
        while (farthest + 1 < cells.size() && HasLineOfSight(anchor, pointOf(farthest + 1)))
            ++farthest;
        at = farthest;
        anchor = pointOf(at);
        path.push_back(anchor);
    }
    // Covers a start and goal in one cell, where the loop above does not run. The distance check
    // avoids giving the same end twice.
    if (path.empty() || Distance(Flat(path.back()), Flat(end)) > 1e-4f)
        path.push_back(end);
    return path;
}

} // namespace Vorlan
