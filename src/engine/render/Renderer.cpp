/*
 * Draws a frame with OpenGL. Draw gathers the visible meshes into one list, renders the sun's
 * shadow maps from it, then runs each enabled camera over the same list: clear, cull, solid
 * meshes, sky, see-through meshes and the transparent batch. Screen cameras share one target,
 * which is resolved into the screen at the end if it is multisampled. Lit draws go through UseLit,
 * which picks a shader build by its features and gives it the camera's uniforms once per pass. The
 * list has to be collected before shadows are prepared, and both before a camera draws.
 */
#include "engine/render/Renderer.h"

#include "engine/platform/Display.h"
#include "engine/render/CameraMatrices.h"
#include "engine/render/EnabledList.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PixelsAcross.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTargets.h"
#include "engine/render/Shaders.h"
#include "engine/render/TransparentBatch.h"
#include "engine/scene/Time.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <unordered_map>

namespace Vorlan {

// Low leaves shadows out altogether, which halves the triangles of a frame on a phone without a
// strong GPU; the levels above buy sharper, softer shadows, smoother edges and farther views.
const std::array<QualitySettings, Renderer::LevelCount> Renderer::Levels{{
    {"Low", false, 512, 0, 1, 0.6f, 0.5f},
    {"Medium", true, 1024, 4, 1, 0.8f, 0.75f},
    {"High", true, 2048, 9, 2, 1, 1},
    {"Ultra", true, 4096, 9, 4, 1, 1},
}};

namespace {} // namespace

/// One mesh to draw, posed in the world.
struct Renderer::DrawItem {
    const Mesh* mesh;
    glm::mat4 model;
    Bounds bounds;
    const MeshRenderer* renderer;
    uint32_t layerBit;
    float distance = 0; ///< From the camera being drawn, for sorting.
    /// The whole model's reach, in metres and then in pixels of the camera being drawn: all the
    /// meshes of a model take one level of detail, so that an arm does not go coarse alone.
    float across = 0;
    float pixels = 0;
};

namespace {

// Tests a box against planes that face inwards. `reach` is how far the box extends along a plane's
// normal, so the box is rejected when even its nearest corner lies behind. For the plane x + 5 >=
// 0, a box centred at x = -7 gives -2: with a half width of 1 it is outside, with 3 it is kept.
// The planes need not be normalized, as both sides scale alike. A box near a frustum corner may
// pass although it is outside, which costs a draw but loses nothing.
bool Overlaps(const Bounds& bounds, const std::array<glm::vec4, 6>& planes) {
    const glm::vec3 centre = ToGlm(bounds.Center()), half = ToGlm(bounds.Size() / 2);
    for (const glm::vec4& plane : planes) {
        const float reach = glm::dot(glm::abs(glm::vec3(plane)), half);
        if (glm::dot(glm::vec3(plane), centre) + plane.w < -reach)
            return false;
    }
    return true;
}

/// The six planes of a view's frustum, facing in, from its matrix.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& m) {
    // GLM stores columns, so transposing makes t[i] the matrix's row i. A point is inside when -w
    // <= x, y, z <= w in clip space, and each of the six inequalities is row 3 plus or minus
    // another row.
    const glm::mat4 t = glm::transpose(m);
    return {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
}

glm::vec3 Linear(Color c, float scale = 1) {
    return glm::vec3(c.r * c.r, c.g * c.g, c.b * c.b) * scale;
}
glm::vec3 Rgb(Color c) { return {c.r, c.g, c.b}; }

} // namespace

// Everything that needs a live GL context. RequireGpu makes it once graphics exist, and the
// context must still be current when it is destroyed, since the destructor deletes GL objects.
struct Renderer::Gpu {
    std::unordered_map<uint32_t, std::unique_ptr<GlProgram>> litBuilds;
    GlProgram depthOnly{Shaders::shadowVertex, Shaders::shadowFragment};
    GlProgram sky{Shaders::skyVertex, Shaders::skyFragment};
    ShadowMap staticShadow, shadow;
    bool shadowReady = false;
    bool shadowFromStatic = false; ///< No moving casters: sample the static map itself.
    glm::mat4 shadowMatrix{1};
    // World length covered by one shadow texel: a reach of 50 over 2048 texels gives about 0.024.
    // It drives both the casters' level of detail and the normal offset in the lit shader.
    float shadowTexelWorld = 0;
    size_t staticKey = 0;
    // Has no attributes. A core profile refuses to draw without a vertex array bound, even when
    // the shader makes its own vertices, as for the sky.
    GLuint emptyArray = 0;
    MultisampleTarget multisample;
    TransparentBatch transparent;
    std::vector<DrawItem> items;
    /// Rasterizes on the CPU, in threads of its own, from what it is handed at each flush.
    bool rasterizesOnCpu = false;

