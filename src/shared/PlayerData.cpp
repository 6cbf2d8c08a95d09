#include "shared/PlayerData.h"

#include "engine/base/Fields.h"

namespace ClientServerShared {

void PlayerData::Describe(Vorlan::Fields& fields) {
    fields("TitleDataVersion", TitleDataVersion);
    fields("ReadMailMessages", ReadMailMessages);
    fields("ReadChatMessages", ReadChatMessages);
    fields("TutorialProgress", TutorialProgress);
}

std::string PlayerData::ConvertToJson() const { return Vorlan::ToJson(*this).DumpIndented(); }

PlayerData PlayerData::CreateFromJson(std::string_view json) {
    return Vorlan::FromJson<PlayerData>(Vorlan::Json::Parse(json));
}

} // namespace ClientServerShared
