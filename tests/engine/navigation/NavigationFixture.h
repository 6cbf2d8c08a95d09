#pragma once

#include "engine/navigation/GridGraph.h"
#include "engine/navigation/PathAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/EngineFixture.h"

namespace Vorlan::Testing {

/// A 20 by 20 m floor with a wall of three pieces along z at x = 0, which leaves a way round at
/// either end (|z| > 6).
class NavigationFixture : public EngineFixture {
protected:
    NavigationFixture() {
        scene = LoadScene("Store", R"({"objects": [
            {"name": "Graph", "GridGraph": {"size": [20, 20], "cellSize": 0.5, "agentRadius": 0.3}},
            {"name": "WallA", "position": [0, 1, -3.5], "BoxCollider": {"size": [1, 2, 5]}},
            {"name": "WallB", "position": [0, 1, 0], "BoxCollider": {"size": [1, 2, 2]}},
            {"name": "WallC", "position": [0, 1, 3.5], "BoxCollider": {"size": [1, 2, 5]}}
        ]})");
        graph = GridGraph::First();
    }

    SceneObject& Root(std::string_view name) const {
        for (SceneObject* root : scene->Roots())
            if (root->Name() == name)
                return *root;
        throw std::logic_error("no such object");
    }

    /// Whether an agent standing there keeps off every active wall.
    bool ClearOfWalls(Vector3 point) const {
        for (const char* name : {"WallA", "WallB", "WallC"}) {
            const SceneObject& wall = Root(name);
            if (wall.IsActive() && wall.Get<BoxCollider>()->SignedDistance(point.WithY(1)) < 0.15f)
                return false;
        }
        return true;
    }

    /// Walls that close both ends cut the floor in two; the graph is scanned again.
    void CloseBothEnds() {
        for (const float z : {-8.f, 8.f}) {
            SceneObject& end = SceneObject::Create("End");
            end.SetPosition({0, 1, z});
            end.Add<BoxCollider>().size = {1, 2, 4.2f};
        }
        graph->Rescan();
    }

    static float Length(Vector3 from, const std::vector<Vector3>& path) {
        float length = 0;
        for (const Vector3& point : path)
            length += Distance(std::exchange(from, point), point);
        return length;
    }

    Ref<Scene> scene;
    Ref<GridGraph> graph;
};

} // namespace Vorlan::Testing
