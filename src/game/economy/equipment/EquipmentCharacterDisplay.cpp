/*
 * Passes the picked character on to the name label and the 3D preview stage. Init fetches the
 * stage from the game controller, and the other methods forward to it. Without a stage,
 * ShowCharacter still records the config and sets the name.
 */
#include "game/economy/equipment/EquipmentCharacterDisplay.h"

#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "game/core/Service.h"
#include "game/economy/CatalogCharacterConfig.h"
#include "game/economy/equipment/EquipmentRTEnviroment.h"
#include "game/world/GameController.h"

namespace Vorlan {

VORLAN_COMPONENT(EquipmentCharacterDisplay);

void EquipmentCharacterDisplay::Describe(Fields& fields) {
    fields("characterNameText", _characterNameText);
}

void EquipmentCharacterDisplay::Init() {
    _gameController = Service<GameController>::Get();
    // The stage registers itself when it is created, so Init has to run after that to find it.
    if (_gameController)
        _rtEnviroment = _gameController->RTEnviroments().EquipmentRTEnviroment();
}

void EquipmentCharacterDisplay::ShowCharacter(const CatalogCharacterConfig& config) {
    _activeCharacterConfig = &config;
    // The catalog's name is English; a term named after the item says it in the player's language.
    if (_characterNameText)
        _characterNameText->SetText(Localization::Has(config.ItemId)
                                        ? Localization::Translate(config.ItemId)
                                        : config.DisplayName);
    if (_rtEnviroment)
        _rtEnviroment->ShowCharacter(config);
}

// Switch the stage on before calling ShowCharacter: an inactive stage clears its old model but
// puts up no new one.
void EquipmentCharacterDisplay::RenderEquipmentMenu(bool on) {
    if (_rtEnviroment)
        _rtEnviroment->Object().SetActive(on);
}

void EquipmentCharacterDisplay::SpinBy(float canvasUnits) {
    if (_rtEnviroment)
        _rtEnviroment->SpinBy(canvasUnits);
}

} // namespace Vorlan
