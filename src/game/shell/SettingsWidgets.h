#pragma once

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/content/Assets.h"
#include "engine/scene/Component.h"
#include "engine/ui/Localization.h"
#include "game/core/remoteconfig/FeatureLocks.h"

namespace Vorlan {

class Button;
class Image;
class LocalizedText;
class RectTransform;

/// The on/off switch of a settings row: a tinted pill with a term for each state, and an error
/// look for a sign-in that failed.
class SettingsToggleButton : public Component {
public:
    void Describe(Fields& fields) override;

    /// Bound to its button: flips, tells `OnToggled`, and shows the new state with a sound.
    void OnPressed();
    void ShowActive();
    void ShowInActive();
    void ShowError();
    bool Toggled() const { return _toggled; }

    Event<bool> OnToggled;

private:
    void ShowLook(Color color, const Term& term);

    Ref<Button> _button;
    Ref<LocalizedText> _textLocalize;
    Ref<Image> _image;
    Color _on{0.49f, 0.77f, 0.42f, 1};
    Color _off{0.65f, 0.6f, 0.57f, 1};
    Color _error{0.9f, 0.35f, 0.3f, 1};
    Term _onKey;
    Term _offKey;
    Term _errorKey;
    bool _toggled = false;
};

/// A small group of extra buttons that slides out from the edge of the settings screen.
class SettingsButton : public Component {
public:
    void Describe(Fields& fields) override;

    /// Bound to the group's own button: opens or closes it, from wherever it is.
    void OnSettingsPressed();
    bool IsOpen() const { return _open; }

private:
    void OnStart() override;

    float _closedX = 0;
    float _openX = 0; ///< Not read: the holder's width decides how far it opens.
    Ref<RectTransform> _buttonsHolder;
    Ref<SceneObject> _gdprButton;
    bool _open = false;
    Ref<RectTransform> _rectTransform;
    Asset<LocalFeatureLocksConfig> _featuresConfig;
};

} // namespace Vorlan
