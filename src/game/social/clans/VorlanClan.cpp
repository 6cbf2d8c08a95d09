/*
 * Builds clan values from two record shapes, a group record with optional shared data and a flat
 * suggestion record, and reads a whole suggestion reply. Fields are read through Text, which turns
 * a missing or wrongly typed value into empty text.
 */
#include "game/social/clans/VorlanClan.h"

#include "shared/Messaging/SharedMessagingUtils.h"

#include "engine/base/Strings.h"

namespace Vorlan::Social {
namespace {

// Numbers are not converted: a MemberCount of "12" is read and parsed to 12, while a bare 12 gives
// empty text and so a count of 0.
std::string Text(const Json& record, std::string_view key) {
    const Json* value = record.IsObject() ? record.Find(key) : nullptr;
    return value && value->IsString() ? value->AsString() : std::string();
}

} // namespace

// Members initialise in declared order, and _clanID is declared before _channelID, so the channel
// is derived from the stored ID and not from the moved-from argument.
VorlanClan::VorlanClan(std::string clanID, std::string clanName, std::string clanDescription,
                       std::string badgeID, int memberCount)
    : _clanID(std::move(clanID)), _clanName(std::move(clanName)),
      _clanDescription(std::move(clanDescription)),
      _channelID(ClientServerShared::Messaging::SharedMessagingUtils::GetClanChannelID(_clanID)),
      _badgeID(std::move(badgeID)), _memberCount(memberCount) {}

VorlanClan VorlanClan::FromGroup(const Json& group, const Json& sharedData) {
    // No Description entry gives the placeholder; an entry without a text value gives an empty
    // description.
    const Json* description = sharedData.Find("Description");
    return VorlanClan(Text(group.IsObject() ? group["Group"] : group, "Id"),
                      Text(group, "GroupName"),
                      description ? Text(*description, "Value") : "nothing..",
                      Text(sharedData["BadgeID"], "Value"));
}

VorlanClan VorlanClan::FromResult(const Json& result) {
    return VorlanClan(Text(result, "ClanId"), Text(result, "Name"), Text(result, "Description"),
                      Text(result, "BadgeID"),
                      Strings::ParseInt(Text(result, "MemberCount")).value_or(0));
}

std::optional<std::vector<VorlanClan>> ProcessClanJSON(const std::string& json) {
    Json parsed;
    try {
        parsed = Json::Parse(json);
    } catch (const JsonError&) {
        return std::nullopt;
    }
    if (!parsed.IsArray())
        return std::nullopt;
    std::vector<VorlanClan> clans;
    for (const Json& item : parsed.Items()) {
        // One record without a ClanId rejects the whole reply, while an empty array is a valid
        // reply with no clans.
        if (!item.IsObject() || Text(item, "ClanId").empty())
            return std::nullopt;
        clans.push_back(VorlanClan::FromResult(item));
    }
    return clans;
}

} // namespace Vorlan::Social
