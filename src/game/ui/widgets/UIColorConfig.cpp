/*
 * Supplies themed elements with colours and the arithmetic for shading them. An element starts
 * `ThemeRoutine`, which waits for the theme, keeps it, subscribes to its update event and then has
 * the element draw itself; from then on each raise of the event calls `UpdateVisuals` again.
 * `GetColor` maps an importance to a theme colour, and the static helpers derive darker, lighter
 * or tinted ones.
 */
#include "game/ui/widgets/UIColorConfig.h"

#include "engine/base/Log.h"
#include "game/core/ConfigFinder.h"

#include <algorithm>
#include <cmath>

namespace Vorlan {

VORLAN_CONFIG(UIColorConfig);

namespace {

constexpr Color cMagenta{1, 0, 1, 1};

UIColorConfig* Theme() {
    const ConfigFinder* finder = ConfigFinder::Instance();
    return finder ? finder->UIColorConfig() : nullptr;
}

struct Hsv {
    float h, s, v;
};

// Hue is a fraction of a turn. For (1, 0, 0.5) red is highest, so h is -0.5, then -0.083 after the
// division by 6, and 1 is added to give 0.917. Greys keep hue 0, since a zero range cannot be
// divided by.
Hsv ToHsv(Color c) {
    const float high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
    const float range = high - low;
    float h = 0;
    if (range > 0) {
        if (high == c.r)
            h = std::fmod((c.g - c.b) / range, 6.f);
        else if (high == c.g)
            h = (c.b - c.r) / range + 2;
        else
            h = (c.r - c.g) / range + 4;
        h = h / 6 < 0 ? h / 6 + 1 : h / 6;
    }
    // Black has a highest channel of 0, so its saturation is set to 0 instead of being divided.
    return {h, high > 0 ? range / high : 0, high};
}

// `c` is the strongest channel and `x` the middle one, before `m` lifts all three. Hue 0.25 at
// full saturation and value gives h 1.5, c 1, x 0.5 and m 0, hence (0.5, 1, 0). The `% 6` folds a
// hue of exactly 1 back to red.
Color FromHsv(Hsv hsv) {
    const float h = hsv.h * 6, c = hsv.v * hsv.s;
    const float x = c * (1 - std::fabs(std::fmod(h, 2.f) - 1)), m = hsv.v - c;
    float r = 0, g = 0, b = 0;
    switch (int(h) % 6) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
    }
    return {r + m, g + m, b + m, 1};
}

Color ShiftValue(Color color, float amount) {
    Hsv hsv = ToHsv(color);
    // The clamp stops at black and at full value: 0.1 less 0.25 becomes 0, and pure red cannot get
    // lighter because its value is already 1.
    hsv.v = Clamp01(hsv.v + amount);
    return FromHsv(hsv);
}

} // namespace

void UIColorConfig::Describe(Fields& fields) {
    fields("PrimaryColor", PrimaryColor);
    fields("SecondaryColor", SecondaryColor);
    fields("TertiaryColor", TertiaryColor);
    fields("PrimaryButtonColor", PrimaryButtonColor);
    fields("SecondaryButtonColor", SecondaryButtonColor);
    fields("TertiaryButtonColor", TertiaryButtonColor);
    fields("GreenButtonColor", GreenButtonColor);
    fields("RedButtonColor", RedButtonColor);
    fields("BlueButtonColor", BlueButtonColor);
    fields("YellowButtonColor", YellowButtonColor);
}

void UIBase::OnStart() { StartRoutine(ThemeRoutine()); }

Routine UIBase::ThemeRoutine() {
    co_await WaitUntil([] { return Theme() != nullptr; });
    _colorConfig = Theme();
    _colorConfig->UpdateUIVisuals.Subscribe(this, [this] { UpdateVisuals(); });
    // The subscription answers later raises only, so the first colours need a direct call.
    UpdateVisuals();
}

Color UIBase::GetColor(UIColor importance) const {
    // Answered before the theme is looked up, so white works without one and logs no error.
    if (importance == UIColor::White)
        return Color::White;
    const UIColorConfig* theme = Theme();
    if (!theme) {
        Log::Error("Null Config.UIColorConfig!");
        return cMagenta;
    }
    // Until `ThemeRoutine` has stored a config, the button and named colours come from the current
    // theme.
    const UIColorConfig* own = _colorConfig ? _colorConfig : theme;
    switch (importance) {
    case UIColor::Primary: return theme->PrimaryColor;
    case UIColor::Secondary: return theme->SecondaryColor;
    case UIColor::Tertiary: return theme->TertiaryColor;
    case UIColor::ButtonPrimary: return own->PrimaryButtonColor;
    case UIColor::ButtonSecondary: return own->SecondaryButtonColor;
    case UIColor::ButtonTertiary: return own->TertiaryButtonColor;
    case UIColor::Green: return own->GreenButtonColor;
    case UIColor::Red: return own->RedButtonColor;
    case UIColor::Blue: return own->BlueButtonColor;
    case UIColor::Yellow: return own->YellowButtonColor;
    default: return cMagenta;
    }
}

Color UIBase::DarkenColor(Color color, float amount) { return ShiftValue(color, -amount); }

Color UIBase::LightenColor(Color color, float amount) { return ShiftValue(color, amount); }

Color UIBase::ApplyShade(Color color, float amount) {
    // The sign picks the target and the size says how far to go: a channel of 0.8 becomes 0.9 at
    // 0.5, and 0.6 at -0.25.
    amount = Clamp(amount, -1, 1);
    const Color toward = amount >= 0 ? Color::White : Color::Black;
    return Lerp(color, toward, std::fabs(amount));
}

} // namespace Vorlan
