/*
 * Turns particles, trails and blob shadows into world-space triangles on the CPU, so that one
 * camera's blended geometry takes at most two draw calls. Build empties both meshes, then appends
 * in blending order: blobs, emitters from far to near, then trails. Each helper adds to the end of
 * a mesh and offsets its indices by the vertex count it found there, so earlier geometry stays
 * intact. Draw reads what the last Build left and draws the lit mesh before the glowing one, so
 * the appended order holds within each mesh.
 */
#include "engine/render/TransparentBatch.h"

#include "engine/render/Camera.h"
#include "engine/render/EnabledList.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/TrailRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <map>

namespace Vorlan {

namespace {

/// The unit shape of one kind of particle, made once.
const Mesh& ParticleShape(const std::string& kind) {
    static std::map<std::string, std::unique_ptr<Mesh>, std::less<>> shapes;
    // A kind asked for the first time gets a null pointer here, which the next test reads as "not
    // built yet". Entries are never removed, so the returned reference stays good.
    std::unique_ptr<Mesh>& shape = shapes[kind];
    if (shape)
        return *shape;
    shape = std::make_unique<Mesh>();
    ModelPart part;
    // Sizes here are multiplied by the particle's own size later: confetti on a particle of size
    // 0.2 is scaled to 0.2 by 0.09 by 0.006. A kind that matches no branch keeps the defaults of
    // `ModelPart`.
    if (kind == "quad") {
        part.size = {1, 1, 0.04f};
    } else if (kind == "confetti") {
        part.size = {1, 0.45f, 0.03f};
    } else if (kind == "coin") {
        part.shape = "cylinder";
        part.size = {1, 0.18f, 1};
        // Segment counts are low because the whole shape is copied again for each particle on each
        // build.
        part.segments = 10;
    } else if (kind == "sphere") {
        part.shape = "sphere";
        part.segments = 8;
    } else if (kind == "puff") {
        part.shape = "sphere";
        part.segments = 6;
    } else if (kind == "star") {
        part.shape = "sphere";
        part.segments = 4;
    }

    Model::AddShape(*shape, part);
    // A round shape's poles close in triangles of no area; every particle would draw them.
    std::vector<uint32_t> kept;
    for (size_t i = 0; i + 2 < shape->indices.size(); i += 3) {
        const Vector3 a = shape->vertices[shape->indices[i]].position;
        const Vector3 b = shape->vertices[shape->indices[i + 1]].position;
        const Vector3 c = shape->vertices[shape->indices[i + 2]].position;
        // The cross product's length is twice the triangle's area. Only indices are dropped; the
        // vertices stay, so the kept indices need no renumbering.
        if (Cross(b - a, c - a).Length() > 1e-6f)
            kept.insert(kept.end(), shape->indices.begin() + ptrdiff_t(i),
                        shape->indices.begin() + ptrdiff_t(i + 3));
    }
    shape->indices = std::move(kept);
    shape->Changed();
    return *shape;
}

// Scales, turns and then moves each vertex. The scale is the same on all axes, so normals need
// only the rotation. `base` is taken before anything is added: after 100 earlier vertices, the
// shape's index 2 becomes 102.
void AppendPosed(Mesh& batch, const Mesh& shape, Vector3 position, Quaternion rotation, float size,
                 uint32_t color) {
    const uint32_t base = uint32_t(batch.vertices.size());
    for (const Vertex& vertex : shape.vertices)
        batch.vertices.push_back(
            {position + rotation * (vertex.position * size), rotation * vertex.normal, color, 0});
    for (uint32_t index : shape.indices)
        batch.indices.push_back(base + index);
}

// Needs an emitter with an effect, which Build makes sure of before it calls.
void AppendParticles(Mesh& batch, ParticleEmitter& emitter) {
    const Effect& effect = *emitter.effect;
    const Mesh& shape = ParticleShape(effect.particle);
    const SceneObject& object = emitter.Object();
    for (const Particle& particle : emitter.Particles()) {
        // Runs from 0 at birth to 1 at the end of the lifetime. With a `sizeEnd` of 0.5, a
        // particle of size 0.4 is down to 0.3 at half its life.
        const float life = Clamp01(particle.age / particle.lifetime);
        const float size = particle.size * Lerp(1.f, effect.sizeEnd, life);
        Color color = particle.color;
        // `fadeOut` is the last share of the life over which alpha falls: at 0.25, alpha is whole
        // until 0.75, and at 0.9 it is 0.1 / 0.25 = 0.4 of the particle's own. Zero means no fade
        // and must not reach the division.
        if (effect.fadeOut > 0)
            color.a *= Clamp01((1 - life) / effect.fadeOut);
        Vector3 position = particle.position;
        Quaternion rotation = particle.rotation;
        // These particles are kept relative to the emitter's object and so move with it. The batch
        // is in world space, so they are converted here.
        if (!effect.worldSpace) {
            position = object.TransformPoint(position);
            rotation = object.Rotation() * rotation;
        }
        AppendPosed(batch, shape, position, rotation, size, PackColor(color));
    }
}

// Lays two vertices per point, one on each side of the path, and joins neighbouring pairs with
// quads.
void AppendTrail(Mesh& batch, const TrailRenderer& trail, Vector3 eye) {
    // A copy, since the head is added below for drawing only and must not join the trail's stored
    // points.
    std::vector<TrailRenderer::Point> points(trail.Points().begin(), trail.Points().end());
    const Vector3 head = trail.Object().Position();
    // Joins the ribbon to where the object is now. A head that sits on the last point is left out,
    // as the two would give no direction to build a side from.
    if (points.empty() || Distance(points.back().position, head) > 1e-3f)
        points.push_back({head, 0});
    if (points.size() < 2)
        return;
    const uint32_t base = uint32_t(batch.vertices.size());
    for (size_t i = 0; i < points.size(); ++i) {
        // The direction at a point runs from its previous neighbour to its next, which smooths the
        // corners. The two ends have one neighbour and use themselves as the other.
        const Vector3 previous = points[i > 0 ? i - 1 : i].position;
        const Vector3 next = points[std::min(i + 1, points.size() - 1)].position;
        const Vector3 along = (next - previous).Normalized();
        const Vector3 facing = trail.alignment == TrailAlignment::Ground
                                   ? Vector3::Up
                                   : (eye - points[i].position).Normalized();
        // At right angles to both the path and the facing, so the ribbon's flat side turns to the
        // eye, or upwards for a ground trail.
        const Vector3 side = Cross(along, facing).Normalized();
        // The lower bound keeps a `time` of 0 from dividing by zero. With a time of 0.5 and a
        // width from 0.2 to 0, a point aged 0.25 is halfway and gets a half width of 0.05.
        const float age = Clamp01(points[i].age / std::max(trail.time, 1e-3f));
        const float halfWidth = Lerp(trail.width, trail.widthEnd, age) / 2;
        const uint32_t color = PackColor(Lerp(trail.color, trail.colorEnd, age));
        // Tracks sit a hair above the ground they are drawn on.
        const Vector3 lift =
            trail.alignment == TrailAlignment::Ground ? Vector3(0, 0.01f, 0) : Vector3();
        // The order of this pair matters: the indices below expect the plus side at even offsets
        // and the minus side at odd ones.
        batch.vertices.push_back({points[i].position + lift + side * halfWidth, facing, color, 0});
        batch.vertices.push_back({points[i].position + lift - side * halfWidth, facing, color, 0});
    }
    // One quad fewer than there are points. Three points give six vertices, and the second quad is
    // the triangles 2, 3, 5 and 2, 5, 4, counted from `base`.
    for (uint32_t i = 0; i + 1 < uint32_t(points.size()); ++i) {
        const uint32_t a = base + i * 2;
        batch.indices.insert(batch.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
}

/// A soft dark disc: darkest in the middle, fading to nothing at the rim.
void AppendBlob(Mesh& batch, Vector3 centre, float radius) {
    constexpr int Segments = 16;
    const uint32_t middle = PackColor({0.2f, 0.12f, 0.08f, 0.3f});
    // The same colour as the middle with no alpha, so that only the darkness changes across the
    // disc and not the hue.
    const uint32_t rim = PackColor({0.2f, 0.12f, 0.08f, 0});
    const uint32_t base = uint32_t(batch.vertices.size());
    batch.vertices.push_back({centre, Vector3::Up, middle, 0});
    for (int i = 0; i < Segments; ++i) {
        const float angle = 2 * Pi * float(i) / Segments;
        batch.vertices.push_back(
            {centre + Vector3(std::cos(angle), 0, std::sin(angle)) * radius, Vector3::Up, rim, 0});
    }
    // A fan around the middle vertex. The remainder closes the circle: the last triangle joins rim
    // vertex 15 back to rim vertex 0.
    for (uint32_t i = 0; i < Segments; ++i)
        batch.indices.insert(batch.indices.end(),
                             {base, base + 1 + i, base + 1 + (i + 1) % Segments});
}

/// A blob under each thing that moves and casts a shadow, for levels that draw no real shadows.
void AppendBlobShadows(Mesh& batch, const Camera& camera) {
    for (const MeshRenderer* renderer : EnabledList<MeshRenderer>()) {
        const SceneObject& object = renderer->Object();
        if (!renderer->model || renderer->isStatic || !renderer->castShadows ||
            !object.IsActive() || !camera.cullingMask.Contains(object.GetLayer()))
            continue;
        const Bounds bounds = renderer->WorldBounds();
        const Vector3 size = bounds.Size();
        if (size.y > 4 || std::max(size.x, size.z) > 4)
            continue; // Big moving things, such as trucks, would only get a dark stain.
        // The bottom of the bounds stands in for the ground, so a blob rises with a thing that
        // jumps. The 0.05 keeps it from flickering against a floor at that height, and 0.6 of the
        // longer side lets it show a little past the edges.
        AppendBlob(batch, {bounds.Center().x, bounds.min.y + 0.05f, bounds.Center().z},
                   std::max(size.x, size.z) * 0.6f);
    }
}

} // namespace

void TransparentBatch::Build(const Camera& camera, Vector3 eye, bool blobShadows) {
    for (Mesh* mesh : {&_lit, &_glowing}) {
        mesh->vertices.clear();
        mesh->indices.clear();
    }
    // On the ground first, under everything else that blends.
    if (blobShadows)
        AppendBlobShadows(_glowing, camera);
    // Farthest emitters first, so that blending comes out right between them.
    std::vector<std::pair<float, ParticleEmitter*>> emitters;
    // Emitters without an effect or without particles are left out here, so the code below may use
    // the effect freely.
    for (ParticleEmitter* emitter : EnabledList<ParticleEmitter>()) {
        const SceneObject& object = emitter->Object();
        if (emitter->effect && !emitter->Particles().empty() &&
            camera.cullingMask.Contains(object.GetLayer()))
            emitters.emplace_back(Distance(eye, object.Position()), emitter);
    }
    // Sorts by the distance to each emitter's object. Particles within one emitter keep their
    // stored order.
    std::sort(emitters.begin(), emitters.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [distance, emitter] : emitters)
        AppendParticles(emitter->effect->glow ? _glowing : _lit, *emitter);
    for (const TrailRenderer* trail : EnabledList<TrailRenderer>())
        if (camera.cullingMask.Contains(trail->Object().GetLayer()))
            AppendTrail(trail->alignment == TrailAlignment::Ground ? _lit : _glowing, *trail, eye);
    _lit.Changed();
    _glowing.Changed();
}

void TransparentBatch::Draw(const std::function<void(bool unlit)>& prepare, RenderStats& stats) {
    for (Mesh* mesh : {&_lit, &_glowing}) {
        if (mesh->indices.empty())
            continue;
        // Comes before the bind and only for a mesh that has something to draw, so an empty mesh
        // costs no shader setup.
        prepare(mesh == &_glowing);
        GpuMesh& gpu = mesh->Gpu();
        gpu.Bind(*mesh);
        // The null pointer means offset 0 in the bound index buffer. The type must match the
        // mesh's `uint32_t` indices.
        glDrawElements(GL_TRIANGLES, gpu.IndexCount(), GL_UNSIGNED_INT, nullptr);
        ++stats.drawCalls;
        stats.triangles += gpu.IndexCount() / 3;
    }
}

} // namespace Vorlan
