/*
 * Names the JSON keys of a reward; all four are listed whichever kind IsCurrency selects.
 */
#include "shared/TitleDataReward.h"

#include "engine/base/Fields.h"

namespace ClientServerShared {

void TitleDataReward::Describe(Vorlan::Fields& fields) {
    fields("IsCurrency", IsCurrency);
    fields("CurrencyType", CurrencyType);
    fields("Amount", Amount);
    fields("CatalogItemID", CatalogItemID);
}

} // namespace ClientServerShared
