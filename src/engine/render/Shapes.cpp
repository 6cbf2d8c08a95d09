#include "engine/render/Shapes.h"

#include "engine/render/MeshBuilder.h"

#include <algorithm>

namespace Vorlan {

namespace {

constexpr float Tau = 2 * Pi;

/// Enough facets that a round shape reads as round at the size it has, and no more. A multiple
/// of four puts corners on both axes, so the shape fills its size. Coarsely, half as many, even:
/// a shape drawn that small shows no more. A head or a hat keeps eight, or it shows its corners.
int RoundSegments(const ModelPart& part, float diameter, Facets facets) {
    const int full = part.segments > 0
                         ? std::clamp(part.segments, 3, 64)
                         : std::clamp(int(std::lround((7 + diameter * 10) / 4)) * 4, 8, 16);
    if (facets == Facets::Full)
        return full;
    const int fewest = diameter >= 0.25f ? 8 : 4;
    return std::min(full, std::max(fewest, (full + 2) / 4 * 2));
}

void AddBox(MeshBuilder& builder, Vector3 half) {
    const Vector3 axes[3] = {Vector3::Right, Vector3::Up, Vector3::Forward};
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.f, 1.f}) {
            const Vector3 n = axes[axis] * sign;
            const Vector3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
            const float du = Dot(half, u), dv = Dot(half, v), dn = Dot(half, axes[axis]);
            uint32_t corner[4];
            for (int k = 0; k < 4; ++k) {
                const float su = (k == 1 || k == 2) ? 1.f : -1.f, sv = k >= 2 ? 1.f : -1.f;
                corner[k] = builder.Vertex(n * dn + u * (du * su) + v * (dv * sv), n);
            }
            builder.Quad(corner[0], corner[1], corner[2], corner[3]);
        }
}

/// A box whose edges are cut at 45 degrees by `radius`, with each face's own normal at its
/// corners, so that the light turns smoothly across the cut: a rounded box in 44 triangles rather
/// than 108, for a slight rounding or a small view.
void AddChamferedBox(MeshBuilder& builder, Vector3 half, float radius) {
    const Vector3 inner = half - Vector3::One * radius;
    const Vector3 axes[3] = {Vector3::Right, Vector3::Up, Vector3::Forward};
    // A corner is a sign on each axis; the face of `axis` has a vertex at each corner on its side.
    const auto corner = [](int index, int axis) { return (index >> axis & 1) ? 1.f : -1.f; };
    uint32_t at[3][8];
    for (int axis = 0; axis < 3; ++axis)
        for (int c = 0; c < 8; ++c) {
            Vector3 p;
            for (int k = 0; k < 3; ++k)
                p += axes[k] *
                     (corner(c, k) * (k == axis ? Dot(half, axes[k]) : Dot(inner, axes[k])));
            at[axis][c] = builder.Vertex(p, axes[axis] * corner(c, axis));
        }
    for (int axis = 0; axis < 3; ++axis) {
        const int u = 1 << (axis + 1) % 3, v = 1 << (axis + 2) % 3;
        for (int side : {0, 1 << axis}) {
            builder.Quad(at[axis][side], at[axis][side | u], at[axis][side | u | v],
                         at[axis][side | v]);
            // The cut along the edge that this face shares with the next axis's faces.
            const int next = (axis + 1) % 3, along = 1 << (axis + 2) % 3;
            for (int nextSide : {0, 1 << next}) {
                const int c = side | nextSide;
                builder.Quad(at[axis][c], at[axis][c | along], at[next][c | along], at[next][c]);
            }
        }
    }
    for (int c = 0; c < 8; ++c)
        builder.Triangle(at[0][c], at[1][c], at[2][c]);
}

