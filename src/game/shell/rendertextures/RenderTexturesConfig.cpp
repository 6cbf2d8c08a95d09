/*
 * Binds the config's data names to its members through the `Describe` methods, and picks the set
 * of divisors that goes with a renderer quality level. The nested structs list their own fields,
 * so a new setting needs both a member and a line here.
 */
#include "game/shell/rendertextures/RenderTexturesConfig.h"

namespace Vorlan {

VORLAN_CONFIG(RenderTexturesConfig);

void RTQualityScalingFactor::Describe(Fields& fields) {
    fields("HighScalingFactor", HighScalingFactor);
    fields("MediumScalingFactor", MediumScalingFactor);
    fields("LowScalingFactor", LowScalingFactor);
}

void RTWidthHeight::Describe(Fields& fields) {
    fields("Width", Width);
    fields("Height", Height);
    fields("ScaleToQualitySetting", ScaleToQualitySetting);
}

void RenderTexturesConfig::Describe(Fields& fields) {
    fields("HighQualityLevelScalingFactors", HighQualityLevelScalingFactors);
    fields("MediumQualityLevelScalingFactors", MediumQualityLevelScalingFactors);
    fields("LowQualityLevelScalingFactors", LowQualityLevelScalingFactors);
    fields("HighSettingMinimumRenderTextureSize", HighSettingMinimumRenderTextureSize);
    fields("MediumSettingMinimumRenderTextureSize", MediumSettingMinimumRenderTextureSize);
    fields("LowSettingMinimumRenderTextureSize", LowSettingMinimumRenderTextureSize);
    fields("EquipmentScreenTextureSettings", EquipmentScreenTextureSettings);
}

// The pointer leads into this config, so it must not outlive it. At level 1, medium factors of 1,
// 2 and 4 would turn a 1080 high screen into 1080, 540 and 270. A level of -1 or 4 gives null.
const RTQualityScalingFactor* RenderTexturesConfig::FactorsForLevel(int qualityLevel) const {
    switch (qualityLevel) {
    case 0: return &LowQualityLevelScalingFactors;
    case 1: return &MediumQualityLevelScalingFactors;
    // The highest level draws the scene at its best, and its views no smaller than High's.
    case 2:
    case 3: return &HighQualityLevelScalingFactors;
    default: return nullptr;
    }
}

} // namespace Vorlan
