#pragma once

#include "engine/base/Color.h"
#include "engine/base/Fields.h"
#include "engine/base/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vorlan {

struct AssetFile;
struct AssetKind;
class GpuMesh;

/// One corner of a triangle, as the GPU reads it. Colours are baked into the vertices, so a model
/// needs no texture.
struct Vertex {
    Vector3 position;
    Vector3 normal;
    uint32_t color = 0xffffffff; ///< RGBA8, red in the low byte.
    /// 0 keeps `color`; 1..7 takes that colour slot of the model, which a renderer may override.
    uint32_t slot = 0;
};

/// How finely a primitive is divided into facets: in full, or coarsely, with about half the
/// facets round its axis and plain corners on small boxes, for a mesh that shows small.
enum class Facets { Full, Coarse };

/// Triangles in one frame of reference, built on the CPU and uploaded once, on first draw.
class Mesh {
public:
    Mesh();
    ~Mesh();
    Mesh(const Mesh&) = delete;

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    /// The same shape with fewer facets, or null where that would save little. A character in
    /// the store stands about 50 pixels tall on a phone: its head needs no 200 triangles there.
    std::shared_ptr<const Mesh> coarse;

    /// Below this many pixels across its model's rest pose, corner to corner, a mesh is drawn
    /// from its coarse copy: a character in the store spans 70 to 130, in the bakers' preview 300.
    static constexpr float CoarseBelowPixels = 180;
    /// The copy to draw when its model spans `pixels` across on screen or in a shadow map.
    const Mesh& AtSize(float pixels) const {
        return coarse && pixels < CoarseBelowPixels ? *coarse : *this;
    }

    int TriangleCount() const { return int(indices.size() / 3); }
    Bounds GetBounds() const { return _bounds; }
    /// Call after changing the vertices: recomputes the bounds and uploads again when drawn.
    void Changed();

    /// The uploaded copy, made on first use. Only the renderer calls this.
    GpuMesh& Gpu() const;

private:
    Bounds _bounds;
    mutable std::unique_ptr<GpuMesh> _gpu;
};

/// A primitive in a model: a box, rounded box, cylinder, cone, sphere, capsule, torus, wedge, or
/// a copy of another model's parts. In content:
///
///     {"shape": "roundedBox", "size": [1, 0.4, 1], "bevel": 0.08, "color": "cream",
///      "position": [0, 0.2, 0], "rotation": [0, 45, 0]}
struct ModelPart {
    /// "box", "roundedBox", "cylinder", "cone", "sphere", "hemisphere", "capsule", "torus",
    /// "wedge" or "model".
    std::string shape = "box";
    /// The extent on each axis. A cylinder, cone, sphere or capsule takes x and z as its
    /// diameters and y as its height; a torus takes x and z as its outer diameter.
    Vector3 size = Vector3::One;
    Vector3 position;
    Vector3 rotation; ///< Euler degrees.
    Color color = Color::White;
    /// A name such as "shirt": parts of one slot take the colour that a renderer gives it.
    std::string slot;
    float bevel = 0.05f; ///< Rounded box: the radius of its edges.
    float topScale = 1;  ///< Cylinder: the top's radius as a fraction of the bottom's.
    float tube = 0.25f;  ///< Torus: the tube's radius as a fraction of the outer radius.
    int segments = 0;    ///< Around the axis; 0 picks a count that suits the size.
    bool smooth = false; ///< Smooth normals, for round shapes that should not look faceted.
    std::string model;   ///< For "model": the other model, whose root parts are copied.

    void Describe(Fields& fields);
};

/// A named rigid piece that animation can move, such as a character's head or arm.
struct ModelNode {
    std::string name;
    std::string parent; ///< Another node of the model, or empty for the model's root.
    Vector3 position;   ///< The rest pose, relative to the parent.
    Vector3 rotation;
    Vector3 scale = Vector3::One;
    std::vector<ModelPart> parts;

    void Describe(Fields& fields);
};

/// A file of content/models/: parts made of primitives with colours and poses, merged into one
/// mesh per rigid node. The root's parts form the root mesh; each node has a mesh of its own.
///
///     {"parts": [...], "nodes": [{"name": "Head", "parent": "Body", "position": [0, 1, 0],
///                                 "parts": [...]}]}
class Model {
public:
    static const AssetKind Kind;

    struct Node {
        std::string name;
        int parent = -1; ///< An index into `Nodes()`, or -1 for the root.
        Vector3 position;
        Quaternion rotation;
        Vector3 scale = Vector3::One;
        std::shared_ptr<Mesh> mesh; ///< Null for a node with no parts.
    };

    Model();
    ~Model();

    /// Throws `JsonError` naming the part that is wrong.
    void Read(const Json& json, const ReadContext& context);
    void Load(const AssetFile& file);

    const std::string& Name() const { return _name; }
    /// Null when the root has no parts of its own.
    const std::shared_ptr<Mesh>& RootMesh() const { return _root; }
    /// Parents come before their children.
    const std::vector<Node>& Nodes() const { return _nodes; }
    /// -1 when there is none.
    int FindNode(std::string_view name) const;
    /// The names of the colour slots; slot i + 1 of the vertices is `SlotNames()[i]`.
    const std::vector<std::string>& SlotNames() const { return _slots; }
    /// In the rest pose, in the model's own space.
    Bounds GetBounds() const { return _bounds; }
    int TriangleCount() const;

    /// Appends one primitive, in its own pose, to `mesh`. Effects build their meshes with it too.
    static void AddShape(Mesh& mesh, const ModelPart& part, uint32_t slot = 0,
                         Facets facets = Facets::Full);

private:
    std::string _name;
    std::shared_ptr<Mesh> _root;
    std::vector<Node> _nodes;
    std::vector<std::string> _slots;
    Bounds _bounds;
};

} // namespace Vorlan