/// A box whose edges and corners are rounded by `radius`: each face is a grid whose outer rows
/// bend round the edge, pushed out from the inner box along the way to its surface.
void AddRoundedBox(MeshBuilder& builder, Vector3 half, float radius, int bevelSegments) {
    const Vector3 inner = half - Vector3::One * radius;
    // Grid steps along one axis of a face: round the low edge, straight across, round the high.
    std::vector<float> steps;
    for (int i = 0; i <= bevelSegments; ++i)
        steps.push_back(-1 - float(bevelSegments - i) / float(bevelSegments));
    for (int i = 0; i <= bevelSegments; ++i)
        steps.push_back(1 + float(i) / float(bevelSegments));
    const int count = int(steps.size());
    const Vector3 axes[3] = {Vector3::Right, Vector3::Up, Vector3::Forward};
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.f, 1.f}) {
            const Vector3 n = axes[axis] * sign;
            const Vector3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
            const float iu = Dot(inner, u), iv = Dot(inner, v), in = Dot(inner, axes[axis]);
            std::vector<uint32_t> grid;
            for (int j = 0; j < count; ++j)
                for (int i = 0; i < count; ++i) {
                    // A step beyond ±1 bends round the edge. Each face takes the half of the bend
                    // nearer to it, so neighbouring faces meet on the diagonal with no overlap.
                    const float a = (std::abs(steps[size_t(i)]) - 1) * Pi / 4;
                    const float b = (std::abs(steps[size_t(j)]) - 1) * Pi / 4;
                    const float su = steps[size_t(i)] < 0 ? -1.f : 1.f;
                    const float sv = steps[size_t(j)] < 0 ? -1.f : 1.f;
                    const Vector3 dir =
                        (n + u * (su * std::tan(a)) + v * (sv * std::tan(b))).Normalized();
                    const Vector3 centre = n * in + u * (iu * su) + v * (iv * sv);
                    grid.push_back(builder.Vertex(centre + dir * radius, dir));
                }
            for (int j = 0; j + 1 < count; ++j)
                for (int i = 0; i + 1 < count; ++i) {
                    const auto at = [&](int x, int y) { return grid[size_t(y * count + x)]; };
                    builder.Quad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
                }
        }
}

/// A ring of `segments` points round the y axis, for cylinders, cones and lathed shapes.
Vector3 RingPoint(int index, int segments, Vector2 radius, float y) {
    const float angle = Tau * float(index) / float(segments);
    return {std::cos(angle) * radius.x, y, std::sin(angle) * radius.y};
}

/// A flat disc, fanned from its first point: two triangles fewer than from its centre.
void AddCap(MeshBuilder& builder, int segments, Vector2 radius, float y, float facing) {
    const Vector3 n = Vector3::Up * facing;
    const uint32_t first = builder.Vertex(RingPoint(0, segments, radius, y), n);
    uint32_t previous = builder.Vertex(RingPoint(1, segments, radius, y), n);
    for (int i = 2; i < segments; ++i) {
        const uint32_t next = builder.Vertex(RingPoint(i, segments, radius, y), n);
        builder.Triangle(first, previous, next);
        previous = next;
    }
}

/// A surface of revolution through `profile` (radius fraction, height) from bottom to top, with
/// normals from the profile's slope. Ends with radius 0 close by themselves.
void AddLathe(MeshBuilder& builder, int segments, Vector2 radius,
              const std::vector<Vector2>& profile, const std::vector<Vector2>& normals) {
    std::vector<uint32_t> rows;
    for (size_t r = 0; r < profile.size(); ++r)
        for (int i = 0; i <= segments; ++i) {
            const Vector3 p = RingPoint(i, segments, radius * profile[r].x, profile[r].y);
            const Vector3 ring = RingPoint(i, segments, {1, 1}, 0);
            // An ellipse's normal leans by the ratio of its radii.
            const Vector3 out =
                Vector3(ring.x / std::max(radius.x, 1e-4f), 0, ring.z / std::max(radius.y, 1e-4f))
                    .Normalized();
            rows.push_back(builder.Vertex(p, (out * normals[r].x + Vector3::Up * normals[r].y)));
        }
    const size_t width = size_t(segments) + 1;
    for (size_t r = 0; r + 1 < profile.size(); ++r)
        for (size_t i = 0; i < size_t(segments); ++i)
            builder.Quad(rows[r * width + i], rows[r * width + i + 1],
                         rows[(r + 1) * width + i + 1], rows[(r + 1) * width + i]);
}

