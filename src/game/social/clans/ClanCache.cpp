/*
 * Answers clan requests from memory, or else from two server calls in a row: the group first, then
 * its shared data. ReadClan joins both into one clan, keeps it and passes it on.
 */
#include "game/social/clans/ClanCache.h"

#include "game/online/BackendCalls.h"

namespace Vorlan::Social {

bool ClanCache::GetClanFromCache(const std::string& clanID, Callback<const VorlanClan&> onSuccess,
                                 OnFailure onFailure) {
    // On a hit onSuccess runs before the return, so true means the caller has already been
    // answered.
    if (const auto found = _cache.find(clanID); found != _cache.end()) {
        onSuccess(found->second);
        return true;
    }
    GetClanFromServer(clanID, std::move(onSuccess), std::move(onFailure));
    return false;
}

void ClanCache::GetClanFromServer(const std::string& clanID, Callback<const VorlanClan&> onComplete,
                                  OnFailure onFailure) {
    BackendCalls::CallPlayFab(
        "Group/GetGroup", {{"Group", {{"Id", clanID}, {"Type", "group"}}}},
        "PlayfabRequest: GetGroup",
        {this, [this, onComplete](const Json& group) { ReadClan(group, onComplete); }},
        {this,
         [onFailure](const PlayFab::Error& error) { onFailure(ErrorCodes::VorlanError(error)); }});
}

void ClanCache::ReadClan(const Json& group, Callback<const VorlanClan&> onRead) {
    // Built from the group alone, as the answer to give if the shared data cannot be fetched; a
    // failure of that second call does not reach onFailure.
    const VorlanClan bare = VorlanClan::FromGroup(group);
    const auto keep = [this, onRead](const VorlanClan& clan) {
        Keep(clan);
        onRead(clan);
    };
    BackendCalls::CallPlayFab(
        "Client/GetSharedGroupData", {{"SharedGroupId", bare.ClanID()}},
        "PlayfabRequest: GetSharedGroupData",
        {this,
         [group, keep](const Json& result) { keep(VorlanClan::FromGroup(group, result["Data"])); }},
        {this, [bare, keep](const PlayFab::Error&) { keep(bare); }});
}

} // namespace Vorlan::Social
