/*
 * Ties the magnet to its character and gives its trigger sphere the configured radius, which
 * SetMagnetRadius can change later without another Init.
 */
#include "game/store/characters/CharacterMagnet.h"

#include "game/store/characters/Character.h"
#include "game/store/config/PlayerConfig.h"
#include "game/store/core/Bodies.h"

namespace Vorlan {

VORLAN_COMPONENT(CharacterMagnet);

void CharacterMagnet::Init(class Character& character) {
    _character = &character;
    SetMagnetRadius(PlayerConfig::Get().CharacterMagnetRadius);
    _initiated = true;
}

void CharacterMagnet::SetMagnetRadius(float radius) { Bodies::SetTriggerSphere(Object(), radius); }

} // namespace Vorlan