void AddCylinder(MeshBuilder& builder, const ModelPart& part, float topScale, Facets facets) {
    const Vector2 radius{part.size.x / 2, part.size.z / 2};
    const float h = part.size.y / 2;
    const int segments = RoundSegments(part, std::max(part.size.x, part.size.z), facets);
    // The side's normal leans back by the taper.
    const float slope =
        (1 - topScale) * std::max(radius.x, radius.y) / std::max(part.size.y, 1e-4f);
    const Vector2 n = Vector2(1, slope).Normalized();
    AddLathe(builder, segments, radius, {{1, -h}, {topScale, h}}, {n, n});
    AddCap(builder, segments, radius, -h, -1);
    if (topScale > 1e-3f)
        AddCap(builder, segments, radius * topScale, h, 1);
}

/// A sphere of the part's size, or its top half from `fromAngle` 0, capped flat underneath.
void AddSphere(MeshBuilder& builder, const ModelPart& part, bool upperHalf, Facets facets) {
    const Vector2 radius{part.size.x / 2, part.size.z / 2};
    const float height = upperHalf ? part.size.y : part.size.y / 2;
    const float base = upperHalf ? -part.size.y / 2 : 0;
    const int segments = RoundSegments(part, std::max(part.size.x, part.size.z), facets);
    const int rings = std::max(2, upperHalf ? segments / 4 + 1 : segments / 2);
    std::vector<Vector2> profile, normals;
    for (int r = 0; r <= rings; ++r) {
        const float t = float(r) / float(rings);
        const float angle = upperHalf ? t * Pi / 2 : -Pi / 2 + t * Pi;
        profile.push_back({std::cos(angle), base + std::sin(angle) * height});
        normals.push_back({std::cos(angle), std::sin(angle)});
    }
    AddLathe(builder, segments, radius, profile, normals);
    if (upperHalf)
        AddCap(builder, segments, radius, base, -1);
}

void AddCapsule(MeshBuilder& builder, const ModelPart& part, Facets facets) {
    const Vector2 radius{part.size.x / 2, part.size.z / 2};
    const float r = std::max(radius.x, radius.y);
    const float straight = std::max(part.size.y / 2 - r, 0.f);
    const int segments = RoundSegments(part, 2 * r, facets);
    // Coarsely, each end is one ring of slopes up to a point.
    const int rings = std::max(facets == Facets::Full ? 2 : 1, segments / 4);
    std::vector<Vector2> profile, normals;
    for (int end = 0; end < 2; ++end)
        for (int k = 0; k <= rings; ++k) {
            const float angle = end == 0 ? -Pi / 2 + float(k) / float(rings) * Pi / 2
                                         : float(k) / float(rings) * Pi / 2;
            const float centre = end == 0 ? -straight : straight;
            profile.push_back({std::cos(angle), centre + std::sin(angle) * r});
            normals.push_back({std::cos(angle), std::sin(angle)});
        }
    AddLathe(builder, segments, radius, profile, normals);
}

void AddTorus(MeshBuilder& builder, const ModelPart& part, Facets facets) {
    const float outer = std::max(part.size.x, part.size.z) / 2;
    const float tube = Clamp(part.tube, 0.05f, 0.5f) * outer;
    const float ring = outer - tube;
    const int segments = RoundSegments(part, 2 * outer, facets);
    const int sides = facets == Facets::Full ? std::max(6, segments / 2) : 4;
    std::vector<uint32_t> grid;
    for (int i = 0; i <= segments; ++i)
        for (int j = 0; j <= sides; ++j) {
            const float a = Tau * float(i) / float(segments), b = Tau * float(j) / float(sides);
            const Vector3 out{std::cos(a), 0, std::sin(a)};
            const Vector3 normal = out * std::cos(b) + Vector3::Up * std::sin(b);
            grid.push_back(builder.Vertex(out * ring + normal * tube, normal));
        }
    const size_t width = size_t(sides) + 1;
    for (size_t i = 0; i < size_t(segments); ++i)
        for (size_t j = 0; j < size_t(sides); ++j)
            builder.Quad(grid[i * width + j], grid[(i + 1) * width + j],
                         grid[(i + 1) * width + j + 1], grid[i * width + j + 1]);
}

