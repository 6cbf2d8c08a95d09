/*
 * Reads the whole record as a single field, leaving its inner layout to the record's own type.
 */
#include "game/core/titledata/LocalVorlanTitleData.h"

#include "engine/base/Fields.h"

namespace Vorlan {

VORLAN_CONFIG(LocalVorlanTitleData);

void LocalVorlanTitleData::Describe(Fields& fields) { fields("VorlanTitleData", VorlanTitleData); }

} // namespace Vorlan
