#pragma once

#include "game/economy/inventory/InventoryItem.h"
#include "game/economy/pinata/PinataPicture.h"
#include "game/ui/ViewModel.h"

#include <optional>

namespace Vorlan {

class CatalogContainerConfig;
class EconomyService;
class GameController;
class PinataEnvironment;
class RawImage;
class UIService;
struct PinataConfig;

/// The upgrade animation, drawn full screen from the pinata scene: the old pinata drops in,
/// glows, trembles and shoots rays at a rising note, then bursts into the upgraded one, which
/// is opened on the smash screen.
class PinataUpgradeViewModel : public ViewModel {
public:
    void Describe(Fields& fields) override;

    void Show(const PinataConfig& originalPinata, const InventoryItem& upgradedPinata);
    Routine UpgradeRoutine();

    static constexpr float cPitchIncrease = 0.1f;
    /// Ray particles of step `i` of 30: one more every five steps, five at most.
    static int RayParticles(int step) { return std::min(step / 5, 5); }

private:
    /// However the screen goes, its picture goes with it.
    void OnDisable() override;

    Ref<RawImage> _renderImage;
    Ref<GameController> _gameController;
    Ref<EconomyService> _economyService;
    Ref<UIService> _uiManager;
    Ref<PinataEnvironment> _pinataEnvironment;
    std::optional<InventoryItem> _upgradedPinata;
    const PinataConfig* _originalPinata = nullptr;
    const CatalogContainerConfig* _containerConfig = nullptr;
    PinataPicture _picture;
    float _pitch = 1;
};

} // namespace Vorlan
