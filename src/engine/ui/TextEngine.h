#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Vorlan {

/// How a label is set: everything about it but the words.
struct TextStyle {
    float size = 48; ///< Line height, canvas units.
    bool bold = true;
    float wrapWidth = 0; ///< Canvas units; 0 for one line per paragraph.
    int horizontal = 1;  ///< 0 left, 1 centre, 2 right.
    float lineSpacing = 1;
    Color color = Color::White;
    Color outlineColor = Color::Black;
    float outlineWidth = 0;
    Color shadowColor = Color::Clear;
    Vector2 shadowOffset;

    /// A text that tells styles apart, for caches.
    std::string Key() const;
};

/// A rasterised label: premultiplied RGBA, top row first. `padding` is how far the picture
/// reaches past the text's box on each side, for the outline and the shadow, in canvas units.
struct TextImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    Vector2 boxSize; ///< The text's box in canvas units.
    float padding = 0;
    float pixelsPerUnit = 1; ///< The scale it was drawn at.
};

/// Sets text with Pango and draws it with Cairo. Fonts fall back per character, so scripts and
/// emoji mix in one line.
namespace TextEngine {

/// The size of the text's box in canvas units. Cached by text and style.
Vector2 Measure(std::string_view text, const TextStyle& style);
/// Draws the text at `pixelsPerUnit`.
TextImage Rasterize(std::string_view text, const TextStyle& style, float pixelsPerUnit);

} // namespace TextEngine
} // namespace Vorlan
