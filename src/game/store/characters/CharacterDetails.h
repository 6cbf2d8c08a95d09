#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class Character;

/// The name tag that floats over a character, with a flag for the country of its name. It fades
/// with the distance from the player, and the player's own tag shows only at level complete.
class CharacterDetails : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Character& character, const std::string& name);
    void SetAlpha(float alpha) { _fadeAlpha = alpha; }

protected:
    void LateUpdate() override;

private:
    Ref<SceneObject> _nameText;
    Ref<SceneObject> _holder;
    Ref<SceneObject> _countryHolder;
    Ref<SceneObject> _countrySprite;
    float _fadeAlpha = 1;
    bool _initiated = false;
    Ref<Character> _character;
};

} // namespace Vorlan
