/*
 * Turns a model's JSON into meshes whose parts are already posed and merged. `Read` parses the
 * parts and nodes, then builds each list of parts twice through `AddShape`, in full and coarsely,
 * and keeps the coarse mesh when it saves enough. `AddShape` sends a copy of another model to
 * `CopyModel` and any other shape to `AddPrimitive`. Nodes stand in the file's order with parents
 * first, which lets `RestPoses` place them in one pass, both for a copy and for the model's
 * bounds.
 */
#include "engine/render/Model.h"

#include "engine/content/Assets.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/Shapes.h"

#include <algorithm>
#include <array>
#include <functional>

namespace Vorlan {

VORLAN_ASSET(Model, "models", ".json");

Mesh::Mesh() = default;
// Defined here because `_gpu` is a unique_ptr to a type that the header only declares: destroying
// it needs the full `GpuMesh`.
Mesh::~Mesh() = default;

void Mesh::Changed() {
    _bounds = {};
    // The box starts at the first vertex, so that a mesh lying away from the origin does not take
    // the origin in. An empty mesh keeps the default box.
    if (!vertices.empty())
        _bounds = {vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices)
        _bounds.Encapsulate(vertex.position);
    if (_gpu)
        _gpu->stale = true;
}

GpuMesh& Mesh::Gpu() const {
    if (!_gpu)
        _gpu = std::make_unique<GpuMesh>();
    return *_gpu;
}

void ModelPart::Describe(Fields& fields) {
    fields("shape", shape);
    fields("size", size);
    fields("position", position);
    fields("rotation", rotation);
    fields("color", color);
    fields("slot", slot);
    fields("bevel", bevel);
    fields("topScale", topScale);
    fields("tube", tube);
    fields("segments", segments);
    fields("smooth", smooth);
    fields("model", model);
}

void ModelNode::Describe(Fields& fields) {
    fields("name", name);
    fields("parent", parent);
    fields("position", position);
    fields("rotation", rotation);
    fields("scale", scale);
    fields("parts", parts);
}

namespace {

struct RestPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::One;

    Vector3 Apply(Vector3 point) const { return position + rotation * (point * scale); }
};

/// Where each node sits in the model's own space when nothing moves it.
std::vector<RestPose> RestPoses(const std::vector<Model::Node>& nodes) {
    std::vector<RestPose> poses;
    for (const Model::Node& node : nodes) {
        RestPose pose{node.position, node.rotation, node.scale};
        if (node.parent >= 0) {
            const RestPose& parent = poses[size_t(node.parent)];
            // The child's origin goes through the parent's whole pose: an unrotated parent at y 1
            // with scale 2 puts a child at y 1 on y 3. `parent` points into `poses`, so it must
            // not be used after the push_back below.
            pose = {parent.Apply(node.position), parent.rotation * node.rotation,
                    parent.scale * node.scale};
        }
        poses.push_back(pose);
    }
    return poses;
}

void CopyModel(Mesh& mesh, const ModelPart& part, uint32_t slot, Facets facets) {
    const Model& other = Assets::Load<Model>(part.model);
    const Quaternion rotation = Quaternion::Euler(part.rotation);
    const auto copy = [&](const Mesh& whole, const RestPose& pose) {
        const Mesh& source = facets == Facets::Coarse ? whole.AtSize(0) : whole;
        for (const Vertex& vertex : source.vertices) {
            Vertex posed = vertex;
            // `size` scales the copy here, before the part's rotation and position: unrotated, a
            // point at x 1 with size 2 and position 3 lands on x 5.
            posed.position = part.position + rotation * (pose.Apply(vertex.position) * part.size);
            posed.normal = (rotation * (pose.rotation * vertex.normal)).Normalized();
            if (slot != 0)
                posed.slot = slot;
            mesh.vertices.push_back(posed);
        }
        // The source's vertices are already appended, so their count is taken off again: 24 before
        // and 8 copied give 32 - 8 = 24, where source index 0 now lies.
        const uint32_t base = uint32_t(mesh.vertices.size() - source.vertices.size());
        for (uint32_t index : source.indices)
            mesh.indices.push_back(base + index);
    };
    if (other.RootMesh())
        copy(*other.RootMesh(), {});
    // Node meshes come along in their rest poses, so that a shelf can hold a whole cake.
    const std::vector<RestPose> poses = RestPoses(other.Nodes());
    for (size_t i = 0; i < poses.size(); ++i)
        if (other.Nodes()[i].mesh)
            copy(*other.Nodes()[i].mesh, poses[i]);
}

} // namespace

