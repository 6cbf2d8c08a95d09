#pragma once

#include "game/ui/ViewModel.h"

namespace Vorlan {

class GameController;

/// The Store tab's page, which is empty until the shop opens.
class StoreViewModel : public ViewModel {
public:
    void Show() override { ViewModel::Show(); }

private:
    void OnStart() override;

    Ref<GameController> _gameController;
};

} // namespace Vorlan
