/*
 * Gathers the state to be saved into one shared entity record and then has GameHooks store it. The
 * service registers under its own type and, if the place is free, as the general progress saver,
 * so callers of either reach the same SaveProgress.
 */
#include "game/store/ProgressionService.h"

#include "engine/base/Log.h"
#include "game/core/Service.h"
#include "game/store/Store.h"
#include "game/store/characters/Character.h"
#include "game/store/core/GameHooks.h"
#include "game/store/currency/CurrencyService.h"
#include "game/store/player/PlayerController.h"
#include "shared/ProfileEntityData.h"

namespace Vorlan {

VORLAN_COMPONENT(ProgressionService);

void ProgressionService::OnCreate() {
    Service<ProgressionService>::Register(this);
    // Whatever saves progress already keeps doing so; this one stands in when nothing does.
    if (!Service<ProgressSaver>::Exists())
        Service<ProgressSaver>::Register(this);
}

void ProgressionService::OnDestroy() {
    Service<ProgressionService>::Unregister(this, true);
    Service<ProgressSaver>::Unregister(this);
}

void ProgressionService::SaveProgress() {
    Log::Info("Saving game");
    ClientServerShared::ProfileEntityData* record = GameHooks::EntityData();
    if (!record)
        return;
    // Each part is written only when its source exists, so a missing player, store or currency
    // service leaves the record's earlier value standing instead of clearing it.
    if (const Ref<PlayerController> player = Service<PlayerController>::Get();
        player && player->Character())
        record->PlayerPosition = player->Character()->Object().Position();
    if (const Store* store = Store::Active())
        record->PlayerStoreData = store->Save();
    if (const Ref<CurrencyService> currency = Service<CurrencyService>::Get())
        record->SoftCurrency = currency->SoftCurrency();
    // Comes last, so that the stored record holds the parts written above.
    GameHooks::SaveEntityData();
}

} // namespace Vorlan
