/*
 * Computes upgrade costs in whole coins, rounding down at each level, and other values by repeated
 * multiplication.
 */
#include "game/store/buildables/UpgradeUtils.h"

#include <cmath>

namespace Vorlan::UpgradeUtils {
namespace {

float Compound(int level, float value, float factor) {
    for (int i = 0; i < level; ++i)
        value *= factor;
    return value;
}

} // namespace

int CalculateUpgradeCost(int upgradeLevel, int baseValue, float percentIncrease) {
    int value = baseValue;
    // Three levels from 100 at 20% add 20, 24 and floor(28.8) = 28, giving 172. Level 0 returns
    // the base.
    for (int i = 0; i < upgradeLevel; ++i)
        value += int(std::floor(float(value) * percentIncrease));
    return value;
}

float CalculateNewIncreasedValueFromUpgrade(int level, float baseValue, float percentIncrease) {
    return Compound(level, baseValue, 1 + percentIncrease);
}

float CalculateNewDecreasedValueFromUpgrade(int level, float baseValue, float percentIncrease) {
    return Compound(level, baseValue, 1 - percentIncrease);
}

} // namespace Vorlan::UpgradeUtils