void Model::AddShape(Mesh& mesh, const ModelPart& part, uint32_t slot, Facets facets) {
    if (part.shape == "model") {
        CopyModel(mesh, part, slot, facets);
        return;
    }
    AddPrimitive(mesh, part, slot, facets);
}

Model::Model() = default;
Model::~Model() = default;

void Model::Load(const AssetFile& file) {
    _name = file.name;
    Read(file.ParseJson(), Assets::Context());
}

void Model::Read(const Json& json, const ReadContext& context) {
    if (!json.IsObject())
        throw JsonError("a model is an object with \"parts\" and \"nodes\"");
    for (const Json::Member& member : json.Members())
        if (member.key != "parts" && member.key != "nodes")
            throw JsonError("unknown field \"" + member.key + "\"");
    std::vector<ModelPart> rootParts;
    std::vector<ModelNode> nodes;
    ReadingAt("parts", [&] { ReadJson(rootParts, json["parts"], context); });
    ReadingAt("nodes", [&] { ReadJson(nodes, json["nodes"], context); });

    const auto slotOf = [this](const ModelPart& part) -> uint32_t {
        if (part.slot.empty())
            return 0;
        auto found = std::find(_slots.begin(), _slots.end(), part.slot);
        if (found == _slots.end()) {
            // Slot 0 means no slot, so 7 names fill the range 1..7 that a vertex may carry.
            if (_slots.size() == 7)
                throw JsonError("a model has at most 7 colour slots");
            _slots.push_back(part.slot);
            found = _slots.end() - 1;
        }
        return uint32_t(found - _slots.begin() + 1);
    };
    const auto build = [&](const std::vector<ModelPart>& parts) -> std::shared_ptr<Mesh> {
        if (parts.empty())
            return nullptr;
        auto mesh = std::make_shared<Mesh>();
        auto coarse = std::make_shared<Mesh>();
        for (size_t i = 0; i < parts.size(); ++i)
            ReadingAt("part " + std::to_string(i), [&] {
                AddShape(*mesh, parts[i], slotOf(parts[i]));
                // This `slotOf` finds the name that the line above added, so both meshes share
                // their slot numbers.
                AddShape(*coarse, parts[i], slotOf(parts[i]), Facets::Coarse);
            });
        mesh->Changed();
        // A copy that saves less than a tenth is not worth its memory or its switch.
        if (coarse->TriangleCount() * 10 < mesh->TriangleCount() * 9) {
            coarse->Changed();
            mesh->coarse = std::move(coarse);
        }
        return mesh;
    };

    _root = build(rootParts);
    _nodes.clear();
    for (const ModelNode& node : nodes)
        ReadingAt("node \"" + node.name + "\"", [&] {
            if (node.name.empty())
                throw JsonError("a node needs a name");
            if (FindNode(node.name) >= 0)
                throw JsonError("two nodes have this name");
            // Only the nodes read so far are in `_nodes`, so a parent further down, or the node
            // itself, is not found. A parent's index is therefore below its child's.
            const int parent = node.parent.empty() ? -1 : FindNode(node.parent);
            if (!node.parent.empty() && parent < 0)
                throw JsonError("the parent \"" + node.parent + "\" is not a node above it");
            _nodes.push_back({node.name, parent, node.position, Quaternion::Euler(node.rotation),
                              node.scale, build(node.parts)});
        });

    // The bounds of the rest pose, every node included.
    bool any = false;
    _bounds = {};
    const auto include = [&](const Bounds& bounds) {
        // The first box replaces the default one, which would otherwise pull the origin into the
        // bounds.
        if (!any)
            _bounds = bounds;
        else
            _bounds.Encapsulate(bounds);
        any = true;
    };
    if (_root)
        include(_root->GetBounds());
    const std::vector<RestPose> poses = RestPoses(_nodes);
    for (size_t i = 0; i < poses.size(); ++i)
        if (_nodes[i].mesh)
            for (const Vertex& vertex : _nodes[i].mesh->vertices) {
                // Posing each vertex fits closer than posing the corners of the mesh's box, which
                // grows when it turns.
                const Vector3 p = poses[i].Apply(vertex.position);
                include({p, p});
            }
}

int Model::FindNode(std::string_view name) const {
    for (size_t i = 0; i < _nodes.size(); ++i)
        if (_nodes[i].name == name)
            return int(i);
    return -1;
}

// Counts the full meshes only; a coarse copy is drawn instead of one, not besides it.
int Model::TriangleCount() const {
    int count = _root ? _root->TriangleCount() : 0;
    for (const Node& node : _nodes)
        count += node.mesh ? node.mesh->TriangleCount() : 0;
    return count;
}

} // namespace Vorlan
