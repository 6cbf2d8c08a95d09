/*
 * Fills a player's profile from backend JSON or from local records. Both constructors lead to the
 * same two refresh methods, which copy a record into the fields and then raise OnProfileUpdated.
 * Friend and clan data are set separately, and those setters raise no event.
 */
#include "game/online/profile/VorlanProfile.h"

#include "game/core/player/ClientPlayerInfo.h"

#include "engine/base/Log.h"

namespace Vorlan {
namespace {

using ClientServerShared::ProfileEntityData;
using ClientServerShared::ReadOnlyEntityData;

// Refresh passes the field's present value as the fallback, so a key that is missing or not a
// string leaves the field unchanged.
std::string TextOr(const Json& value, std::string fallback) {
    return value.IsString() ? value.AsString() : std::move(fallback);
}

/// The escaped record in an entity object, or none when it is missing or empty.
std::optional<std::string> ObjectText(const Json& objects, std::string_view key) {
    const Json& text = objects[key]["EscapedDataObject"];
    if (text.IsString() && !text.AsString().empty())
        return text.AsString();
    // A profile asked for as objects carries the record itself.
    const Json& object = objects[key]["DataObject"];
    // Dumped back to text, so that both forms go through the same FromJson.
    if (object.IsObject())
        return object.Dump();
    Log::Error("There was no entity object with key {}, or it was null/empty. Could not get the "
               "needed data for the VorlanProfile",
               key);
    return std::nullopt;
}

} // namespace

VorlanProfile::VorlanProfile(const Json& entityProfile) { Refresh(entityProfile); }

VorlanProfile::VorlanProfile(std::string masterID, std::string titlePlayerID,
                             const ProfileEntityData& data, const ReadOnlyEntityData& readOnlyData)
    : _masterPlayerID(std::move(masterID)), _titlePlayerID(std::move(titlePlayerID)) {
    RefreshProfileEntityData(data);
    RefreshReadOnlyEntityData(readOnlyData);
}

void VorlanProfile::Refresh(const Json& entityProfile) {
    const Json& lineage = entityProfile["Lineage"];
    _masterPlayerID = TextOr(lineage["MasterPlayerAccountId"], _masterPlayerID);
    _titlePlayerID = TextOr(lineage["TitlePlayerAccountId"], _titlePlayerID);
    _avatarURL = TextOr(entityProfile["AvatarUrl"], _avatarURL);
    const Json& objects = entityProfile["Objects"];
    // The ids and the avatar are already taken by now, but no event is raised on this way out.
    if (!objects.IsObject())
        return Log::Error("There was no entity objects for this profile, so we could not get the "
                          "needed data for the VorlanProfile");
    // An unreadable record is as good as none: what the profile had stays.
    try {
        if (const auto data = ObjectText(objects, ProfileEntityData::PLAYFAB_KEY))
            RefreshProfileEntityData(ProfileEntityData::FromJson(*data));
    } catch (const JsonError& error) {
        Log::Error("The entity record of '{}' is not read: {}", _titlePlayerID, error.what());
    }
    // A separate try, so that a bad entity record does not keep the name and level from being
    // read. When both records are good, OnProfileUpdated is raised twice, the first time with the
    // old name and level.
    try {
        if (const auto data = ObjectText(objects, ReadOnlyEntityData::PLAYFAB_KEY))
            RefreshReadOnlyEntityData(ReadOnlyEntityData::FromJson(*data));
    } catch (const JsonError& error) {
        Log::Error("The read-only record of '{}' is not read: {}", _titlePlayerID, error.what());
    }
}

void VorlanProfile::RefreshProfileEntityData(const ProfileEntityData& data) {
    // A record replaces the earlier values whole: one without a character clears the field, unlike
    // a missing record, which changes nothing.
    _equipedCharacter = data.EquipedCharacter.value_or("");
    _equipedItems = data.EquipedItems;
    OnProfileUpdated.Raise();
}

void VorlanProfile::RefreshReadOnlyEntityData(const ReadOnlyEntityData& data) {
    _displayName = data.DisplayName.value_or("");
    // Refresh reads this record after AvatarUrl, so the value here replaces that one.
    _avatarURL = data.AvatarURL.value_or("");
    _playerLevel = data.PlayerLevel;
    OnProfileUpdated.Raise();
}

void VorlanProfile::SetFriendData(const Json& friendInfo) {
    // The earlier PlayerFriend is destroyed here, so a pointer from GetPlayerFriend must not be
    // kept across this call.
    _playerFriend = std::make_unique<PlayerFriend>(friendInfo);
}

void VorlanProfile::SetClan(std::string clanID) {
    _inClan = true;
    _clanID = std::move(clanID);
}

void VorlanProfile::LeftClan() {
    _inClan = false;
    _clanID.clear();
}

bool VorlanProfile::IsOurProfile() const {
    return _masterPlayerID == ClientPlayerInfo::MasterPlayerID();
}

} // namespace Vorlan
