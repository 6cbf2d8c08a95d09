/*
 * Binds the two ids to the field names they have in the asset.
 */
#include "game/online/SettingsConfig.h"

namespace Vorlan {

VORLAN_CONFIG(SettingsConfig);

void SettingsConfig::Describe(Fields& fields) {
    fields("PlayfabID", PlayfabID);
    fields("PubnubID", PubnubID);
}

} // namespace Vorlan
