/*
 * Owns the local player's records and the profile built from them, and makes them reachable
 * through the service registry. Creation registers the service and settles the first-launch flag;
 * `Init` later builds the records, then the profile, then the subscription that copies saved
 * records into the profile. Until `Init` has run, the getters for these give null.
 */
#include "game/online/ProfileService.h"

#include "game/core/Service.h"

#include "engine/platform/Preferences.h"

namespace Vorlan {

VORLAN_COMPONENT(ProfileService);

void ProfileService::Describe(Fields& fields) { fields("profileCache", _profileCache); }

void ProfileService::OnCreate() {
    Service<ProfileService>::Register(this);
    // Only the key's presence counts: it is there from the first run on.
    if (!Preferences::HasKey(cFirstLaunchKey)) {
        // First run: no key, so the flag is set and the mark written. Next run: the key is found
        // and the flag stays false.
        _isFirstLaunch = true;
        Preferences::SetString(cFirstLaunchKey, "False");
    }
}

void ProfileService::OnDestroy() { Service<ProfileService>::Unregister(this, true); }

void ProfileService::Init() {
    _clientPlayerInfo = std::make_unique<ClientPlayerInfo>();
    _clientPlayerInfo->Init();
    ClientEntityData& entity = _clientPlayerInfo->GetClientEntityData();
    // Built after the player info's own `Init`, since the ids and both records are read from it
    // here.
    _localProfile = std::make_shared<VorlanProfile>(ClientPlayerInfo::MasterPlayerID(),
                                                    ClientPlayerInfo::TitlePlayerID(),
                                                    entity.Data(), entity.ReadOnlyData());
    if (_profileCache) {
        _profileCache->Init(*this);
        _profileCache->AddVorlanProfileToCache(_localProfile);
    }
    // Subscribed last, because the handler uses the player info and the profile without a null
    // check.
    entity.OnClientEntityDataSaved.Subscribe(this, &ProfileService::RefreshLocalProfile);
}

// Ignoring null keeps `_localProfile` set once `Init` has run, which the refresh relies on. Later
// refreshes go to the profile put here, not to the one from `Init`.
void ProfileService::SetLocalProfile(VorlanProfilePtr profile) {
    if (profile)
        _localProfile = std::move(profile);
}

/// What other players see of the local player follows every save.
void ProfileService::RefreshLocalProfile() {
    ClientEntityData& entity = _clientPlayerInfo->GetClientEntityData();
    _localProfile->RefreshProfileEntityData(entity.Data());
    _localProfile->RefreshReadOnlyEntityData(entity.ReadOnlyData());
}

// Gives null when the service is not registered or has no player info yet. The record belongs to
// the player info, so callers must not delete it.
ClientServerShared::ProfileEntityData* ProfileService::EntityData() {
    const Ref<ProfileService> service = Service<ProfileService>::Get();
    ClientPlayerInfo* info = service ? service->GetClientPlayerInfo() : nullptr;
    return info ? &info->GetClientEntityData().Data() : nullptr;
}

} // namespace Vorlan
