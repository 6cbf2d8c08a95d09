#pragma once

#include "engine/base/Ref.h"

namespace Vorlan {

class EquipmentRTEnviroment;
class PinataEnvironment;

/// Where the screens find the small 3D scenes that draw into their render textures: the pinata
/// smash scene and the equipment turntable. The game controller holds it from its creation, so
/// that the scenes can register whenever they start, even before the game is initialised.
class RTEnviroments {
public:
    Ref<Vorlan::PinataEnvironment> PinataRTEnvironment() const { return _pinataRTEnvironment; }
    Ref<Vorlan::EquipmentRTEnviroment> EquipmentRTEnviroment() const {
        return _equipmentRTEnviroment;
    }

    void SetPinataEnviroment(Ref<Vorlan::PinataEnvironment> environment) {
        _pinataRTEnvironment = environment;
    }
    void SetEquipmentRTEnviroment(Ref<Vorlan::EquipmentRTEnviroment> environment) {
        _equipmentRTEnviroment = environment;
    }

private:
    Ref<Vorlan::PinataEnvironment> _pinataRTEnvironment;
    Ref<Vorlan::EquipmentRTEnviroment> _equipmentRTEnviroment;
};

} // namespace Vorlan
