#pragma once

#include "game/online/OnlineFixture.h"

#include "game/core/network/NetworkService.h"
#include "game/social/SocialConnection.h"

#include "engine/platform/HiddenDisplay.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UISystem.h"
#include "support/KeepPicture.h"

#include <cstdlib>

namespace Vorlan::Testing {

struct PhoneScreen {
    HiddenDisplay display{Vector2(540, 960)};
};

/// The online game's social screens against the backend inside it, on a phone-sized screen
/// that tests can take pictures of.
class SocialScreensFixture : protected PhoneScreen, public OnlineFixture {
protected:
    /// Writes a picture of the screen when VORLAN_PICTURES names a folder.
    void Picture(const std::string& name) {
        engine->Draw();
        if (std::getenv("VORLAN_PICTURES"))
            KeepPicture(name, 540, 960, Renderer::Get().ReadPixels());
    }

    bool GoOnline() {
        const Ref<NetworkService> network = Service<NetworkService>::Get();
        network->TryEnableOnlineMode();
        return RunUntil([&] {
            const Ref<Social::SocialConnection> social = Service<Social::SocialConnection>::Get();
            return network->InOnlineMode() && social && social->Connected();
        });
    }

    template <class T> T& Screen() {
        return Service<UIService>::Get()->ViewStack()->GetViewModel<T>();
    }

    std::vector<std::string> ShownTexts() const {
        std::vector<std::string> texts;
        for (const UIControlInfo& control : UISystem::Get().VisibleControls())
            if (!control.text.empty())
                texts.push_back(control.text);
        return texts;
    }
};

} // namespace Vorlan::Testing
