#pragma once

#include "shared/CurrencyType.h"

#include <optional>
#include <string>

namespace Vorlan {
class Fields;
}

namespace ClientServerShared {

/// A reward of a mail message or of a reward day: an amount of a currency, or one catalog item.
struct TitleDataReward {
    void Describe(Vorlan::Fields& fields);

    bool IsCurrency = false;
    ClientServerShared::CurrencyType CurrencyType = ClientServerShared::CurrencyType::Unknown;
    int Amount = 1;
    std::optional<std::string> CatalogItemID;
};

} // namespace ClientServerShared
