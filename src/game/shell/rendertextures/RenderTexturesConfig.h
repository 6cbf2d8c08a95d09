#pragma once

#include "engine/content/ConfigAsset.h"

#include <array>

namespace Vorlan {

/// How much smaller than the screen's height the three pooled texture sizes are, at one graphics
/// quality level: each size is the screen height divided by its factor.
struct RTQualityScalingFactor {
    /// The divisors the pool is tuned with.
    static constexpr std::array<int, 4> cAllowedFactors{1, 2, 4, 6};

    int HighScalingFactor = 0;
    int MediumScalingFactor = 0;
    int LowScalingFactor = 0;

    void Describe(Fields& fields);
};

/// The size of a texture that one screen asks for, and whether it shrinks with the quality.
struct RTWidthHeight {
    int Width = 0;
    int Height = 0;
    bool ScaleToQualitySetting = false;

    void Describe(Fields& fields);
};

/// The sizes of the render textures that live 3D views draw into, by graphics quality.
class RenderTexturesConfig : public ConfigAsset {
public:
    void Describe(Fields& fields) override;

    /// The divisors for a renderer quality level (0 Low, 1 Medium, 2 High and above), or null
    /// for a level out of range.
    const RTQualityScalingFactor* FactorsForLevel(int qualityLevel) const;

    RTQualityScalingFactor HighQualityLevelScalingFactors;
    RTQualityScalingFactor MediumQualityLevelScalingFactors;
    RTQualityScalingFactor LowQualityLevelScalingFactors;
    int HighSettingMinimumRenderTextureSize = 0;
    int MediumSettingMinimumRenderTextureSize = 0;
    /// Also the least height of every custom texture.
    int LowSettingMinimumRenderTextureSize = 0;
    RTWidthHeight EquipmentScreenTextureSettings;
};

} // namespace Vorlan
