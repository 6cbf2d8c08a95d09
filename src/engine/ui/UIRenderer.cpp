/*
 * Turns laid-out canvases into textured triangles and draws them with OpenGL ES. For each node,
 * Draw sets the current rectangle, alpha and clip on the shared UIMesh::Renderer and calls the
 * graphic's Populate, which picks a picture with one of the mesh's Use methods and then adds
 * triangles. Those gather in one vertex list, split into batches by texture and clip, which is
 * uploaded once and drawn in order. A Use call has to come before the triangles, since they join
 * the last batch whatever its texture and clip are.
 */
#include "engine/ui/UIRenderer.h"

#include "engine/base/Log.h"
#include "engine/platform/Display.h"
#include "engine/render/CameraMatrices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

#include <epoxy/gl.h>
#include <librsvg/rsvg.h>

#include <cstring>
#include <map>
#include <unordered_map>

namespace Vorlan {

namespace {

// The locations 0 to 3 must agree with the attribute pointers set in the UIRenderer constructor.
const char* const VertexShader = R"(#version 300 es
layout(location = 0) in vec4 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_effect;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_effect;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_effect = a_effect;
    gl_Position = a_position;
}
)";

// Colours are premultiplied. `v_effect` is greyscale, then the shine band's coordinate, its
// centre (below zero for no band) and its half width.
const char* const FragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D u_texture;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_effect;
out vec4 o_color;
void main() {
    vec4 picture = texture(u_texture, v_uv);
    vec4 color = picture * v_color;
    if (v_effect.z > -0.5) {
        float away = abs(v_effect.y - v_effect.z);
        color = v_color * (picture.a * (1.0 - smoothstep(0.0, v_effect.w, away)));
    }
    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    color.rgb = mix(color.rgb, vec3(grey), v_effect.x);
    o_color = color;
}
)";

/// A position in clip space, so that world canvases keep their perspective.
struct GpuVertex {
    // The constructor describes this layout to the GPU by offsets: 14 floats, with position,
    // picture coordinates, colour and effect each in one run. Reordering fields means changing the
    // pointers there and the shader inputs.
    float x, y, z, w, u, v;
    float r, g, b, a;
    float grey, shineU, shinePhase, shineWidth;
};

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // Holds up to 1023 characters of the compiler's message; a longer one is cut.
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("The UI shader does not compile: ") + log);
    }
    return shader;
}

// The caller owns the returned texture, which is also left bound.
GLuint Upload(int width, int height, const uint8_t* rgba) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // No mipmaps are uploaded, and the default minifying filter needs them; without this line the
    // texture would count as incomplete and not show its picture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

/// Rasterises an SVG into premultiplied RGBA, top row first.
std::vector<uint8_t> RasterizeSvg(const Sprite& sprite, int width, int height) {
    // Starts out as zeros, so an SVG that cannot be parsed yields a transparent picture of the
    // right size.
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(sprite.Svg().data()), sprite.Svg().size(), &error);
    if (!handle) {
        g_clear_error(&error);
        return rgba;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    // A failed render is not fatal: whatever was drawn up to then is used.
    if (!rsvg_handle_render_document(handle, cairo, &viewport, &error))
        g_clear_error(&error);
    cairo_destroy(cairo);
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Cairo may pad its rows, so the source steps by the stride while the output is packed.
    const int stride = cairo_image_surface_get_stride(surface);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            uint32_t pixel;
            // Cairo keeps a pixel as one 32-bit word in the machine's byte order, already
            // premultiplied. Reading it whole and shifting works for either order: 0x80402010
            // becomes the bytes 40, 20, 10, 80 in hex.
            std::memcpy(&pixel, data + row * stride + column * 4, 4);
            uint8_t* out = &rgba[(size_t(row) * size_t(width) + size_t(column)) * 4];
            out[0] = uint8_t(pixel >> 16);
            out[1] = uint8_t(pixel >> 8);
            out[2] = uint8_t(pixel);
            out[3] = uint8_t(pixel >> 24);
        }
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    return rgba;
}

} // namespace

// Holds the GPU objects and picture caches that live between frames, together with the geometry of
// the pass being built, which Draw clears at its start.
struct UIMesh::Renderer {
    // A run of vertices that one draw call can cover, since they share a texture and a clip.
    struct Batch {
        GLuint texture;
        int clip;
        size_t first, count;
    };
    struct TextEntry {
        GLuint texture = 0;
        TextImage image; ///< Without its pixels.
        uint64_t lastUsed = 0;
    };

