#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace Vorlan {

class Text;
namespace StandIns {
enum class AdKind;
}

/// Puts the placeholder ads on screen: a full-screen card that counts down and can be closed at
/// any time, and a strip along the bottom for the banner. A rewarded card pays out only when it
/// is closed after its countdown has run out.
class AdPresenter : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the ad of `kind`; `finished(watchedToEnd)` runs when a full-screen card closes.
    void Present(StandIns::AdKind kind, std::function<void(bool)> finished);
    void HideBanner();
    /// Closes the card as the close button does.
    void CloseCard() { OnClosePressed(); }

    bool IsCardOpen() const { return bool(_finished); }
    bool IsBannerShown() const;
    /// Seconds left before the card counts as watched.
    float SecondsLeft() const { return _secondsLeft; }

private:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

    void OnClosePressed();
    void ShowCountdown();

    Ref<SceneObject> _card;
    Ref<Text> _title;
    Ref<Text> _countdown;
    Ref<SceneObject> _banner;
    float _rewardedSeconds = 5;     ///< How long a rewarded card runs before it pays out.
    float _interstitialSeconds = 3; ///< How long an interstitial runs before "done" shows.

    std::function<void(bool)> _finished;
    float _secondsLeft = 0;
    bool _rewarded = false;
    int _shownSeconds = -1;
};

} // namespace Vorlan
