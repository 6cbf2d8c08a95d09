#include "shared/ProfileEntityData.h"

#include "engine/base/Fields.h"

namespace ClientServerShared {

void ProfileEntityData::Describe(Vorlan::Fields& fields) {
    fields("HasStartedGame", HasStartedGame);
    fields("LastUpdated", LastUpdated);
    fields("FirstTimeAppVersion", FirstTimeAppVersion);
    fields("Version", Version);
    fields("PlayerPosition", PlayerPosition);
    fields("PlayerStoreData", PlayerStoreData);
    fields("TutorialStage1Complete", TutorialStage1Complete);
    fields("TutorialStage2Complete", TutorialStage2Complete);
    fields("TutorialStage3Complete", TutorialStage3Complete);
    fields("TutorialComplete", TutorialComplete);
    fields("SoftCurrency", SoftCurrency);
    fields("HardCurrency", HardCurrency);
    fields("EquipedCharacter", EquipedCharacter);
    fields("EquipedItems", EquipedItems);
}

std::string ProfileEntityData::ToJson() const { return Vorlan::ToJson(*this).DumpIndented(); }

ProfileEntityData ProfileEntityData::FromJson(std::string_view json) {
    return Vorlan::FromJson<ProfileEntityData>(Vorlan::Json::Parse(json));
}

} // namespace ClientServerShared
