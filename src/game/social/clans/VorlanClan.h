#pragma once

#include "engine/base/Json.h"

#include <optional>
#include <string>
#include <vector>

namespace Vorlan::Social {

/// One clan as the game knows it: its group id, name and description, its chat channel, and
/// what the suggestions tell of its members and badge.
class VorlanClan {
public:
    VorlanClan() = default;
    VorlanClan(std::string clanID, std::string clanName, std::string clanDescription,
               std::string badgeID = {}, int memberCount = 0);
    /// From a group record ({"Group": {"Id"}, "GroupName"}), which carries no description, and
    /// the clan's shared data ({"Description": {"Value"}, "BadgeID": {"Value"}}) when it is
    /// known, which gives its description and badge.
    static VorlanClan FromGroup(const Json& group, const Json& sharedData = Json());
    /// From a suggestion record (ID, ClanId, Name, Description, BadgeID, MemberCount as text).
    static VorlanClan FromResult(const Json& result);

    const std::string& ClanID() const { return _clanID; }
    const std::string& ClanName() const { return _clanName; }
    const std::string& ClanDescription() const { return _clanDescription; }
    const std::string& ChannelID() const { return _channelID; }
    int MemberCount() const { return _memberCount; }
    /// Empty when unknown; the badges config finds the badge for it.
    const std::string& BadgeID() const { return _badgeID; }

private:
    std::string _clanID, _clanName, _clanDescription, _channelID, _badgeID;
    int _memberCount = 0;
};

/// The clans of a suggestion reply, in order; none when the text is not an array of clan
/// records.
std::optional<std::vector<VorlanClan>> ProcessClanJSON(const std::string& json);

} // namespace Vorlan::Social