    GLuint program = 0, vao = 0, vbo = 0, white = 0;
    // By sprite address and scale step, so one sprite can have several pictures. They stay until
    // the renderer is destroyed.
    std::map<std::pair<const Sprite*, int>, GLuint> sprites;
    std::unordered_map<std::string, TextEntry> texts;
    // Counts screen passes, as the clock for dropping old text pictures.
    uint64_t frame = 0;

    std::vector<GpuVertex> vertices;
    std::vector<Vector2> locals; ///< Each vertex in its graphic's own units, for the shine.
    std::vector<Batch> batches;
    std::vector<Rect> clips; ///< For the whole frame.

    // The graphic being added.
    const Canvas* canvas = nullptr;
    const RectTransform* rect = nullptr;
    float alpha = 1, grey = 0;
    int clip = -1;
    GLuint texture = 0;
    bool flip = true; ///< Pictures uploaded here are stored top row first.
    Vector2 screen{1, 1};
    /// The main camera's, for the depth of world canvases; none when there is no camera.
    std::optional<glm::mat4> viewProjection;

    // Goes on with the last batch when texture and clip are both unchanged, so neighbours that
    // share a picture cost one draw call. Batches are not merged further back, as that would
    // change what covers what.
    void Begin(GLuint use, bool flipped) {
        texture = use;
        flip = flipped;
        if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip)
            batches.push_back({texture, clip, vertices.size(), 0});
    }

    bool ToClip(Vector2 local, GpuVertex& out) const {
        const Vector2 point = rect->LocalToCanvas().Apply(local);
        Vector2 pixels;
        // Stays 1 on a screen canvas, where CanvasToScreen returns without writing it.
        float distance = 1;
        if (!UILayout::CanvasToScreen(*canvas, point, pixels, &distance))
            return false;
        // Scaled by the distance from the camera, so that pictures on a world canvas keep their
        // perspective as the GPU fills them. A world canvas takes its depth from the camera that
        // drew the scene, and is hidden where the scene is nearer.
        out.x = (pixels.x / screen.x * 2 - 1) * distance;
        // The GPU divides by w, which undoes the factor: 810 of 1080 pixels is 0.5, at distance 4
        // it is stored as 2 with w 4, and it ends up as 0.5 again.
        out.y = (pixels.y / screen.y * 2 - 1) * distance;
        out.z = 0;
        out.w = distance;
        if (canvas->GetMode() == Canvas::Mode::World && viewProjection)
            if (const std::optional<Vector3> world = UILayout::CanvasToWorld(*canvas, point)) {
                const glm::vec4 clip = *viewProjection * glm::vec4(ToGlm(*world), 1);
                // The camera's own depth, multiplied by the distance so that the division by w
                // restores it. With a w near zero there is no usable depth, and z stays 0.
                if (std::abs(clip.w) > 1e-6f)
                    out.z = clip.z / clip.w * distance;
            }
        return true;
    }

    // Builds the triangle aside first: if one corner cannot be projected, the whole triangle is
    // dropped and no list has changed.
    void Add(const UIMesh::Vertex* corners) {
        GpuVertex out[3];
        for (int i = 0; i < 3; ++i) {
            if (!ToClip(corners[i].position, out[i]))
                return;
            const Color c = corners[i].color;
            const float a = c.a * alpha;
            out[i].u = corners[i].uv.x;
            // Picture coordinates count up from the bottom. In a picture stored top row first, the
            // top edge at 1 must therefore read row 0.
            out[i].v = flip ? 1 - corners[i].uv.y : corners[i].uv.y;
            // Premultiplied to suit the blend function in Draw: red 1 at alpha 0.5 in a group of
            // alpha 0.5 is stored as red 0.25, alpha 0.25.
            out[i].r = c.r * a, out[i].g = c.g * a, out[i].b = c.b * a, out[i].a = a;
            out[i].grey = grey;
            // A phase of -1 is below the shader's limit of -0.5, so these vertices show their
            // picture and no band.
            out[i].shineU = 0, out[i].shinePhase = -1, out[i].shineWidth = 0;
        }
        if (batches.empty())
            Begin(white, true);
        vertices.insert(vertices.end(), out, out + 3);
        for (int i = 0; i < 3; ++i)
            locals.push_back(corners[i].position);
        batches.back().count += 3;
    }
};

