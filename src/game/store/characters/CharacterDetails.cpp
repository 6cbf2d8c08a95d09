/*
 * Fills a character's floating tag with its name and flag once, then every frame places it over
 * the head, turns it along the camera's forward and fades it. LateUpdate does nothing until Init
 * has supplied the character. It asks the outfit for the head again each time, so a change of
 * clothes needs no call here.
 */
#include "game/store/characters/CharacterDetails.h"

#include "game/core/Service.h"
#include "game/store/characters/Character.h"
#include "game/store/characters/CharacterOutfit.h"
#include "game/store/config/PlayerConfig.h"
#include "game/store/core/Visuals.h"
#include "game/store/player/PlayerController.h"

namespace Vorlan {

VORLAN_COMPONENT(CharacterDetails);

void CharacterDetails::Describe(Fields& fields) {
    fields("nameText", _nameText);
    fields("holder", _holder);
    fields("countryHolder", _countryHolder);
    fields("countrySprite", _countrySprite);
}

void CharacterDetails::Init(Character& character, const std::string& name) {
    _character = &character;
    const PlayerConfig& config = PlayerConfig::Get();
    if (_countryHolder)
        _countryHolder->SetActive(false);
    // The flag holder, switched off above, comes back only for a name with a country whose index
    // lies inside Flags. The cast to size_t makes a negative index huge, so it fails the same
    // test.
    if (character.IsPlayer()) {
        if (_holder)
            _holder->SetActive(false);
    } else if (const auto country = config.AINamesCountry.find(name);
               country != config.AINamesCountry.end() && _countrySprite &&
               size_t(country->second) < config.Flags.size()) {
        if (_countryHolder)
            _countryHolder->SetActive(true);
        Visuals::SetSprite(*_countrySprite, config.Flags[size_t(country->second)]);
    }
    if (_nameText)
        Visuals::SetText(*_nameText, name);
    _fadeAlpha = 1;
    _initiated = true;
}

void CharacterDetails::LateUpdate() {
    if (!_initiated || !_character || !_holder)
        return;
    if (_character->IsPlayer() && !_character->LevelComplete()) {
        _holder->SetActive(false);
        return;
    }
    _holder->SetActive(true);
    const Ref<CharacterOutfit> outfit = _character->CharacterOutfit();
    const Ref<SceneObject> head = outfit ? outfit->HeadTransform() : nullptr;
    const Vector3 above =
        head ? head->Position() + Vector3::Up : _character->Object().Position() + Vector3::Up * 2;
    _holder->SetPosition(above);
    _holder->SetForward(Visuals::CameraForward());
    float fade = 1;
    if (const Ref<PlayerController> player = Service<PlayerController>::Get();
        player && player->Character()) {
        const float distance =
            Distance(player->Character()->Object().Position(), _character->Object().Position());
        // With a DetailsFadeEnd of 20, a tag 5 away gets 1 - 0.25 = 0.75, and from 20 onward it
        // gets 0.
        fade = 1 - Clamp01(distance / PlayerConfig::Get().DetailsFadeEnd);
    }
    // The lower value wins: SetAlpha can dim the tag but cannot lift it above the distance fade.
    Visuals::SetAlpha(*_holder, std::min(_fadeAlpha, fade));
}

} // namespace Vorlan
