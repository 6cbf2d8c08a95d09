#pragma once

#include "game/online/profile/PlayerFriend.h"

#include "shared/ProfileEntityData.h"
#include "shared/ReadOnlyEntityData.h"

#include "engine/base/Event.h"
#include "engine/base/Json.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vorlan {

/// The backend's codes for where a player is. Profiles start in the United States, North
/// America, and nothing moves them.
enum class CountryCode { US = 235 };
enum class ContinentCode { NA = 4 };

/// The codes as the backend reads them.
constexpr std::string_view ToString(CountryCode code) {
    switch (code) {
    case CountryCode::US: return "US";
    }
    return "";
}
constexpr std::string_view ToString(ContinentCode code) {
    switch (code) {
    case ContinentCode::NA: return "NA";
    }
    return "";
}

/// The public face of one player, as every screen shows it: ids, name, avatar, level and
/// equipment, and what the local player's friend lists and clan say of them. Built from the
/// backend's entity profile, or for the local player from the local records. Shared, so that a
/// profile refreshed in the cache is the one that its holders see.
class VorlanProfile {
public:
    /// From an entity profile body: its lineage, avatar and the two entity objects.
    explicit VorlanProfile(const Json& entityProfile);
    /// For the local player, from the local records.
    VorlanProfile(std::string masterID, std::string titlePlayerID,
                  const ClientServerShared::ProfileEntityData& data,
                  const ClientServerShared::ReadOnlyEntityData& readOnlyData);

    VorlanProfile(const VorlanProfile&) = delete;
    VorlanProfile& operator=(const VorlanProfile&) = delete;

    /// Takes the ids and avatar of an entity profile body, then the records in its objects
    /// "data" and "readonly"; one that is missing or unreadable leaves its fields as they were.
    void Refresh(const Json& entityProfile);
    /// Equipment from the entity record; raises `OnProfileUpdated`.
    void RefreshProfileEntityData(const ClientServerShared::ProfileEntityData& data);
    /// Name, avatar and level from the read-only entity record; raises `OnProfileUpdated`.
    void RefreshReadOnlyEntityData(const ClientServerShared::ReadOnlyEntityData& data);

    /// Attaches the relation from a friend record, replacing any earlier one.
    void SetFriendData(const Json& friendInfo);
    /// The player is no longer in the local player's friend lists.
    void ClearFriendData() { _playerFriend.reset(); }
    void UpdateAvatarURL(std::string avatarURL) { _avatarURL = std::move(avatarURL); }
    void SetClan(std::string clanID);
    void LeftClan();
    void SetReferalRewardNotClaimable() { _referalRewardClaimable = true; }

    const std::string& MasterPlayerID() const { return _masterPlayerID; }
    /// The key of the profile cache.
    const std::string& TitlePlayerID() const { return _titlePlayerID; }
    const std::string& DisplayName() const { return _displayName; }
    const std::string& AvatarURL() const { return _avatarURL; }
    int Level() const { return _playerLevel; }
    const std::string& EquipedCharacter() const { return _equipedCharacter; }
    const std::vector<std::string>& EquipedItems() const { return _equipedItems; }
    /// Null unless the player is in the local player's friend lists.
    PlayerFriend* GetPlayerFriend() const { return _playerFriend.get(); }
    bool HasFriendData() const { return _playerFriend != nullptr; }
    bool InClan() const { return _inClan; }
    /// Empty when not in a clan.
    const std::string& ClanID() const { return _clanID; }
    bool ReferralRewardClaimable() const { return _referalRewardClaimable; }
    Vorlan::CountryCode CountryCode() const { return _countryCode; }
    Vorlan::ContinentCode ContinentCode() const { return _continentCode; }
    /// Whether this is the local player, by the master player id.
    bool IsOurProfile() const;

    /// When the entity or read-only record is refreshed.
    Event<> OnProfileUpdated;

private:
    std::string _masterPlayerID;
    std::string _titlePlayerID;
    std::string _displayName;
    std::string _avatarURL;
    int _playerLevel = 0;
    std::string _equipedCharacter;
    std::vector<std::string> _equipedItems;
    std::unique_ptr<PlayerFriend> _playerFriend;
    bool _inClan = false;
    std::string _clanID;
    bool _referalRewardClaimable = false;
    Vorlan::CountryCode _countryCode = Vorlan::CountryCode::US;
    Vorlan::ContinentCode _continentCode = Vorlan::ContinentCode::NA;
};

using VorlanProfilePtr = std::shared_ptr<VorlanProfile>;

} // namespace Vorlan