    Gpu() {
        glGenVertexArrays(1, &emptyArray);
        // Counting starts at 1, so that 0 can mean that no context is live. GL names kept with an
        // older number are then known to be stale.
        GpuMesh::liveGeneration = ++generations;
        const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        // glGetString returns null on failure, which a string_view must not be built from.
        const std::string_view renderer = name ? name : "";
        rasterizesOnCpu = renderer.find("llvmpipe") != renderer.npos ||
                          renderer.find("softpipe") != renderer.npos;
    }
    ~Gpu() {
        // Cleared first, so that a render texture that outlives this object does not delete names
        // in a context that is going away. The shadow maps have no destructor and need Free; the
        // multisample target frees itself.
        GpuMesh::liveGeneration = 0;
        staticShadow.Free();
        shadow.Free();
        glDeleteVertexArrays(1, &emptyArray);
    }

    static inline uint32_t generations = 0;

    /// The build of the lit shader with these features, compiled the first time it is asked for.
    GlProgram& Lit(const Shaders::LitFeatures& features) {
        // The map holds pointers so that a program keeps its address when the map grows; LitPass
        // remembers builds by address.
        std::unique_ptr<GlProgram>& build = litBuilds[features.Key()];
        if (!build)
            build = std::make_unique<GlProgram>(Shaders::LitVertex(features).c_str(),
                                                Shaders::LitFragment(features).c_str());
        return *build;
    }
};

/// The camera being drawn, for the builds of the lit shader that its draws use: each build gets
/// the camera's uniforms the first time it is used for it.
struct Renderer::LitPass {
    const Camera& camera;
    const CameraMatrices& matrices;
    const RenderSettings& air;
    Shaders::LitFeatures features; ///< Those of the whole view: its shadows and fog.
    // Builds that already have this camera's uniforms. A uniform's value stays with its program,
    // so once per pass is enough.
    std::vector<const GlProgram*> prepared;
    // The build in use. It must be null after another program was bound, or UseLit would skip
    // binding and the uniforms would go to the wrong program.
    GlProgram* current = nullptr;
};

// Defined here, like the destructor, because Gpu is a complete type only in this file.
Renderer::Renderer() = default;

Renderer::~Renderer() = default;

void Renderer::Update() {
    for (MeshRenderer* renderer : EnabledList<MeshRenderer>())
        renderer->Tick(Time::Delta);
    // Walks a copy, so that a Tick may add or remove entries without breaking the loop. One added
    // meanwhile first ticks on the next Update.
    for (Ticked* ticked : std::vector(_ticked))
        ticked->Tick(Time::Delta);
}

void Renderer::SetQuality(int level) {
    const int clamped = std::clamp(level, 0, LevelCount - 1);
    // Setting the same level again keeps the cached static shadow.
    if (clamped != _quality)
        _staticShadowsStale = true;
    _quality = clamped;
}

/// Every visible mesh of every enabled renderer, posed as it stands now.
void Renderer::CollectItems(std::vector<DrawItem>& items) {
    items.clear();
    for (const MeshRenderer* renderer : EnabledList<MeshRenderer>()) {
        const Model* model = renderer->model.Get();
        const SceneObject& object = renderer->Object();
        if (!model || !object.IsActive())
            continue;
        // The layer as a bit, to be tested against a camera's culling mask: index 3 gives 8.
        const uint32_t layerBit = 1u << object.GetLayer().index;
        const Vector3 scale = object.Scale();
        // The model's diagonal times its largest scale, signs ignored as a mirrored axis is no
        // smaller: a diagonal of 2 at scale (1, -3, 1) gives 6.
        const float across = model->GetBounds().Size().Length() *
                             std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
        const auto add = [&](const Mesh& mesh, const SceneObject& at) {
            const glm::mat4 matrix = PoseMatrix(at.Position(), at.Rotation(), at.Scale());
            items.push_back({&mesh, matrix, TransformBounds(mesh.GetBounds(), matrix), renderer,
                             layerBit, 0, across});
        };
        if (model->RootMesh())
            add(*model->RootMesh(), object);
        // The renderer's nodes run parallel to the model's, matched by index. The lists may differ
        // in length and entries may be null, so the loop stops at the shorter and skips the gaps.
        const std::vector<Model::Node>& nodes = model->Nodes();
        for (size_t i = 0; i < nodes.size() && i < renderer->_nodes.size(); ++i)
            if (nodes[i].mesh && renderer->_nodes[i] && renderer->_nodes[i]->IsActive())
                add(*nodes[i].mesh, *renderer->_nodes[i]);
    }
}

// Fits an orthographic view of the sun round the focus point, redraws the static casters if
// something they depend on changed, and adds the moving ones to a copy. It reads gpu.items, so
// CollectItems comes first. On an early return shadowReady stays false, and ViewFeatures then asks
// for no shadow taps.
void Renderer::PrepareShadows() {
    Gpu& gpu = *_gpu;
    gpu.shadowReady = false;
    const QualitySettings& quality = Settings();
    const Light* sun = Light::Sun();
    if (!quality.shadows) {
        // A level without shadows gives their memory back: at Ultra that is 128 MB.
        gpu.staticShadow.Free();
        gpu.shadow.Free();
        // The maps are gone, so the key could still match while there is nothing behind it. This
        // forces a redraw when shadows come back.
        _staticShadowsStale = true;
        return;
    }
    if (!sun || !sun->shadows)
        return;
    // The shadow covers a square round the point that the main camera looks at, snapped to a
    // coarse grid so that the cached shadow of static objects holds while the camera drifts.
    const Camera* focusCamera = Camera::Main();
    // Without a main camera, the last enabled one that draws to the screen is used.
    if (!focusCamera)
        for (Camera* camera : Camera::AllEnabled())
            if (!camera->targetTexture)
                focusCamera = camera;
    if (!focusCamera)
        return;
    const float reach = std::max(sun->shadowDistance, 1.f);
    const SceneObject& eye = focusCamera->Object();
    const Vector3 forward = eye.Forward();
    float along = reach * 0.5f;
    // A camera that looks down focuses where its view meets the ground at y = 0. From a height of
    // 10 with forward.y = -0.5 that is 20 along the view, capped at 0.6 of the reach. The
    // threshold keeps a nearly level view from dividing by almost nothing.
    if (forward.y < -0.05f)
        along = std::min(-eye.Position().y / forward.y, reach * 0.6f);
    Vector3 focus = eye.Position() + forward * along;
    // With a reach of 40 the grid step is 5, so x = 12 snaps to 10. Snapping shifts the square by
    // at most half a step on an axis, a sixteenth of the reach.
    const float step = reach / 8;
    focus = {std::round(focus.x / step) * step, 0, std::round(focus.z / step) * step};

    const Vector3 direction = sun->Object().Forward().Normalized();
    // The up vector must not be parallel to the view direction, or lookAt has no sideways axis to
    // build; a sun straight overhead therefore takes Forward.
    const Vector3 up = std::abs(direction.y) > 0.99f ? Vector3::Forward : Vector3::Up;
    const float depthReach = 80;
    // The eye stands 80 back from the focus and the far plane lies at 160, so casters up to about
    // 80 on either side of the focus along the light are caught.
    const glm::mat4 view =
        glm::lookAtLH(ToGlm(focus - direction * depthReach), ToGlm(focus), ToGlm(up));
    const float half = reach / 2;
    const glm::mat4 projection = glm::orthoLH_NO(-half, half, -half, half, 0.1f, depthReach * 2);
    const glm::mat4 lightViewProjection = projection * view;
    const glm::mat4 bias =
        glm::translate(glm::mat4(1), glm::vec3(0.5f)) * glm::scale(glm::mat4(1), glm::vec3(0.5f));
    // Clip space runs from -1 to 1, while texture coordinates and stored depth run from 0 to 1.
    // The bias halves and shifts, so -1 becomes 0 and 1 stays 1.
    gpu.shadowMatrix = bias * lightViewProjection;
    gpu.shadowTexelWorld = reach / float(quality.shadowMapSize);
    const std::array<glm::vec4, 6> planes = FrustumPlanes(lightViewProjection);

    // What the static shadow depends on; it is drawn again only when this changes.
    size_t key = std::hash<float>()(focus.x) ^ std::hash<float>()(focus.z) * 31 ^
                 std::hash<float>()(direction.x + direction.y * 7 + direction.z * 13) * 131 ^
                 size_t(quality.shadowMapSize) * 7919;
    bool anyMoving = false;
    for (const DrawItem& item : gpu.items) {
        if (!item.renderer->castShadows)
            continue;
        if (!item.renderer->isStatic) {
            // A mover outside the shadow's square does not count, so that it does not cost a
            // second map.
            anyMoving = anyMoving || Overlaps(item.bounds, planes);
            continue;
        }
        // Mixes in each static caster's mesh, position and part of its rotation and scale. The
        // multiplication makes the order of the list matter too.
        key = key * 1000003 ^ std::hash<const void*>()(item.mesh) ^
              std::hash<float>()(item.model[3][0] + item.model[3][1] * 3 + item.model[3][2] * 5 +
                                 item.model[0][0] * 7 + item.model[0][2] * 11);
    }

    // Make keeps a map that already has this size. A change of size loses the contents, but the
    // size is part of the key, so the static map is drawn again.
    gpu.staticShadow.Make(quality.shadowMapSize);
    gpu.shadow.Make(quality.shadowMapSize);
    GlProgram& program = gpu.depthOnly;
    program.Use();
    glUniformMatrix4fv(program["uViewProjection"], 1, GL_FALSE,
                       glm::value_ptr(lightViewProjection));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    // Both sides of a surface cast, so that open or thin meshes leave no holes in their shadow.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Pushes stored depth away from the light, more on slopes, so that a lit surface does not
    // shadow itself through rounding.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3);
    glViewport(0, 0, quality.shadowMapSize, quality.shadowMapSize);
    const auto drawCasters = [&](bool wantStatic) {
        for (const DrawItem& item : gpu.items) {
            if (!item.renderer->castShadows || item.renderer->isStatic != wantStatic ||
                !Overlaps(item.bounds, planes))
                continue;
            glUniformMatrix4fv(program["uModel"], 1, GL_FALSE, glm::value_ptr(item.model));
            // In the shadow map's texels, as on screen.
            const Mesh& shown = item.mesh->AtSize(item.across / gpu.shadowTexelWorld);
            GpuMesh& mesh = shown.Gpu();
            mesh.Bind(shown);
            glDrawElements(GL_TRIANGLES, mesh.IndexCount(), GL_UNSIGNED_INT, nullptr);
            _stats.shadowTriangles += mesh.IndexCount() / 3;
        }
    };
    // In a still scene this is skipped, and the static casters cost no triangles.
    if (_staticShadowsStale || key != gpu.staticKey) {
        glBindFramebuffer(GL_FRAMEBUFFER, gpu.staticShadow.framebuffer);
        glClear(GL_DEPTH_BUFFER_BIT);
        drawCasters(true);
        gpu.staticKey = key;
        _staticShadowsStale = false;
    }
    gpu.shadowFromStatic = !anyMoving;
    if (anyMoving) {
        // Start from the cached static shadow and add what moves.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, gpu.staticShadow.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, gpu.shadow.framebuffer);
        const GLint size = quality.shadowMapSize;
        // Depth can be copied only with GL_NEAREST and between equal formats; both maps come from
        // the same Make.
        glBlitFramebuffer(0, 0, size, size, 0, 0, size, size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, gpu.shadow.framebuffer);
        drawCasters(false);
    }
    // Offset and colour mask go back to normal here. With the mask left off, later clears and
    // draws would write no colour.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gpu.shadowReady = true;
}

// Makes the GL side on first use and does nothing after that. Graphics must be up first, because
// Gpu's constructor calls GL.
void Renderer::RequireGpu() {
    if (_gpu)
        return;
    Display::Get().RequireGraphics();
    _gpu = std::make_unique<Gpu>();
}

// Draws a whole frame and leaves plain state for the UI. The statistics restart here and not in
// Render, so a Render called from a camera's hook counts towards the frame.
void Renderer::Draw(const std::function<void()>& overScene) {
    _stats = {};
    RequireGpu();
    Gpu& gpu = *_gpu;
    CollectItems(gpu.items);
    PrepareShadows();

    const Vector2 screen = Display::Size();
    // At least one pixel, even when the display reports a size of zero.
    const int width = std::max(1, int(screen.x)), height = std::max(1, int(screen.y));
    const GLuint screenTarget = gpu.multisample.Framebuffer(Settings().msaa, width, height);
    bool screenDrawn = false;
    for (Camera* camera : Camera::AllEnabled()) {
        // The first screen camera clears the whole target; later ones draw over its picture within
        // their own viewports.
        if (!camera->targetTexture && !screenDrawn) {
            // The screen starts black, so that a camera with a small viewport has clean edges.
            glBindFramebuffer(GL_FRAMEBUFFER, screenTarget);
            // glClear obeys the scissor box, and the depth mask set below, so both are put right
            // before it.
            glDisable(GL_SCISSOR_TEST);
            glViewport(0, 0, width, height);
            glClearColor(0, 0, 0, 1);
            glDepthMask(GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            screenDrawn = true;
        }
        DrawCamera(*camera, camera->targetTexture ? 0 : screenTarget);
    }
    // Runs before the resolve, so what it draws is smoothed along with the scene. It is skipped
    // when no camera drew to the screen.
    if (screenDrawn && overScene) {
        // Bound again because the last camera may have drawn into a texture.
        glBindFramebuffer(GL_FRAMEBUFFER, screenTarget);
        glViewport(0, 0, width, height);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_CULL_FACE);
        glBindVertexArray(0);
        overScene();
    }
    // No camera drew to the screen, so it is cleared directly, or the previous contents could
    // show.
    if (!screenDrawn) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0, 1);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    } else if (screenTarget) {
        // Resolves the samples. A multisampled source has to be copied at equal size, hence the
        // same rectangle twice.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, screenTarget);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    // The UI draws next, into the screen, with state of its own choosing.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    glUseProgram(0);
}

