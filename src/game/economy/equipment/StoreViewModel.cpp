/*
 * Looks up the game controller when the page starts and keeps the reference.
 */
#include "game/economy/equipment/StoreViewModel.h"

#include "game/core/Service.h"
#include "game/world/GameController.h"

namespace Vorlan {

VORLAN_COMPONENT(StoreViewModel);

void StoreViewModel::OnStart() { _gameController = Service<GameController>::Get(); }

} // namespace Vorlan
