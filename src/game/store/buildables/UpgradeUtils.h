#pragma once

/// The compound growth of costs and speeds with a station's upgrade level. Each step is rounded as
/// it is taken, so that the numbers that players see never drift between releases.
namespace Vorlan::UpgradeUtils {

/// Adds the rounded-down percentage `upgradeLevel` times: 100 at 20% gives 120, 144, 172...
int CalculateUpgradeCost(int upgradeLevel, int baseValue, float percentIncrease);
/// `baseValue` grown by `percentIncrease` once per level, in single precision.
float CalculateNewIncreasedValueFromUpgrade(int level, float baseValue, float percentIncrease);
/// `baseValue` cut by `percentIncrease` once per level, in single precision.
float CalculateNewDecreasedValueFromUpgrade(int level, float baseValue, float percentIncrease);

} // namespace Vorlan::UpgradeUtils
