#pragma once

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/content/ConfigAsset.h"
#include "engine/scene/Component.h"

namespace Vorlan {

/// The theme's colours, which themed elements take their colours from.
class UIColorConfig : public ConfigAsset, public Tracked {
public:
    void Describe(Fields& fields) override;

    /// Tells every themed element to take its colours again.
    void UpdateVisuals() { UpdateUIVisuals.Raise(); }
    Event<> UpdateUIVisuals;

    Color PrimaryColor{0.5f, 0.5f, 0.5f, 1};
    Color SecondaryColor{0, 0, 1, 1};
    Color TertiaryColor{1, 0.92156863f, 0.015686275f, 1};
    Color PrimaryButtonColor{0, 1, 1, 1};
    Color SecondaryButtonColor{0, 0, 1, 1};
    Color TertiaryButtonColor{1, 0.92156863f, 0.015686275f, 1};
    Color GreenButtonColor{0, 1, 0, 1};
    Color RedButtonColor{1, 0, 0, 1};
    Color BlueButtonColor{0, 0, 1, 1};
    Color YellowButtonColor{1, 0.92156863f, 0.015686275f, 1};
};

/// The base of an element that takes its colours from the theme, by importance.
class UIBase : public Component {
public:
    enum class UIColor {
        Primary,
        Secondary,
        Tertiary,
        ButtonPrimary,
        ButtonSecondary,
        ButtonTertiary,
        Green,
        Red,
        Blue,
        Yellow,
        White,
    };

    /// Magenta, after an error, when there is no theme; magenta for a value it does not know.
    Color GetColor(UIColor importance) const;
    /// Darker or lighter in value, through hue, saturation and value; the alpha becomes 1.
    static Color DarkenColor(Color color, float amount);
    static Color LightenColor(Color color, float amount);
    /// Towards white for a positive amount and black for a negative one, alpha and all.
    static Color ApplyShade(Color color, float amount);
    static Color GetShadowColor(Color color) { return DarkenColor(color, 0.25f); }

protected:
    /// Takes the colours again.
    virtual void UpdateVisuals() = 0;
    void OnStart() override;
    Routine ThemeRoutine();

    UIColorConfig* _colorConfig = nullptr;
};

} // namespace Vorlan
