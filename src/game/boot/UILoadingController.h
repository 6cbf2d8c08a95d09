#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

/// Loads the UI scenes one after another and moves their screens onto the view stack, so that
/// every screen lives under the main canvas and the UI scenes themselves go again.
class UILoadingController : public Component {
public:
    static constexpr std::string_view cMainMenuScene = "UIMainMenu";
    static constexpr std::string_view cGameMenuScene = "UIGameMenu";
    static constexpr std::string_view cSettingsPopupScene = "UISettings";
    static constexpr std::string_view cSocialScene = "UISocial";
    static constexpr std::string_view cStoreScene = "UIStore";
    static constexpr std::string_view cProfileScene = "UIProfile";
    static constexpr std::string_view cDailyRewardsScene = "UIDailyRewards";
    static constexpr std::string_view cClansPopupScene = "UIClansPopups";
    static constexpr std::string_view cPinataPopupScene = "UIPinata";
    static constexpr std::string_view cEquipmentScene = "UIEquipment";
    static constexpr std::string_view cEventsScene = "UIEvents";
    static constexpr std::string_view cMessagesScene = "UIMail";

    /// An eighth for each UI scene that made it.
    float UISceneProgress() const { return float(_uiScenesLoaded) * 0.125f; }

    /// The three UI scenes of start-up, in order.
    Routine LoadScenes();
    Routine LoadViewModel(std::string sceneName);

private:
    int _uiScenesLoaded = 0;
};

} // namespace Vorlan