// Draws one camera outside the usual order, into its texture or straight to the screen. Shadows
// that are already prepared are reused, else they are made from the fresh list. Framebuffer 0 is
// bound afterwards.
void Renderer::Render(Camera& camera) {
    RequireGpu();
    // This may run from a camera's hook in the middle of a frame: keep that frame's list.
    std::vector<DrawItem> outer = std::move(_gpu->items);
    CollectItems(_gpu->items);
    if (!_gpu->shadowReady)
        PrepareShadows();
    DrawCamera(camera, 0);
    // Moving a vector keeps its elements where they are, so pointers into the outer list stay
    // valid.
    _gpu->items = std::move(outer);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Draws the collected items for one camera. `screenTarget` is ignored when the camera has a
// texture of its own. Expects gpu.items to be filled and shadows to be decided.
void Renderer::DrawCamera(Camera& camera, uint32_t screenTarget) {
    Gpu& gpu = *_gpu;
    // Raised before the target is bound and the matrices are taken: a hook that calls Render
    // leaves framebuffer 0 bound, and what it changes on the camera still counts for this draw.
    camera.OnPreRender.Raise();
    ++_stats.cameras;
    if (camera.targetTexture)
        camera.targetTexture->Bind();
    else
        glBindFramebuffer(GL_FRAMEBUFFER, screenTarget);
    const CameraMatrices matrices(camera);
    const Rect& pixels = matrices.pixels;
    const GLint x = GLint(pixels.min.x), y = GLint(pixels.min.y);
    const GLsizei w = std::max(1, int(pixels.Width())), h = std::max(1, int(pixels.Height()));
    glViewport(x, y, w, h);
    // The viewport does not limit glClear; the scissor does, so a camera with a small viewport
    // clears just its own part.
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);

    const RenderSettings* settings = RenderSettings::Active();
    static const RenderSettings defaults;
    const RenderSettings& air = settings ? *settings : defaults;
    switch (camera.clearFlags) {
    case CameraClear::Sky:
        glClearColor(air.skyHorizon.r, air.skyHorizon.g, air.skyHorizon.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        break;
    case CameraClear::SolidColor: {
        const Color c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        break;
    }
    // Keeps the colours already there, so this camera draws on top of earlier ones.
    case CameraClear::DepthOnly: glClear(GL_DEPTH_BUFFER_BIT); break;
    case CameraClear::Nothing: break;
    }

    // What this camera sees, nearest first, so that hidden pixels are rejected before shading.
    const std::array<glm::vec4, 6> planes = FrustumPlanes(matrices.viewProjection);
    // The quality level shortens the view on screen only: a far plane of 500 at a drawDistance of
    // 0.6 reaches 300. Views into textures keep their full range.
    const float reach = camera.farClipPlane * (camera.targetTexture ? 1 : Settings().drawDistance);
    std::vector<DrawItem*> opaque, faded;
    for (DrawItem& item : gpu.items) {
        if (!(item.layerBit & camera.cullingMask.bits))
            continue;
        const Vector3 centre = item.bounds.Center();
        // Half the diagonal, a sphere round the box. At a reach of 300, a mesh centred at 310 with
        // radius 15 begins at 295 and is kept.
        const float radius = item.bounds.Size().Length() / 2;
        item.distance = Distance(centre, matrices.position);
        if (item.distance - radius > reach || !Overlaps(item.bounds, planes)) {
            ++_stats.culled;
            continue;
        }
        // Both distance and pixels are overwritten for each camera, as the list is shared between
        // them.
        item.pixels =
            PixelsAcross(matrices.projection, matrices.pixels.Height(), item.across, item.distance);
        (item.renderer->DrawnColor().a < 0.999f ? faded : opaque).push_back(&item);
    }
    std::sort(opaque.begin(), opaque.end(),
              [](const DrawItem* a, const DrawItem* b) { return a->distance < b->distance; });
    // Blending depends on order, so the farthest goes first and nearer ones tint what lies behind
    // them.
    std::sort(faded.begin(), faded.end(),
              [](const DrawItem* a, const DrawItem* b) { return a->distance > b->distance; });

    LitPass pass{camera, matrices, air, ViewFeatures(camera, air)};
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Clockwise triangles face the viewer, the reverse of GL's default.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    // A rasterizer on the CPU starts on the pixels only when it is handed what was drawn. Handed
    // a share at a time, its threads fill what is near while this thread still shades and bins
    // what is far, and the last share while the rest of the frame is drawn. A GPU that draws by
    // tiles would store and reload every tile at each hand-over, so it gets the frame whole.
    constexpr int handOverTriangles = 8000;
    // Starts from the running total, since the count goes on across the cameras of a frame.
    int handedOver = _stats.triangles;
    for (const DrawItem* item : opaque) {
        DrawItemNow(pass, *item);
        if (gpu.rasterizesOnCpu && _stats.triangles - handedOver >= handOverTriangles) {
            glFlush();
            handedOver = _stats.triangles;
        }
    }
    if (gpu.rasterizesOnCpu && _stats.triangles > handedOver)
        glFlush();

    if (camera.clearFlags == CameraClear::Sky) {
        GlProgram& sky = gpu.sky;
        sky.Use();
        const glm::mat4 inverse = glm::inverse(matrices.viewProjection);
        glUniformMatrix4fv(sky["uInverseViewProjection"], 1, GL_FALSE, glm::value_ptr(inverse));
        glUniform3fv(sky["uSkyTop"], 1, glm::value_ptr(Rgb(air.skyTop)));
        glUniform3fv(sky["uSkyHorizon"], 1, glm::value_ptr(Rgb(air.skyHorizon)));
        glUniform3fv(sky["uSkyBottom"], 1, glm::value_ptr(Rgb(air.skyBottom)));
        // The sky must not write depth, or it could hide see-through things drawn after it.
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glBindVertexArray(gpu.emptyArray);
        // Three vertices with no attributes; the shader places them itself.
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++_stats.drawCalls;
        // The sky's program is in use now, so the next lit draw has to bind its own again.
        pass.current = nullptr;
    }

    // See-through things last, farthest first, over what is solid.
    glEnable(GL_BLEND);
    // Alpha is accumulated as coverage: half over half gives 0.5 + 0.5 * 0.5 = 0.75. Blending it
    // like colour would give 0.5 and leave a texture with too little alpha.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The depth test stays on, so solid things still hide see-through ones, but see-through ones
    // do not cut each other out.
    glDepthMask(GL_FALSE);
    glEnable(GL_CULL_FACE);
    for (const DrawItem* item : faded)
        DrawItemNow(pass, *item);
    // The batch is drawn from both sides.
    glDisable(GL_CULL_FACE);
    gpu.transparent.Build(camera, matrices.position, !gpu.shadowReady && Light::Sun());
    gpu.transparent.Draw(
        [&](bool unlit) {
            // The batch has no item of its own, so it gets an identity transform, a white tint and
            // no slot colours, in builds without shadow taps.
            Shaders::LitFeatures features = pass.features;
            features.shadowTaps = 0;
            features.unlit = unlit;
            GlProgram& lit = UseLit(pass, features);
            const glm::mat4 identity(1);
            const glm::mat3 normals(1);
            glUniformMatrix4fv(lit["uModel"], 1, GL_FALSE, glm::value_ptr(identity));
            glUniformMatrix3fv(lit["uNormalMatrix"], 1, GL_FALSE, glm::value_ptr(normals));
            glUniform4f(lit["uTint"], 1, 1, 1, 1);
            std::array<glm::vec4, 8> slots;
            slots.fill(glm::vec4(0, 0, 0, -1));
            glUniform4fv(lit["uSlots"], 8, glm::value_ptr(slots[0]));
        },
        _stats);
    // The next camera's depth clear obeys this mask.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    camera.OnPostRender.Raise();
}

// Chooses the parts of the lit shader that a whole view needs; DrawItemNow then adjusts a copy per
// mesh. The features form the key of a build, so each new combination compiles another program.
Shaders::LitFeatures Renderer::ViewFeatures(const Camera& camera, const RenderSettings& air) const {
    Shaders::LitFeatures features;
    const Gpu& gpu = *_gpu;
    // Views into textures, icons among them, take one sharp tap.
    if (gpu.shadowReady)
        features.shadowTaps = camera.targetTexture ? 1 : std::max(1, Settings().shadowTaps);
    if (air.fog) {
        using Fog = Shaders::LitFeatures::Fog;
        const bool gradient =
            _colors.contains("_GradientFogColorHigh") && _colors.contains("_GradientFogColorLow");
        // The keyword wins over a gradient, and a gradient needs both of its colours set;
        // otherwise the fog has one flat colour.
        features.fog = IsKeywordSet("CUBE_FOG") ? Fog::Sky : gradient ? Fog::Gradient : Fog::Flat;
        features.heightFog = GlobalFloat("_VerticalFogDistance", 0) > 0;
    }
    return features;
}

// Returns the build for these features, bound and ready for the mesh's own uniforms. Binding comes
// first, because glUniform writes to the program in use.
GlProgram& Renderer::UseLit(LitPass& pass, const Shaders::LitFeatures& features) {
    GlProgram& lit = _gpu->Lit(features);
    if (pass.current != &lit) {
        lit.Use();
        pass.current = &lit;
    }
    if (std::find(pass.prepared.begin(), pass.prepared.end(), &lit) == pass.prepared.end()) {
        SetLitUniforms(lit, pass.matrices, pass.air);
        pass.prepared.push_back(&lit);
    }
    return lit;
}

// Sets what is the same for all draws of a camera. `lit` must be the program in use.
void Renderer::SetLitUniforms(GlProgram& lit, const CameraMatrices& matrices,
                              const RenderSettings& air) {
    Gpu& gpu = *_gpu;
    glUniformMatrix4fv(lit["uViewProjection"], 1, GL_FALSE,
                       glm::value_ptr(matrices.viewProjection));
    glUniform3fv(lit["uCamera"], 1, glm::value_ptr(ToGlm(matrices.position)));
    const Light* sun = Light::Sun();
    if (sun) {
        // Negated, since Forward is the way the light travels and the shader wants the way back to
        // the sun.
        glUniform3fv(lit["uToSun"], 1, glm::value_ptr(ToGlm(-sun->Object().Forward())));
        glUniform3fv(lit["uSunColor"], 1, glm::value_ptr(Linear(sun->color, sun->intensity)));
        glUniform1f(lit["uShadowStrength"], Clamp01(sun->shadowStrength));
    } else {
        // Without a sun the light is black, and the direction is still a unit vector.
        glUniform3f(lit["uToSun"], 0, 1, 0);
        glUniform3f(lit["uSunColor"], 0, 0, 0);
        glUniform1f(lit["uShadowStrength"], 0);
    }
    // In flat mode both ends take the sky's colour, so the ambient light is the same from above
    // and below.
    const Color ground = air.ambientMode == AmbientMode::Flat ? air.ambientSky : air.ambientGround;
    glUniform3fv(lit["uAmbientSky"], 1,
                 glm::value_ptr(Linear(air.ambientSky, air.ambientIntensity)));
    glUniform3fv(lit["uAmbientGround"], 1, glm::value_ptr(Linear(ground, air.ambientIntensity)));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D,
                  gpu.shadowFromStatic ? gpu.staticShadow.texture : gpu.shadow.texture);
    glUniform1i(lit["uShadowMap"], 0);
    // The size is 0 until a shadow map was made, hence the guard. Both maps share one size, so
    // this also holds when the static map is sampled.
    glUniform1f(lit["uShadowTexel"], gpu.shadow.size ? 1.f / float(gpu.shadow.size) : 0.f);
    glUniformMatrix4fv(lit["uShadowMatrix"], 1, GL_FALSE, glm::value_ptr(gpu.shadowMatrix));
    // One and a half texels in world units, so the offset shrinks as the map gets sharper.
    glUniform1f(lit["uShadowNormalOffset"], gpu.shadowTexelWorld * 1.5f);

    glUniform2f(lit["uFog"], air.fogStart, air.fogEnd);
    glUniform3fv(lit["uFogColor"], 1, glm::value_ptr(Rgb(air.fogColor)));
    // The fallback distance of 0 agrees with ViewFeatures, which turns height fog on above 0.
    glUniform4f(lit["uHeightFog"], GlobalFloat("_VerticalFogStart", -10),
                GlobalFloat("_VerticalFogDistance", 0), GlobalFloat("_GradientFogCenter", 0.5f), 0);
    glUniform3fv(lit["uFogHigh"], 1,
                 glm::value_ptr(Rgb(GlobalColor("_GradientFogColorHigh", air.fogColor))));
    glUniform3fv(lit["uFogLow"], 1,
                 glm::value_ptr(Rgb(GlobalColor("_GradientFogColorLow", air.fogColor))));
    glUniform3fv(lit["uSkyTop"], 1, glm::value_ptr(Rgb(air.skyTop)));
    glUniform3fv(lit["uSkyHorizon"], 1, glm::value_ptr(Rgb(air.skyHorizon)));
    glUniform3fv(lit["uSkyBottom"], 1, glm::value_ptr(Rgb(air.skyBottom)));
    glUniform2f(lit["uScreenHeight"], matrices.pixels.min.y,
                std::max(matrices.pixels.Height(), 1.f));
}