void UIMesh::UseWhite() { _renderer->Begin(_renderer->white, true); }

void UIMesh::UseTexture(uint32_t glTexture) {
    // For textures made elsewhere, which are read unflipped. Zero stands for no texture and draws
    // plain colour.
    _renderer->Begin(glTexture ? glTexture : _renderer->white, false);
}

void UIMesh::UseSprite(const Sprite& sprite, float detail) {
    // Rasterised at the next of a few fixed scales above the one it is drawn at, so that it stays
    // sharp and a sprite that grows or shrinks is not drawn again every frame.
    const float wanted = std::max(_pixelsPerUnit * detail, 1.f / 64);
    const float largest = 2048 / std::max(sprite.Size().x, sprite.Size().y);
    // Four steps to each doubling, rounded up: 1.5 pixels per unit gives step 3, a scale of about
    // 1.68. The 0.01 keeps an exact scale on its own step, so 2 gives step 4 and not 5 through a
    // rounding error.
    const int step = int(std::ceil(std::log2(std::min(wanted, largest)) * 4 - 0.01f));
    GLuint& texture = _renderer->sprites[{&sprite, step}];
    // A new map entry starts at zero, which means that it has not been rasterised yet.
    if (!texture) {
        const float scale = std::exp2(float(step) / 4);
        // At least one pixel, so that a very thin sprite still gets a valid texture.
        const int width = std::clamp(int(std::ceil(sprite.Size().x * scale)), 1, 4096);
        const int height = std::clamp(int(std::ceil(sprite.Size().y * scale)), 1, 4096);
        const std::vector<uint8_t> rgba = RasterizeSvg(sprite, width, height);
        texture = Upload(width, height, rgba.data());
    }
    _renderer->Begin(texture, true);
}

// The returned reference points into the cache. It holds through Populate, since entries are
// removed only later in Draw.
const TextImage& UIMesh::UseText(std::string_view text, const TextStyle& style) {
    // Drawn at the next of a few fixed scales, so that a label that grows or squashes reuses its
    // picture instead of being drawn again every frame.
    const float scale = std::exp2(std::ceil(std::log2(_pixelsPerUnit) * 4 - 0.01f) / 4);
    // Style, scale and text together decide the picture, so a change in one of them makes a new
    // entry.
    std::string key = style.Key();
    key.append("|").append(std::to_string(scale)).append("|").append(text);
    UIMesh::Renderer::TextEntry& entry = _renderer->texts[key];
    if (!entry.texture) {
        entry.image = TextEngine::Rasterize(text, style, scale);
        entry.texture = Upload(entry.image.width, entry.image.height, entry.image.rgba.data());
        // The texture has the pixels now; the entry keeps just the measurements that callers read.
        entry.image.rgba.clear();
        entry.image.rgba.shrink_to_fit();
    }
    entry.lastUsed = _renderer->frame;
    _renderer->Begin(entry.texture, true);
    return entry.image;
}

// The caller keeps the texture handle between frames, and this fills it in. Empty `rgba` means
// there is nothing new to upload, and the last texture is used again, or white if there has been
// none.
void UIMesh::UsePixels(const void*, int width, int height, const std::vector<uint8_t>& rgba,
                       uint32_t& texture) {
    if (!rgba.empty()) {
        // The size may have changed too, so the old texture is replaced and not updated.
        if (texture)
            glDeleteTextures(1, &texture);
        // Straight alpha in, premultiplied on the GPU side.
        std::vector<uint8_t> premultiplied(rgba);
        // Whole numbers, rounded down: 200 at alpha 128 becomes 100. Alpha itself is left as it
        // is.
        for (size_t i = 0; i + 3 < premultiplied.size(); i += 4)
            for (size_t k = 0; k < 3; ++k)
                premultiplied[i + k] = uint8_t(premultiplied[i + k] * premultiplied[i + 3] / 255);
        texture = Upload(width, height, premultiplied.data());
    }
    _renderer->Begin(texture ? texture : _renderer->white, true);
}

void UIMesh::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    const Vertex corners[3] = {a, b, c};
    _renderer->Add(corners);
}