/// A ramp: full height at the back (-z), down to nothing at the front.
void AddWedge(MeshBuilder& builder, Vector3 half) {
    const Vector3 corners[6] = {{-half.x, -half.y, -half.z}, {-half.x, -half.y, half.z},
                                {-half.x, half.y, -half.z},  {half.x, -half.y, -half.z},
                                {half.x, -half.y, half.z},   {half.x, half.y, -half.z}};
    const auto face = [&](std::initializer_list<int> ids, Vector3 normal) {
        std::vector<uint32_t> v;
        for (int id : ids)
            v.push_back(builder.Vertex(corners[id], normal));
        if (v.size() == 3)
            builder.Triangle(v[0], v[1], v[2]);
        else
            builder.Quad(v[0], v[1], v[2], v[3]);
    };
    face({0, 1, 2}, -Vector3::Right);
    face({3, 4, 5}, Vector3::Right);
    face({0, 3, 4, 1}, -Vector3::Up);
    face({0, 2, 5, 3}, -Vector3::Forward);
    face({1, 4, 5, 2}, Vector3(0, half.z, half.y).Normalized());
}

} // namespace

/// Below this radius a rounding is a pixel or two in the store: a cut shows it as well as a curve,
/// and coarsely it need not show at all.
constexpr float SlightBevel = 0.035f;

/// A rounded box as the view needs it: a cut edge for a slight rounding unless the part asks for
/// steps, and coarsely a plain box for a slight rounding and a cut for the rest.
void AddRoundedBoxAt(MeshBuilder& builder, const ModelPart& part, Vector3 half, Facets facets) {
    const float radius = std::min({part.bevel, half.x, half.y, half.z});
    const bool coarse = facets == Facets::Coarse;
    if (radius <= 1e-4f || (coarse && radius < SlightBevel))
        AddBox(builder, half);
    else if (coarse || (part.segments == 0 && radius < SlightBevel))
        AddChamferedBox(builder, half, radius);
    else
        AddRoundedBox(builder, half, radius, std::max(part.segments, 1));
}

void AddPrimitive(Mesh& mesh, const ModelPart& part, uint32_t slot, Facets facets) {
    MeshBuilder builder(mesh, part.position, Quaternion::Euler(part.rotation), part.color, slot);
    const size_t first = builder.IndexCount();
    const Vector3 half = part.size / 2;
    const std::string& shape = part.shape;
    bool round = true;
    if (shape == "box") {
        AddBox(builder, half);
        round = false;
    } else if (shape == "roundedBox") {
        // Its faces are flat already, and its bevels look best smooth.
        AddRoundedBoxAt(builder, part, half, facets);
        round = false;
    } else if (shape == "cylinder") {
        AddCylinder(builder, part, std::max(part.topScale, 0.f), facets);
    } else if (shape == "cone") {
        AddCylinder(builder, part, 0, facets);
    } else if (shape == "sphere") {
        AddSphere(builder, part, false, facets);
    } else if (shape == "hemisphere") {
        AddSphere(builder, part, true, facets);
    } else if (shape == "capsule") {
        AddCapsule(builder, part, facets);
    } else if (shape == "torus") {
        AddTorus(builder, part, facets);
    } else if (shape == "wedge") {
        AddWedge(builder, half);
        round = false;
    } else {
        throw JsonError("unknown shape \"" + shape + "\"");
    }
    if (round && !part.smooth)
        builder.Flatten(first);
}

} // namespace Vorlan
