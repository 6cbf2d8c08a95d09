#include "game/online/ProfileService.h"

#include "game/core/Service.h"

namespace Vorlan {

VORLAN_COMPONENT(ProfileService);

void ProfileService::OnCreate() { Service<ProfileService>::Register(this); }

void ProfileService::OnDestroy() { Service<ProfileService>::Unregister(this, true); }

void ProfileService::Init() {
    _clientPlayerInfo = std::make_unique<ClientPlayerInfo>();
    _clientPlayerInfo->Init();
}

ClientServerShared::ProfileEntityData* ProfileService::EntityData() {
    const Ref<ProfileService> service = Service<ProfileService>::Get();
    ClientPlayerInfo* info = service ? service->GetClientPlayerInfo() : nullptr;
    return info ? &info->GetClientEntityData().Data() : nullptr;
}

} // namespace Vorlan
