/*
 * Ties the config's `GameID` value to the field name "GameID".
 */
#include "game/analytics/AnalyticsConfig.h"

namespace Vorlan {

VORLAN_CONFIG(AnalyticsConfig);

void AnalyticsConfig::Describe(Fields& fields) { fields("GameID", GameID); }

} // namespace Vorlan
