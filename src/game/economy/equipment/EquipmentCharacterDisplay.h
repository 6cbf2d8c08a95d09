#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class CatalogCharacterConfig;
class EquipmentRTEnviroment;
class GameController;
class Text;

/// The equipment screen's view of the picked character: its name, and its model in the 3D
/// preview, which it switches on while the screen shows.
class EquipmentCharacterDisplay : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    void ShowCharacter(const CatalogCharacterConfig& config);
    void RenderEquipmentMenu(bool on);
    /// Turns the preview by a swipe of so many canvas units.
    void SpinBy(float canvasUnits);

    const CatalogCharacterConfig* ActiveCharacterConfig() const { return _activeCharacterConfig; }
    Ref<EquipmentRTEnviroment> Enviroment() const { return _rtEnviroment; }

private:
    Ref<Text> _characterNameText;
    const CatalogCharacterConfig* _activeCharacterConfig = nullptr;
    Ref<EquipmentRTEnviroment> _rtEnviroment;
    Ref<GameController> _gameController;
};

} // namespace Vorlan
