#include "shared/ReadOnlyEntityData.h"

#include "engine/base/Fields.h"

namespace ClientServerShared {

void ReadOnlyEntityData::Describe(Vorlan::Fields& fields) {
    fields("LastUpdated", LastUpdated);
    fields("DisplayName", DisplayName);
    fields("AvatarURL", AvatarURL);
    fields("PlayerLevel", PlayerLevel);
}

std::string ReadOnlyEntityData::ToJson() const { return Vorlan::ToJson(*this).DumpIndented(); }

ReadOnlyEntityData ReadOnlyEntityData::FromJson(std::string_view json) {
    return Vorlan::FromJson<ReadOnlyEntityData>(Vorlan::Json::Parse(json));
}

} // namespace ClientServerShared
