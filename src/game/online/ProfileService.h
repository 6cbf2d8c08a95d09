#pragma once

#include "engine/scene/Component.h"
#include "game/core/player/ClientPlayerInfo.h"
#include "game/online/ProfileRemote.h"
#include "game/online/profile/ProfileCache.h"

namespace Vorlan {

/// The local player's account: holds the client player info with its records. In a game that
/// never logs in, the player stays offline and only the local records are used.
class ProfileService : public Component {
public:
    void Describe(Fields& fields) override;

    /// Sets up the local player's records. Called once by start-up.
    void Init();
    bool IsLoggedIn() const { return _isLoggedIn; }
    /// Whether this is the first run of the game on this device, decided when the service is
    /// created.
    bool IsFirstLaunch() const { return _isFirstLaunch; }
    static constexpr std::string_view cFirstLaunchKey = "FirstLaunch";
    /// Null before `Init`.
    ClientPlayerInfo* GetClientPlayerInfo() const { return _clientPlayerInfo.get(); }

    /// Null when the scene gives none.
    ProfileCache* GetProfileCache() const { return _profileCache.Get(); }
    /// The local player's profile, kept in step with the local records. Null before `Init`.
    const VorlanProfilePtr& LocalProfile() const { return _localProfile; }
    /// The entity sync puts the profile that it cached here; null changes nothing.
    void SetLocalProfile(VorlanProfilePtr profile);

    /// The account requests of the screens.
    ProfileRemote& Remote() { return _remote; }

    /// The local player's entity record, or null before `Init`.
    static ClientServerShared::ProfileEntityData* EntityData();

private:
    void OnCreate() override;
    void OnDestroy() override;

    void RefreshLocalProfile();

    Ref<ProfileCache> _profileCache;
    std::unique_ptr<ClientPlayerInfo> _clientPlayerInfo;
    VorlanProfilePtr _localProfile;
    ProfileRemote _remote{*this};
    bool _isLoggedIn = false;
    bool _isFirstLaunch = false;
};

} // namespace Vorlan
