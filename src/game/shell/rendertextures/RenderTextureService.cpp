/*
 * Pools render textures so that screens can borrow one by quality level or by exact size and give
 * it back. `_generatedRenderTextures` holds those tied to the graphics quality,
 * `_constantRenderTextures` those that outlive a quality change, and `_inUseRenderTextures` marks
 * which are lent out. A fetch looks for a free texture of the right size and creates one only if
 * there is none; `RemoveTextureFromUse` makes it free again. When the graphics quality changes,
 * the generated pool is emptied, the sizes are computed afresh and listeners are told to fetch
 * again.
 */
#include "game/shell/rendertextures/RenderTextureService.h"

#include "engine/base/Log.h"
#include "engine/platform/Display.h"
#include "engine/render/RenderTexture.h"
#include "game/core/ConfigFinder.h"
#include "game/core/Service.h"
#include "game/device/SceneLook.h"
#include "game/shell/rendertextures/RenderTexturesConfig.h"

#include <algorithm>
#include <cmath>

namespace Vorlan {

VORLAN_COMPONENT(RenderTextureService);

namespace {

constexpr int cDepthBits = 32;

std::string LowerName(RenderTextureService::RenderTextureQuality quality) {
    std::string name(NameOf(quality));
    // The character goes through unsigned char because `std::tolower` is undefined for negative
    // values.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

/// The pool's tuning when the game ships none: it still hands out sensible sizes.
const RenderTexturesConfig& Fallback() {
    // Built once and kept for the whole run, so `_renderTextureConfig` may safely point at it.
    static const RenderTexturesConfig config = [] {
        RenderTexturesConfig value;
        value.HighQualityLevelScalingFactors = {1, 2, 4};
        value.MediumQualityLevelScalingFactors = {2, 4, 6};
        value.LowQualityLevelScalingFactors = {4, 6, 6};
        value.HighSettingMinimumRenderTextureSize = 256;
        value.MediumSettingMinimumRenderTextureSize = 256;
        value.LowSettingMinimumRenderTextureSize = 128;
        return value;
    }();
    return config;
}

} // namespace

// Rounds to the nearer power of two, and upwards on a tie: 1080 lies 56 above 1024 and 968 below
// 2048, so it gives 1024, while 768 is equally far from both and gives 1024 too. Zero and negative
// values give 1, which also keeps them away from the logarithm.
int RenderTextureService::ClosestPowerOfTwo(int value) {
    if (value <= 1)
        return 1;
    const int below = 1 << int(std::floor(std::log2(double(value))));
    const int above = below * 2;
    return value - below < above - value ? below : above;
}

void RenderTextureService::OnCreate() { Service<RenderTextureService>::Register(this); }

void RenderTextureService::OnDestroy() { Service<RenderTextureService>::Unregister(this, true); }

void RenderTextureService::OnStart() {
    if (const ConfigFinder* finder = ConfigFinder::Instance())
        _renderTextureConfig = finder->RenderTexturesConfig();
    if (!_renderTextureConfig) {
        Log::Error("[RenderTextureService] No render textures config, using the built-in sizes");
        // From here on the pointer is set, whichever config was found.
        _renderTextureConfig = &Fallback();
    }
    StartRoutine(WaitForGraphicsRoutine());
}

Routine RenderTextureService::WaitForGraphicsRoutine() {
    // The graphics controller may register later than this component starts, so the lookup is
    // repeated each frame until it succeeds.
    while (!(_graphicsController = Service<GraphicsController>::Get()))
        co_await NextFrame();
    // Computed once before subscribing, so the sizes do not have to wait for a first quality
    // change.
    SetResolutionOfTextures();
    _graphicsController->OnGraphicsQualityChangedOrSet.Subscribe(
        this, &RenderTextureService::OnGraphicsQualityChangedOrSet);
}

// Derives the three pool sizes from the screen height and the current quality's factors. Textures
// already created keep their size; only later fetches see the new values.
void RenderTextureService::SetResolutionOfTextures() {
    const RenderTexturesConfig& config = _renderTextureConfig ? *_renderTextureConfig : Fallback();
    const RTQualityScalingFactor* factors = config.FactorsForLevel(SceneLook::Quality());
    // Without a display the height is 0, which rounds to 1, so each size with a usable factor
    // falls back to its configured minimum.
    const int screenHeight = Display::Exists() ? int(Display::Size().y) : 0;
    const auto size = [&](int factor, int minimum, int previous) {
        // A missing or non-positive factor keeps the previous size and avoids a division by zero.
        if (!factors || factor <= 0)
            return previous;
        // On a screen 1080 high with a minimum of 256, factor 2 gives 540 and then 512, while
        // factor 6 gives 180, then 128, and the minimum lifts it to 256. The minimum is applied
        // after rounding, so it is used as configured even if it is not a power of two.
        return std::max(ClosestPowerOfTwo(screenHeight / factor), minimum);
    };
    if (factors) {
        _highQualityLevelHeight =
            size(factors->HighScalingFactor, config.HighSettingMinimumRenderTextureSize,
                 _highQualityLevelHeight);
        _mediumQualityLevelHeight =
            size(factors->MediumScalingFactor, config.MediumSettingMinimumRenderTextureSize,
                 _mediumQualityLevelHeight);
        _lowQualityLevelHeight =
            size(factors->LowScalingFactor, config.LowSettingMinimumRenderTextureSize,
                 _lowQualityLevelHeight);
    }
    // Quality textures are square, so each width simply follows its height.
    _highQualityLevelWidth = _highQualityLevelHeight;
    _mediumQualityLevelWidth = _mediumQualityLevelHeight;
    _lowQualityLevelWidth = _lowQualityLevelHeight;
    Log::Info("[RenderTextureService] High resolution set to: {}", _highQualityLevelHeight);
    Log::Info("[RenderTextureService] Medium resolution set to: {}", _mediumQualityLevelWidth);
    Log::Info("[RenderTextureService] Low resolution set to: {}", _lowQualityLevelHeight);
}

int RenderTextureService::SizeOf(RenderTextureQuality quality) const {
    switch (quality) {
    case RenderTextureQuality::Low: return _lowQualityLevelHeight;
    case RenderTextureQuality::Medium: return _mediumQualityLevelHeight;
    case RenderTextureQuality::High: return _highQualityLevelHeight;
    case RenderTextureQuality::None: break;
    }
    return 0;
}

// Compares the texture itself, not its size, since several textures of one size can be lent out
// together.
bool RenderTextureService::IsInUse(const RenderTexture* texture) const {
    return std::any_of(
        _inUseRenderTextures.begin(), _inUseRenderTextures.end(),
        [&](const RenderTextureData& data) { return data.RenderTexture.get() == texture; });
}

// Matches on size alone, whatever quality the texture was created for: if medium and low both come
// to 256, a low request can reuse a medium texture. The pointer refers into the list and holds
// only until that list changes.
RenderTextureData* RenderTextureService::FindFree(std::vector<RenderTextureData>& list, int width,
                                                  int height) {
    for (RenderTextureData& data : list)
        if (data.Height == height && data.Width == width && !IsInUse(data.RenderTexture.get()))
            return &data;
    return nullptr;
}

// The entry copied here is what marks the texture as lent. A borrower that merely drops its
// pointer leaves the entry behind, so the texture stays taken until `RemoveTextureFromUse` is
// called.
std::shared_ptr<RenderTexture> RenderTextureService::HandOut(const RenderTextureData& data) {
    _inUseRenderTextures.push_back(data);
    return data.RenderTexture;
}

std::shared_ptr<RenderTexture>
RenderTextureService::FetchRenderTexture(RenderTextureQuality quality) {
    if (quality == RenderTextureQuality::None) {
        Log::Error("[RenderTextureService] A quality texture must be low, medium or high");
        return nullptr;
    }
    // A screen can ask before `WaitForGraphicsRoutine` has set the sizes; a zero shows that, and
    // they are computed on the spot.
    if (_highQualityLevelHeight == 0 || _mediumQualityLevelHeight == 0 ||
        _lowQualityLevelHeight == 0)
        SetResolutionOfTextures();
    const int size = SizeOf(quality);
    if (!_generatedRenderTextures.empty()) {
        if (const RenderTextureData* free = FindFree(_generatedRenderTextures, size, size)) {
            Log::Info("[RenderTextureService]  Found {} resolution render texture not in use, "
                      "reusing: {}x{}",
                      LowerName(quality), free->Height, free->Width);
            // `HandOut` appends to the in-use list, not to the one `free` points into, so the
            // pointer stays valid during the call.
            return HandOut(*free);
        }
        Log::Info("[RenderTextureService]  All render textures at: {} quality level in use or no "
                  "exist at this resolution, creating new",
                  NameOf(quality));
    }
    const RenderTextureData* created = CreateNewRenderTextureData(quality);
    return created ? HandOut(*created) : nullptr;
}

RenderTextureData* RenderTextureService::CreateNewRenderTextureData(RenderTextureQuality quality) {
    if (quality == RenderTextureQuality::None)
        return nullptr;
    const int size = SizeOf(quality);
    RenderTextureData data = CreateRenderTexture(size, size);
    data.RenderTextureQualityLevel = quality;
    _generatedRenderTextures.push_back(std::move(data));
    Log::Info("[RenderTextureService] Created new {} resolution render texture at: {}x{}",
              LowerName(quality), size, size);
    // Valid until the pool next grows or shrinks; the caller hands it out straight away.
    return &_generatedRenderTextures.back();
}

RenderTextureData RenderTextureService::CreateRenderTexture(int width, int height) {
    RenderTextureData data;
    data.Width = width;
    data.Height = height;
    data.RenderTexture = std::make_shared<RenderTexture>(width, height, cDepthBits);
    return data;
}

std::shared_ptr<RenderTexture>
RenderTextureService::FetchCustomResolutionTexture(int width, int height,
                                                   bool allowScalingToQuality) {
    const RenderTexturesConfig& config = _renderTextureConfig ? *_renderTextureConfig : Fallback();
    // Scaled requests are always divided by the high level's factor for the current quality: with
    // a factor of 2, 1000 by 600 becomes 500 by 300.
    if (allowScalingToQuality)
        if (const RTQualityScalingFactor* factors = config.FactorsForLevel(SceneLook::Quality());
            factors && factors->HighScalingFactor > 0) {
            width /= factors->HighScalingFactor;
            height /= factors->HighScalingFactor;
        }
    // The low minimum applies to the height alone, and to unscaled requests as well.
    height = std::max(height, config.LowSettingMinimumRenderTextureSize);
    // Even sizes, and at least two pixels, so that the texture can be halved cleanly.
    width = std::max(2, width / 2 * 2);
    // Integer division drops the odd pixel: 301 becomes 300, and 1 becomes 0, which is then raised
    // to 2. The lookups below need this final size, because they match exactly.
    height = std::max(2, height / 2 * 2);
    if (_generatedRenderTextures.empty() && _constantRenderTextures.empty()) {
        Log::Info("[RenderTextureService]  Created new custom res render texture at: {}x{}", width,
                  height);
        return CreateCustom(width, height, allowScalingToQuality);
    }
    if (const RenderTextureData* free = FindFree(_generatedRenderTextures, width, height)) {
        Log::Info("[RenderTextureService]  Found custom res texture not in use at: {}x{}, resuing",
                  width, height);
        return HandOut(*free);
    }
    // Both pools are searched whether or not the request allows scaling; the flag decides only the
    // size and where a new texture is stored.
    if (const RenderTextureData* free = FindFree(_constantRenderTextures, width, height)) {
        Log::Info("[RenderTextureService]  Found constant custom res texture not in use at: "
                  "{}x{}, resuing",
                  width, height);
        return HandOut(*free);
    }
    Log::Info("[RenderTextureService] All custom resolution render textures in use, creating new "
              "at: {}x{}",
              width, height);
    return CreateCustom(width, height, allowScalingToQuality);
}

std::shared_ptr<RenderTexture> RenderTextureService::CreateCustom(int width, int height,
                                                                  bool scales) {
    // A texture sized for the current quality goes to the generated pool and is dropped when the
    // quality changes. One with a fixed size goes to the constant pool and stays.
    RenderTextureData data = CreateRenderTexture(width, height);
    std::vector<RenderTextureData>& list =
        scales ? _generatedRenderTextures : _constantRenderTextures;
    list.push_back(std::move(data));
    return HandOut(list.back());
}

void RenderTextureService::RemoveTextureFromUse(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture)
        return;
    // The contents are released even if the texture turns out not to be lent. The object itself
    // stays in its pool, ready for the next fetch of that size.
    texture->Release();
    const auto inUse =
        std::find_if(_inUseRenderTextures.begin(), _inUseRenderTextures.end(),
                     [&](const RenderTextureData& data) { return data.RenderTexture == texture; });
    if (inUse != _inUseRenderTextures.end()) {
        _inUseRenderTextures.erase(inUse);
        return;
    }
    // A constant texture may come back without an in-use entry, as that list is cleared whole when
    // the generated pool is emptied, so it passes without an error.
    if (std::any_of(_constantRenderTextures.begin(), _constantRenderTextures.end(),
                    [&](const RenderTextureData& data) { return data.RenderTexture == texture; }))
        return;
    Log::Error("[RenderTextureService] Trying to remove a render texture from use that doesn't "
               "seem to be in use");
}

// Takes the texture back first and then drops it from the generated pool. A constant texture is
// only given back and remains in its pool.
void RenderTextureService::DeleteRenderTexure(const std::shared_ptr<RenderTexture>& texture) {
    RemoveTextureFromUse(texture);
    std::erase_if(_generatedRenderTextures,
                  [&](const RenderTextureData& data) { return data.RenderTexture == texture; });
}

void RenderTextureService::DeleteAllNonConstantRenderTextures(bool updateCameraTextures) {
    // Raised while the textures still have their contents, so holders can detach from them before
    // the release below.
    OnPreRenderTextureDestroy.Raise();
    // The pool lets go of its textures here. One that a holder still shows stays alive with
    // that holder until the holder fetches its new one, so nothing ever draws a freed texture.
    for (RenderTextureData& data : _generatedRenderTextures)
        if (data.RenderTexture)
            data.RenderTexture->Release();
    _inUseRenderTextures.clear();
    _generatedRenderTextures.clear();
    Log::Info("[RenderTextureService] Deleted all non-constant render textures");
    // A caller that still has to change the sizes passes false and raises the event itself
    // afterwards.
    if (updateCameraTextures)
        OnTextureResolutionsUpdated.Raise();
}

// The sizes must be recomputed between emptying the pool and `OnTextureResolutionsUpdated`, or
// listeners that fetch in response would get textures of the old size. The quality passed in is
// not used: `SetResolutionOfTextures` reads the current one from `SceneLook`.
void RenderTextureService::OnGraphicsQualityChangedOrSet(GraphicsController::GraphicsQuality) {
    OnPreRenderTextureDestroy.Raise();
    DeleteAllNonConstantRenderTextures(false);
    SetResolutionOfTextures();
    OnTextureResolutionsUpdated.Raise();
    Log::Info("[RenderTextureService] Updated all non-constant render textures with qualityLevel "
              "resolutions");
}

} // namespace Vorlan
