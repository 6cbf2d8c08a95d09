#pragma once

#include "game/online/VorlanError.h"
#include "game/online/profile/VorlanProfile.h"

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Vorlan {

class ProfileService;

/// Keeps one profile per title player id for the whole run, and fetches the missing ones from
/// the backend, one at a time or in a batch. Whoever asks for an id that is already being
/// fetched waits for that one request and is then served from the cache.
class ProfileCache : public Component {
public:
    using OnProfile = Callback<const VorlanProfilePtr&>;
    using OnProfiles = Callback<const std::vector<VorlanProfilePtr>&>;
    using OnFailure = Callback<const ErrorCodes::VorlanError&>;

    void Init(ProfileService& profileService);

    /// Puts the profile under its title player id, replacing any entry.
    void AddVorlanProfileToCache(VorlanProfilePtr profile);
    /// Refreshes the cached profile of the body's player in place, so that its holders see the
    /// change, or caches a new one. Returns the cached profile.
    VorlanProfilePtr AddEntityProfileToCache(const Json& entityProfile);
    /// The cached profile, or null; fetches nothing.
    VorlanProfilePtr Find(const std::string& titlePlayerID) const;

    /// True when `onSuccess` was called at once from the cache. Otherwise the profile is
    /// fetched, or the fetch in flight is waited for; an empty id calls neither callback.
    bool GetPlayerFromCache(const std::string& titlePlayerID, OnProfile onSuccess,
                            OnFailure onFailure);
    /// The backend's entity profile of one player, as its body.
    void GetEntityProfileRemote(const std::string& playerID, Callback<const Json&> onSuccess,
                                OnFailure onFailure);
    /// Fetches the profiles of all the ids in one request and caches them, each as a new object.
    /// `onSuccess` gets those that the backend returned, in its order; a failure is logged and
    /// reaches `onFailure`, so that a caller's wait ends.
    void CacheProfilesRemote(const std::vector<std::string>& titlePlayerIDs, OnProfiles onSuccess,
                             OnFailure onFailure = nullptr);
    bool IsProcessing(const std::string& titlePlayerID) const {
        return _profilesProcessing.contains(titlePlayerID);
    }

    /// Waits a frame at a time while the id is being fetched.
    Routine WaitForAvatarProcessing(std::string playerID);

private:
    Routine GetWhenProcessed(std::string titlePlayerID, OnProfile onSuccess, OnFailure onFailure);

    Ref<ProfileService> _profileService;
    std::map<std::string, VorlanProfilePtr, std::less<>> _cache;
    std::set<std::string, std::less<>> _profilesProcessing;
};

} // namespace Vorlan