// Draws one mesh with its renderer's tint, stripes and slot colours. Expects the pass to have set
// blending and depth state.
void Renderer::DrawItemNow(LitPass& pass, const DrawItem& item) {
    const MeshRenderer& renderer = *item.renderer;
    Shaders::LitFeatures features = pass.features;
    if (!renderer.receiveShadows)
        features.shadowTaps = 0;
    features.stripes = renderer.stripes;
    GlProgram& lit = UseLit(pass, features);
    glUniformMatrix4fv(lit["uModel"], 1, GL_FALSE, glm::value_ptr(item.model));
    // The inverse transpose keeps normals at right angles to the surface under uneven scale:
    // stretched by 2 along x, a normal's x is halved.
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix3fv(lit["uNormalMatrix"], 1, GL_FALSE, glm::value_ptr(normals));
    const Color tint = renderer.DrawnColor();
    glUniform4f(lit["uTint"], tint.r, tint.g, tint.b, tint.a);
    if (renderer.stripes)
        glUniform1f(lit["uStripes"], renderer._stripePhase);
    // A negative alpha keeps the colour that the model gave its slot.
    std::array<glm::vec4, 8> slots;
    slots.fill(glm::vec4(0, 0, 0, -1));
    const std::vector<std::string>& names = renderer.model->SlotNames();
    // Name i fills slot i + 1, and slot 0 is left alone. With eight slots the first seven names
    // fit; later ones are ignored.
    for (size_t i = 0; i < names.size() && i + 1 < slots.size(); ++i)
        if (const auto found = renderer.colors.find(names[i]); found != renderer.colors.end())
            slots[i + 1] = {found->second.r, found->second.g, found->second.b, found->second.a};
    glUniform4fv(lit["uSlots"], 8, glm::value_ptr(slots[0]));
    const Mesh& shown = item.mesh->AtSize(item.pixels);
    GpuMesh& mesh = shown.Gpu();
    mesh.Bind(shown);
    glDrawElements(GL_TRIANGLES, mesh.IndexCount(), GL_UNSIGNED_INT, nullptr);
    ++_stats.drawCalls;
    // DrawCamera reads this total to decide when to flush.
    _stats.triangles += mesh.IndexCount() / 3;
}

