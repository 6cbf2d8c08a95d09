#pragma once

#include "game/online/profile/VorlanProfile.h"

#include "engine/scene/Component.h"

namespace Vorlan {

class Image;
class Text;

/// Says whether a friend is online now, or how long ago they were seen, and keeps saying it
/// while it shows. Players who are no friend of ours have no such line.
class OnlineStatusUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(VorlanProfilePtr profile);
    void Refresh();

private:
    void OnEnable() override;
    Routine RefreshRoutine();

    Ref<Image> _onlineIcon;
    Ref<Image> _offlineIcon;
    Ref<Text> _onlineStatus;
    VorlanProfilePtr _vorlanProfile;
};

} // namespace Vorlan
