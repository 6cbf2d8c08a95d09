#pragma once

#include "game/online/profile/VorlanProfile.h"

#include "engine/content/Assets.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Vorlan {

class AvatarDisplay;
class Image;
class Sprite;

/// A player's face in a round frame: the portrait that stands for the player wherever the social
/// screens show them, on a backdrop colour picked from the player's id, so that one player
/// always looks the same.
class ProfilePortrait : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const VorlanProfilePtr& profile);

private:
    std::vector<Color> _backdrops;
    Ref<Image> _face;
    Ref<Image> _backdrop;
    Ref<AvatarDisplay> _avatar;
};

} // namespace Vorlan
