#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "game/device/GraphicsController.h"

#include <memory>
#include <vector>

namespace Vorlan {

class RenderTexture;
class RenderTexturesConfig;

/// One texture of the pool with the size it was made at.
struct RenderTextureData {
    enum class Quality { None, Low, Medium, High };

    int Width = 0;
    int Height = 0;
    std::shared_ptr<class RenderTexture> RenderTexture;
    /// `None` for textures of a size that a screen asked for.
    Quality RenderTextureQualityLevel = Quality::None;
};

/// Hands out the off-screen textures that live 3D views draw into. Their sizes follow the
/// screen's height and the graphics quality; a texture given back is handed out again to the
/// next caller who wants that size. When the quality changes, the pool is emptied and the sizes
/// recomputed: holders hear `OnTextureResolutionsUpdated` and fetch new textures. A holder keeps
/// the texture it has until then, since each texture lives as long as someone holds it.
class RenderTextureService : public Component {
public:
    using RenderTextureQuality = RenderTextureData::Quality;

    /// The nearest power of two: 640 gives 512, 1500 gives 1024.
    static int ClosestPowerOfTwo(int value);

    /// Recomputes the three square sizes from the screen height and the quality level.
    void SetResolutionOfTextures();
    /// A square texture of the quality's current size; `quality` must not be `None`.
    std::shared_ptr<RenderTexture> FetchRenderTexture(RenderTextureQuality quality);
    /// A texture of about this size, scaled down with the quality when that is allowed.
    std::shared_ptr<RenderTexture> FetchCustomResolutionTexture(int width, int height,
                                                                bool allowScalingToQuality);
    /// Gives a texture back, so that it can be handed out again.
    void RemoveTextureFromUse(const std::shared_ptr<RenderTexture>& texture);

    /// A new pool texture of the quality's size; null for `None`.
    RenderTextureData* CreateNewRenderTextureData(RenderTextureQuality quality);
    void CacheNewRenderTexture(RenderTextureQuality quality) {
        CreateNewRenderTextureData(quality);
    }
    /// A new texture and record, in no list.
    RenderTextureData CreateRenderTexture(int width, int height);
    /// Gives the texture back and drops it from the pool.
    void DeleteRenderTexure(const std::shared_ptr<RenderTexture>& texture);
    void DeleteAllNonConstantRenderTextures(bool updateCameraTextures);
    void OnGraphicsQualityChangedOrSet(GraphicsController::GraphicsQuality quality);

    int MaxRenderTextureResolution() const { return _highQualityLevelHeight; }
    int MinRenderTextureResolution() const { return _lowQualityLevelHeight; }
    RenderTextureQuality RenderTextureQualityLevel() const { return _renderTextureQualityLevel; }
    /// Width equals height.
    int SizeOf(RenderTextureQuality quality) const;

    const std::vector<RenderTextureData>& GeneratedRenderTextures() const {
        return _generatedRenderTextures;
    }
    const std::vector<RenderTextureData>& ConstantRenderTextures() const {
        return _constantRenderTextures;
    }
    const std::vector<RenderTextureData>& InUseRenderTextures() const {
        return _inUseRenderTextures;
    }
    bool IsInUse(const RenderTexture* texture) const;

    /// The sizes changed: holders should fetch new textures.
    Event<> OnTextureResolutionsUpdated;
    /// The pool's textures are about to be dropped.
    Event<> OnPreRenderTextureDestroy;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    Routine WaitForGraphicsRoutine();

    RenderTextureData* FindFree(std::vector<RenderTextureData>& list, int width, int height);
    std::shared_ptr<RenderTexture> HandOut(const RenderTextureData& data);
    std::shared_ptr<RenderTexture> CreateCustom(int width, int height, bool scales);

    std::vector<RenderTextureData> _generatedRenderTextures;
    std::vector<RenderTextureData> _inUseRenderTextures;
    std::vector<RenderTextureData> _constantRenderTextures;
    int _highQualityLevelHeight = 0, _highQualityLevelWidth = 0;
    int _mediumQualityLevelHeight = 0, _mediumQualityLevelWidth = 0;
    int _lowQualityLevelHeight = 0, _lowQualityLevelWidth = 0;
    Ref<GraphicsController> _graphicsController;
    const RenderTexturesConfig* _renderTextureConfig = nullptr;
    RenderTextureQuality _renderTextureQualityLevel = RenderTextureQuality::None;
};

} // namespace Vorlan
