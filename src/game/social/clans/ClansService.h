#pragma once

#include "game/online/PipelineClans.h"
#include "game/online/VorlanError.h"
#include "game/social/clans/ClanCache.h"
#include "game/social/clans/SuggestedClans.h"
#include "game/social/clans/VorlanClan.h"

namespace Vorlan::Social {

/// Creates, finds, joins and leaves clans through the server functions, keeps the clans it has
/// met, and holds the local player's own clan, whose chat the channel table then follows. It is
/// also the connection pipeline's clan step.
class ClansService : public PipelineClans {
public:
    using OnFailure = Callback<const ErrorCodes::VorlanError&>;

    /// The new clan becomes the player's clan; a refusal is a failure.
    void CreateClan(const std::string& clanName, const std::string& description,
                    const std::string& badgeID, Callback<> onSuccess, OnFailure onFailure);
    void JoinClan(const std::string& clanID, Callback<> onSuccess, OnFailure onFailure);
    /// Leaves the player's clan; a refused or failed leave keeps it.
    void LeaveClan(Callback<> onSuccess, OnFailure onFailure);

    /// Makes it the player's clan and renews the channels.
    void SetClanForLocalPlayer(const VorlanClan& clan);
    /// Asks the backend for the player's memberships and takes the first as the player's clan.
    void FindClanOfLocalPlayer(Callback<> onDone);
    void FindClanForLocalPlayer(Callback<> onDone) override {
        FindClanOfLocalPlayer(std::move(onDone));
    }
    const std::optional<VorlanClan>& PlayerClan() const { return _playerClan; }

    // Group calls made directly, which nothing in the game uses yet.
    using OnGroupFailure = Callback<const PlayFab::Error&>;
    /// The groups that an entity ({"Id", "Type"}) belongs to, as the backend lists them.
    void GetGroupMemberships(const Json& entityKey, Callback<const Json&> onComplete,
                             OnGroupFailure onFailure);
    /// Adds the local player to the clan as a member.
    void AddMemberToClan(const std::string& clanID, Callback<> onComplete,
                         OnGroupFailure onFailure);
    /// Asks the clan to take the local player in.
    void ApplyToClan(const std::string& clanID, Callback<> onComplete, OnGroupFailure onFailure);
    /// The clan's shared data with its members.
    void GetClanGroupData(const std::string& clanID, Callback<const Json&> onComplete,
                          OnGroupFailure onFailure);

    Social::ClanCache& GetClanCache() { return _clanCache; }
    Social::SuggestedClans& Suggestions() { return _suggestedClans; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void LeftClan();

    Social::ClanCache _clanCache;
    Social::SuggestedClans _suggestedClans{_clanCache};
    std::optional<VorlanClan> _playerClan;
};

} // namespace Vorlan::Social