// Two triangles that share the diagonal from bottom left to top right, six vertices in all, since
// there is no index buffer.
void UIMesh::AddQuad(Rect p, Rect uv, Color color) {
    const Vertex v[4] = {{p.min, uv.min, color},
                         {{p.max.x, p.min.y}, {uv.max.x, uv.min.y}, color},
                         {p.max, uv.max, color},
                         {{p.min.x, p.max.y}, {uv.min.x, uv.max.y}, color}};
    AddTriangle(v[0], v[1], v[2]);
    AddTriangle(v[0], v[2], v[3]);
}

UIRenderer::UIRenderer() : _renderer(std::make_unique<UIMesh::Renderer>()) {
    // Comes before the first GL call, since those need a current context.
    if (Display::Exists())
        Display::Get().RequireGraphics();
    UIMesh::Renderer& r = *_renderer;
    r.program = glCreateProgram();
    const GLuint vertex = Compile(GL_VERTEX_SHADER, VertexShader);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, FragmentShader);
    glAttachShader(r.program, vertex);
    glAttachShader(r.program, fragment);
    glLinkProgram(r.program);
    // Only marks them for deletion: GL keeps a shader for as long as it is attached to a program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    glGenVertexArrays(1, &r.vao);
    glGenBuffers(1, &r.vbo);
    glBindVertexArray(r.vao);
    glBindBuffer(GL_ARRAY_BUFFER, r.vbo);
    const auto stride = GLsizei(sizeof(GpuVertex));
    glEnableVertexAttribArray(0);
    // The vertex array remembers these pointers and the buffer they refer to, so Draw only has to
    // bind it.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(GpuVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(GpuVertex, r)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(GpuVertex, grey)));
    glBindVertexArray(0);
    // One white pixel, which leaves the vertex colour unchanged, so plain fills go through the
    // same shader as pictures.
    const uint8_t white[4] = {255, 255, 255, 255};
    r.white = Upload(1, 1, white);
}

// Needs the GL context to be current still. Textures made by UsePixels are not among these, as
// their handles lie with the callers.
UIRenderer::~UIRenderer() {
    UIMesh::Renderer& r = *_renderer;
    for (const auto& [key, texture] : r.sprites)
        glDeleteTextures(1, &texture);
    for (const auto& [key, entry] : r.texts)
        glDeleteTextures(1, &entry.texture);
    glDeleteTextures(1, &r.white);
    glDeleteBuffers(1, &r.vbo);
    glDeleteVertexArrays(1, &r.vao);
    glDeleteProgram(r.program);
}

