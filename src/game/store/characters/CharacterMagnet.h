#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class Character;

/// The trigger sphere around a character through which it reaches stacks and loose goods.
class CharacterMagnet : public Component {
public:
    Ref<class Character> Character() const { return _character; }
    void Init(class Character& character);
    void SetMagnetRadius(float radius);

private:
    Ref<class Character> _character;
    bool _initiated = false;
};

} // namespace Vorlan
