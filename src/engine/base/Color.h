/*
 * Holds a colour as four floats and combines colours channel by channel. The arithmetic includes
 * alpha and does not clamp, so sums and differences can leave 0..1 until the caller limits them.
 */
#pragma once

#include <optional>
#include <string_view>

namespace Vorlan {

/// An sRGB colour with straight alpha, each channel in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static const Color White, Black, Clear;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    // Scales alpha too: White * 0.5f is half-transparent grey. WithAlpha changes the opacity
    // alone.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;
};

// Defined out here because Color is still incomplete inside its own body.
inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

} // namespace Vorlan
