/*
 * Checks the upgrade formulas against fixed numbers, with level 0 and a negative level leaving the
 * base value as it is.
 */
#include "game/store/buildables/UpgradeUtils.h"

#include <gtest/gtest.h>

namespace Vorlan::UpgradeUtils {
namespace {

TEST(UpgradeUtilsTest, CostsGrowByTheRoundedPercentEachLevel) {
    // Growth starts from the cut cost: 144 gives 172.8, kept as 172, and that gives 206, not 207.
    const int expected[] = {120, 144, 172, 206, 247, 296, 355, 426, 511, 613};
    for (int level = 1; level <= 10; ++level)
        EXPECT_EQ(CalculateUpgradeCost(level, 100, 0.2f), expected[level - 1]) << level;
    EXPECT_EQ(CalculateUpgradeCost(0, 100, 0.2f), 100);
}

TEST(UpgradeUtilsTest, SpeedsCompoundUpAndDelaysCompoundDown) {
    EXPECT_FLOAT_EQ(CalculateNewIncreasedValueFromUpgrade(2, 1, 0.1f), 1.21f);
    EXPECT_FLOAT_EQ(CalculateNewDecreasedValueFromUpgrade(2, 3, 0.2f), 1.92f);
    EXPECT_FLOAT_EQ(CalculateNewDecreasedValueFromUpgrade(-3, 3, 0.2f), 3);
}

} // namespace
} // namespace Vorlan::UpgradeUtils