// Reads a texture, or the screen when `target` is null, as RGBA with rows from the top. It gives
// nothing before the GL side exists or while the target has no framebuffer, and leaves framebuffer
// 0 bound.
std::vector<uint8_t> Renderer::ReadPixels(const RenderTexture* target) {
    if (!_gpu)
        return {};
    int width, height;
    if (target) {
        if (!target->_framebuffer)
            return {};
        glBindFramebuffer(GL_FRAMEBUFFER, target->_framebuffer);
        width = target->Width(), height = target->Height();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        const Vector2 size = Display::Size();
        width = int(size.x), height = int(size.y);
    }
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL counts rows from the bottom; pictures count them from the top.
    const size_t row = size_t(width) * 4;
    // Swaps rows from both ends: of five, 0 with 4 and 1 with 3, while row 2 stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(pixels.begin() + long(size_t(y) * row),
                         pixels.begin() + long(size_t(y + 1) * row),
                         pixels.begin() + long(size_t(height - 1 - y) * row));
    return pixels;
}

// Numbers and colours live in separate maps, so one name may hold one of each.
void Renderer::SetGlobal(std::string_view name, float value) { _floats[std::string(name)] = value; }

void Renderer::SetGlobal(std::string_view name, Color value) { _colors[std::string(name)] = value; }

// Setting a keyword twice, or clearing one that is not set, changes nothing.
void Renderer::SetKeyword(std::string_view name, bool enabled) {
    if (enabled)
        _keywords.emplace(name);
    else if (const auto found = _keywords.find(name); found != _keywords.end())
        _keywords.erase(found);
}

float Renderer::GlobalFloat(std::string_view name, float fallback) const {
    const auto found = _floats.find(name);
    return found == _floats.end() ? fallback : found->second;
}

Color Renderer::GlobalColor(std::string_view name, Color fallback) const {
    const auto found = _colors.find(name);
    return found == _colors.end() ? fallback : found->second;
}

bool Renderer::IsKeywordSet(std::string_view name) const { return _keywords.contains(name); }

// The list does not own its entries, so a Ticked must be removed before it is destroyed. Adding it
// twice still ticks it once.
void Renderer::AddTicked(Ticked* ticked) {
    if (std::find(_ticked.begin(), _ticked.end(), ticked) == _ticked.end())
        _ticked.push_back(ticked);
}

void Renderer::RemoveTicked(Ticked* ticked) { std::erase(_ticked, ticked); }

} // namespace Vorlan
