#pragma once

#include "engine/base/Color.h"
#include "engine/base/Current.h"
#include "engine/base/Math.h"
#include "engine/render/Shaders.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Vorlan {

class Camera;
class GlProgram;
class RenderSettings;
class RenderTexture;
struct CameraMatrices;

/// What one quality level changes. Each step up costs more triangles or more pixels.
struct QualitySettings {
    std::string_view name;
    bool shadows;
    int shadowMapSize;  ///< Texels on a side.
    int shadowTaps;     ///< Samples of the soft shadow filter: 1, 4 or 9 (each a hardware 2x2).
    int msaa;           ///< Samples a pixel; 1 is none.
    float drawDistance; ///< Fraction of a camera's far plane within which objects are drawn.
    float particles;    ///< Fraction of the particles an effect emits.
};

/// Counts of the last drawing, for benchmarks and tests.
struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;
    int triangles = 0;       ///< Drawn in the cameras' views.
    int shadowTriangles = 0; ///< Drawn into shadow maps this frame.
    int culled = 0;          ///< Meshes left out of a view.
};

/// Draws what the cameras see. It makes no GL call until the first `Draw`, so runs that draw
/// nothing never need graphics.
class Renderer : public Current<Renderer> {
public:
    enum Level { Low, Medium, High, Ultra };
    static constexpr int LevelCount = 4;
    static const std::array<QualitySettings, LevelCount> Levels;

    Renderer();
    ~Renderer();

    /// Advances clips, effects and trails, between the tweens and the late hooks.
    void Update();
    /// Every enabled camera, into its target, then `overScene` into the screen's framebuffer with
    /// the depth that the screen's cameras left, before edges are smoothed into the screen. Leaves
    /// framebuffer 0 bound with the whole screen as the viewport, for the UI.
    void Draw(const std::function<void()>& overScene = nullptr);
    /// Draws one camera now, whether it is enabled or not: icons are rendered this way.
    void Render(Camera& camera);

    /// 0..3: Low, Medium, High, Ultra. Out of range is clamped.
    void SetQuality(int level);
    int Quality() const { return _quality; }
    const QualitySettings& Settings() const { return Levels[size_t(_quality)]; }

    /// RGBA bytes of the screen (framebuffer 0), or of `target`, rows from the top. Empty when
    /// nothing has been drawn yet.
    std::vector<uint8_t> ReadPixels(const RenderTexture* target = nullptr);

    /// Values that shaders read by name; see `RenderSettings` for the ones ours read.
    void SetGlobal(std::string_view name, float value);
    void SetGlobal(std::string_view name, Color value);
    void SetKeyword(std::string_view name, bool enabled);
    float GlobalFloat(std::string_view name, float fallback = 0) const;
    Color GlobalColor(std::string_view name, Color fallback = Color::Black) const;
    bool IsKeywordSet(std::string_view name) const;

    const RenderStats& Stats() const { return _stats; }
    /// Makes the cached shadow of static objects be drawn again, as when one of them moved.
    void InvalidateStaticShadows() { _staticShadowsStale = true; }

    /// Everything that the clips, effects and trails need ticked; they join while enabled.
    struct Ticked {
        virtual void Tick(float deltaTime) = 0;

    protected:
        ~Ticked() = default;
    };
    void AddTicked(Ticked* ticked);
    void RemoveTicked(Ticked* ticked);

private:
    struct Gpu;
    struct DrawItem;
    struct LitPass;

    void RequireGpu();
    static void CollectItems(std::vector<DrawItem>& items);
    void PrepareShadows();
    void DrawCamera(Camera& camera, uint32_t screenTarget);
    Shaders::LitFeatures ViewFeatures(const Camera& camera, const RenderSettings& air) const;
    GlProgram& UseLit(LitPass& pass, const Shaders::LitFeatures& features);
    void SetLitUniforms(GlProgram& lit, const CameraMatrices& matrices, const RenderSettings& air);
    void DrawItemNow(LitPass& pass, const DrawItem& item);

    int _quality = Medium;
    RenderStats _stats;
    bool _staticShadowsStale = true;
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, Color, std::less<>> _colors;
    std::set<std::string, std::less<>> _keywords;
    std::vector<Ticked*> _ticked;
    std::unique_ptr<Gpu> _gpu;
};

/// Writes RGBA bytes, rows from the top, as a PNG. False when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

} // namespace Vorlan
