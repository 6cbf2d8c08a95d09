#pragma once

#include "engine/content/ConfigAsset.h"
#include "shared/VorlanTitleData.h"

namespace Vorlan {

/// The title data that ships with the game, used until the backend's copy arrives. Its file holds
/// the record under "VorlanTitleData", in the record's own JSON form.
class LocalVorlanTitleData : public ConfigAsset {
public:
    void Describe(Fields& fields) override;

    ClientServerShared::VorlanTitleData VorlanTitleData;
};

} // namespace Vorlan
