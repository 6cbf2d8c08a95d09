#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace Vorlan {

/// A walkable grid over the floor, level with its object and aligned with the world's axes, in
/// which agents find their way. Cells are blocked by the static and kinematic solid colliders of
/// `obstacleLayers` that stand within the agent's height and reach; triggers and bodies that the
/// physics moves never block. Rescan after the obstacles change, such as when a station is
/// built: a scan costs a few milliseconds for a store-sized floor.
class GridGraph final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The first enabled graph, or null.
    static Ref<GridGraph> First();

    /// Reads the obstacles again.
    void Rescan();

    /// A path from `from` to `to` through walkable cells, smoothed to its turning points, ending
    /// at `to`. From a blocked cell it first steps to the nearest walkable one; when `to` cannot be
    /// reached it ends at the reachable point nearest to it. Empty when there is no graph to walk.
    std::vector<Vector3> FindPath(Vector3 from, Vector3 to) const;

    bool IsWalkable(Vector3 point) const;
    /// The centre of the walkable cell nearest to `point`, or nothing when none is.
    std::optional<Vector3> NearestWalkable(Vector3 point) const;
    /// Whether an agent can walk straight from one point to the other.
    bool HasLineOfSight(Vector3 from, Vector3 to) const;

    int Width() const { return _width; }
    int Depth() const { return _depth; }
    int WalkableCount() const { return _walkableCount; }
    /// The centre of a walkable cell, chosen uniformly; `pick` is in 0..1. Nothing when every
    /// cell is blocked.
    std::optional<Vector3> WalkableCell(float pick) const;
    /// The side of one cell.
    float CellSize() const { return cellSize; }
    /// Scans so far: a path agent searches again when it sees another.
    uint32_t Version() const { return _version; }

    /// Metres covered by the grid along x and z, centred on the object.
    Vector2 size = {20, 20};
    float cellSize = 0.5f;
    /// Colliders on these layers block the cells that they stand on.
    LayerMask obstacleLayers = LayerMask::All();
    /// How far a walking agent keeps from obstacles.
    float agentRadius = 0.35f;
    /// Obstacles lower than this over the floor are stepped over.
    float stepHeight = 0.2f;
    float agentHeight = 1.8f;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { Rescan(); }

private:
    struct Cell {
        int x, z;
    };

    Cell CellAt(Vector3 point) const;
    Vector3 CenterOf(Cell cell) const;
    bool InGrid(Cell cell) const {
        return cell.x >= 0 && cell.z >= 0 && cell.x < _width && cell.z < _depth;
    }
    bool Walkable(Cell cell) const { return InGrid(cell) && !_blocked[Index(cell)]; }
    int Index(Cell cell) const { return cell.z * _width + cell.x; }
    std::optional<Cell> NearestWalkableCell(Cell cell) const;
    bool CellLineOfSight(Cell from, Cell to) const;

    int _width = 0, _depth = 0;
    int _walkableCount = 0;
    Vector3 _origin; ///< The corner of cell (0, 0) at floor level.
    uint32_t _version = 0;
    std::vector<uint8_t> _blocked;
    /// Scratch of the search, kept so that a search allocates nothing.
    mutable std::vector<float> _cost;
    mutable std::vector<int> _cameFrom;
    mutable std::vector<uint32_t> _visited;
    mutable std::vector<std::pair<float, int>> _open;
    mutable uint32_t _searchStamp = 0;
};

} // namespace Vorlan
