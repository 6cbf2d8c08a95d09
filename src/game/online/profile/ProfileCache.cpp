/*
 * Serves player profiles from memory and fetches those it lacks. `_cache` holds the finished
 * profiles and `_profilesProcessing` the ids with a request under way; both the single and the
 * batch fetch mark their ids before sending and clear them on either outcome. A lookup that meets
 * a marked id waits in a routine until the mark is gone and then starts over.
 */
#include "game/online/profile/ProfileCache.h"

#include "game/online/BackendCalls.h"
#include "game/online/ProfileService.h"

#include "engine/base/Log.h"

namespace Vorlan {
namespace {

VORLAN_COMPONENT(ProfileCache);

Json TitlePlayerEntity(const std::string& id) {
    return {{"Id", id}, {"Type", "title_player_account"}};
}

} // namespace

void ProfileCache::Init(ProfileService& profileService) { _profileService = &profileService; }

// A null profile is ignored. Whoever holds a replaced profile keeps the old object, which later
// refreshes through the cache no longer reach.
void ProfileCache::AddVorlanProfileToCache(VorlanProfilePtr profile) {
    if (profile)
        _cache[profile->TitlePlayerID()] = std::move(profile);
}

VorlanProfilePtr ProfileCache::AddEntityProfileToCache(const Json& entityProfile) {
    const Json& id = entityProfile["Lineage"]["TitlePlayerAccountId"];
    VorlanProfilePtr profile = id.IsString() ? Find(id.AsString()) : nullptr;
    if (profile) {
        profile->Refresh(entityProfile);
    } else {
        profile = std::make_shared<VorlanProfile>(entityProfile);
        AddVorlanProfileToCache(profile);
    }
    Log::Info("Added EntityProfile '{}'({}) to profile cache", profile->DisplayName(),
              profile->TitlePlayerID());
    return profile;
}

VorlanProfilePtr ProfileCache::Find(const std::string& titlePlayerID) const {
    const auto entry = _cache.find(titlePlayerID);
    return entry == _cache.end() ? nullptr : entry->second;
}

bool ProfileCache::GetPlayerFromCache(const std::string& titlePlayerID, OnProfile onSuccess,
                                      OnFailure onFailure) {
    if (titlePlayerID.empty()) {
        Log::Error("Empty string for titlePlayerID passed into GetPlayerFromCache");
        return false;
    }
    // Comes before the cache lookup, so an id that is cached but being fetched again is answered
    // with the outcome of that fetch.
    if (IsProcessing(titlePlayerID)) {
        StartRoutine(GetWhenProcessed(titlePlayerID, std::move(onSuccess), std::move(onFailure)));
        return false;
    }
    if (const VorlanProfilePtr profile = Find(titlePlayerID)) {
        onSuccess(profile);
        return true;
    }
    // Marked before the request goes out, so that a second call for this id waits instead of
    // sending another.
    _profilesProcessing.insert(titlePlayerID);
    Log::Error("Getting profile model from server, titlePlayerID = '{}'", titlePlayerID);
    GetEntityProfileRemote(
        titlePlayerID,
        {this,
         [this, titlePlayerID, onSuccess](const Json& body) {
             auto profile = std::make_shared<VorlanProfile>(body);
             AddVorlanProfileToCache(profile);
             // The profile is cached and the mark cleared before the callback runs, so a callback
             // that asks for the same id is served at once.
             _profilesProcessing.erase(titlePlayerID);
             onSuccess(profile);
         }},
        {this, [this, titlePlayerID, onFailure](const ErrorCodes::VorlanError& error) {
             Log::Error("Error Getting Players Account '{}', error = {}", titlePlayerID,
                        error.ToString());
             // Cleared before the callback, which may then ask for the id again and start a new
             // request.
             _profilesProcessing.erase(titlePlayerID);
             onFailure(error);
         }});
    return false;
}

// The parameters are taken by value because the routine outlives the call that started it. After a
// failed fetch the id is neither marked nor cached, so a waiter's new lookup sends a request of
// its own rather than inheriting the failure.
Routine ProfileCache::GetWhenProcessed(std::string titlePlayerID, OnProfile onSuccess,
                                       OnFailure onFailure) {
    Routine wait = WaitForAvatarProcessing(titlePlayerID);
    co_await wait;
    GetPlayerFromCache(titlePlayerID, onSuccess, onFailure);
}

Routine ProfileCache::WaitForAvatarProcessing(std::string playerID) {
    // The predicate may capture by reference, since `playerID` is a by-value parameter and lives
    // in the routine's own frame.
    co_await WaitWhile([&] { return IsProcessing(playerID); });
}

void ProfileCache::GetEntityProfileRemote(const std::string& playerID,
                                          Callback<const Json&> onSuccess, OnFailure onFailure) {
    BackendCalls::CallPlayFab(
        "Profile/GetProfile", {{"Entity", TitlePlayerEntity(playerID)}},
        "PlayfabRequest: GetEntityProfileRequest",
        {this,
         [onSuccess, onFailure](const Json& reply) {
             // A body that names no player cannot be filed: that is no answer.
             if (!reply["Profile"]["Lineage"]["TitlePlayerAccountId"].IsString())
                 return onFailure(ErrorCodes::VorlanError(
                     ErrorCodes::VorlanError::GameCode::Unknown, "The profile names no player"));
             onSuccess(reply["Profile"]);
         }},
        {this,
         [onFailure](const PlayFab::Error& error) { onFailure(ErrorCodes::VorlanError(error)); }});
}

void ProfileCache::CacheProfilesRemote(const std::vector<std::string>& titlePlayerIDs,
                                       OnProfiles onSuccess, OnFailure onFailure) {
    // The backend refuses an empty batch; there is nothing to wait for.
    if (titlePlayerIDs.empty())
        return onSuccess({});
    Json entities = Json::Array();
    for (const std::string& id : titlePlayerIDs) {
        // Lookups for these ids now wait for the batch. Ids already cached are fetched again all
        // the same.
        _profilesProcessing.insert(id);
        entities.Append(TitlePlayerEntity(id));
    }
    BackendCalls::CallPlayFab(
        "Profile/GetProfiles", {{"Entities", std::move(entities)}},
        "PlayfabRequest: GetEntityProfilesRequest",
        {this,
         [this, titlePlayerIDs, onSuccess](const Json& reply) {
             std::vector<VorlanProfilePtr> profiles;
             const Json& bodies = reply["Profiles"];
             if (bodies.IsArray())
                 for (const Json& body : bodies.Items()) {
                     auto profile = std::make_shared<VorlanProfile>(body);
                     if (profile->TitlePlayerID().empty())
                         continue;
                     _profilesProcessing.erase(profile->TitlePlayerID());
                     AddVorlanProfileToCache(profile);
                     profiles.push_back(std::move(profile));
                 }
             // Clears the ids that the reply left out. If A, B and C were asked for and only A and
             // C came back, B would stay marked and its waiters would never resume.
             for (const std::string& id : titlePlayerIDs)
                 _profilesProcessing.erase(id);
             // Runs last, when the cache and the marks are settled. A reply without a profile
             // array gives an empty list here, not a failure.
             onSuccess(profiles);
         }},
        {this, [this, titlePlayerIDs, onFailure](const PlayFab::Error& error) {
             for (const std::string& id : titlePlayerIDs)
                 _profilesProcessing.erase(id);
             onFailure(ErrorCodes::VorlanError(error));
         }});
}

} // namespace Vorlan