void UIRenderer::Draw(const std::vector<UICanvasLayout>& canvases, Vector2 screenSize, Pass pass) {
    UIMesh::Renderer& r = *_renderer;
    // Only the screen pass counts, so that drawing both passes does not age the texts twice.
    if (pass == Pass::Screen)
        ++r.frame;
    r.viewProjection.reset();
    if (const Ref<Camera> camera = Camera::Main(); camera && pass == Pass::World)
        r.viewProjection = CameraMatrices(*camera).viewProjection;
    r.vertices.clear();
    r.locals.clear();
    r.batches.clear();
    r.clips.clear();
    UIMesh mesh;
    mesh._renderer = &r;
    // At least 1, as ToClip divides by it.
    r.screen = {std::max(screenSize.x, 1.f), std::max(screenSize.y, 1.f)};

    for (const UICanvasLayout& layout : canvases) {
        const Canvas* canvas = layout.canvas;
        if (!canvas || !canvas->IsActiveAndEnabled() || layout.screen != (pass == Pass::Screen))
            continue;
        // Each layer numbers its clips from 0, while the frame keeps them in one list. If earlier
        // layers brought 3 clips, index 1 of this layer becomes 4.
        const int clipBase = int(r.clips.size());
        r.clips.insert(r.clips.end(), layout.clips.begin(), layout.clips.end());
        r.canvas = canvas;
        for (const UINode& node : layout.nodes) {
            const Graphic* graphic = node.graphic;
            const RectTransform* rect = node.rect;
            // Besides what is invisible, this skips objects that were destroyed or switched off
            // since the layout ran.
            if (!graphic || !rect || node.alpha <= 0 || node.maskGraphicHidden ||
                !graphic->Object().IsActive())
                continue;
            r.rect = rect;
            r.alpha = node.alpha;
            r.grey = node.greyscale;
            r.clip = node.clip >= 0 ? clipBase + node.clip : -1;
            const Affine2& m = rect->LocalToCanvas();
            // The root of the area scale, an average over both axes that rotation does not affect:
            // a scale of 4 by 1 gives 2.
            float ppu = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
            if (canvas->GetMode() == Canvas::Mode::Screen) {
                ppu *= canvas->ScaleFactor();
            } else {
                // On a world canvas the scale depends on the camera, so it is measured from the
                // width the rectangle takes up on the screen.
                const Rect seen = rect->ScreenRect();
                ppu = rect->Width() > 0 ? seen.Width() / rect->Width() : 1;
            }
            // Kept above zero, since UseText takes its logarithm.
            mesh._pixelsPerUnit = std::max(ppu, 0.05f);
            // Marks where this graphic's vertices begin, for the shine to copy.
            const size_t firstVertex = r.vertices.size();
            graphic->Populate(mesh);

            const Ref<Shine> shine = graphic->Get<Shine>();
            if (shine && shine->IsActiveAndEnabled() && shine->Phase() >= -0.5f) {
                // The same triangles again, lit by a leaning band.
                const size_t end = r.vertices.size();
                const Rect box = rect->LocalRect();
                const float lean = std::tan(Radians(20));
                // Goes on with the graphic's last texture, because the shader shapes the band by
                // the picture's alpha.
                r.Begin(r.batches.empty() ? r.white : r.batches.back().texture, r.flip);
                const Color c = shine->GetColor();
                for (size_t i = firstVertex; i < end; ++i) {
                    // A copy, since adding to the list can move its contents.
                    GpuVertex v = r.vertices[i];
                    const Vector2 local = r.locals[i];
                    // Runs from 0 at the bottom left corner to 1 at the top right. The lean is
                    // about 0.364, so in a box of 100 by 100 the top left corner lies at 0.27 and
                    // the bottom right at 0.73.
                    const float across = ((local.x - box.min.x) + (local.y - box.min.y) * lean) /
                                         std::max(box.Width() + box.Height() * lean, 1.f);
                    const float a = c.a * node.alpha;
                    v.r = c.r * a, v.g = c.g * a, v.b = c.b * a, v.a = a;
                    v.shineU = across;
                    v.shinePhase = shine->Phase();
                    v.shineWidth = shine->Width() * 0.5f;
                    r.vertices.push_back(v);
                    r.locals.push_back(local);
                    r.batches.back().count += 1;
                }
            }
        }
    }

    // Pictures of texts that have not been drawn for a while go.
    std::erase_if(r.texts, [&](const auto& entry) {
        if (pass != Pass::Screen)
            return false;
        // Texts used in this frame have a difference of 0, so a texture that a batch is about to
        // draw is never deleted here.
        if (r.frame - entry.second.lastUsed < 300)
            return false;
        glDeleteTextures(1, &entry.second.texture);
        return true;
    });

    if (r.vertices.empty())
        return;
    glViewport(0, 0, GLsizei(screenSize.x), GLsizei(screenSize.y));
    if (pass == Pass::World) {
        // Tested but not written, so that the layers of one canvas all show; pulled a little
        // towards the camera, so that a ring laid on the floor does not fight with it.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_FALSE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1, -4);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    // Both sides are drawn, so a mirrored scale or a world canvas seen from behind still shows.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // For premultiplied colours: the source is added as it is, and alpha only dims what lies
    // beneath.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(r.program);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(r.vao);
    glBindBuffer(GL_ARRAY_BUFFER, r.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(r.vertices.size() * sizeof(GpuVertex)),
                 r.vertices.data(), GL_STREAM_DRAW);
    for (const UIMesh::Renderer::Batch& batch : r.batches) {
        // Left by a Use call that no triangle followed, or whose triangles were all dropped.
        if (batch.count == 0)
            continue;
        if (batch.clip >= 0) {
            const Rect clip = r.clips[size_t(batch.clip)];
            glEnable(GL_SCISSOR_TEST);
            // Scissor boxes count from the bottom left, as the clips do. GL rejects a negative
            // size, hence the lower limit of 0.
            glScissor(GLint(std::floor(clip.min.x)), GLint(std::floor(clip.min.y)),
                      GLsizei(std::max(0.f, std::ceil(clip.Width()))),
                      GLsizei(std::max(0.f, std::ceil(clip.Height()))));
        } else {
            // The batch before may have left it on.
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawArrays(GL_TRIANGLES, GLint(batch.first), GLsizei(batch.count));
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Matters beyond drawing: while the mask is off, clearing the depth buffer has no effect
    // either.
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

} // namespace Vorlan
