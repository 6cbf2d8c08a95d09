/*
 * Lays a label out inside its rectangle and hands the mesh one textured quad for it. The
 * component's fields become a TextStyle, TextEngine measures with that style, and Populate asks
 * the mesh for the picture at the fitted size. Measuring and drawing must build the style in the
 * same way, or text that was found to fit would be drawn at another size.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextEngine.h"
#include "engine/ui/UIRenderer.h"

namespace Vorlan {

VORLAN_COMPONENT(Text);

namespace {

// Leaves lineSpacing at its default, so each caller sets it afterwards. Alignment values run row
// by row in threes, so the remainder is the column: value 5 gives column 2, right.
TextStyle StyleOf(const Text& text, float size, float wrapWidth) {
    TextStyle style;
    style.size = size;
    style.bold = text.Bold();
    style.wrapWidth = wrapWidth;
    style.horizontal = int(text.GetAlignment()) % 3;
    // The colour's alpha is applied when drawing, so fades reuse the picture.
    style.color = text.GetColor().WithAlpha(1);
    style.outlineColor = text.OutlineColor();
    style.outlineWidth = text.OutlineWidth();
    style.shadowColor = text.ShadowColor();
    style.shadowOffset = text.ShadowOffset();
    return style;
}

} // namespace

// Labels usually sit on buttons and panels: a text takes no touches unless asked to.
Text::Text() { SetRaycastTarget(false); }

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", _text);
    fields("size", _size);
    fields("autoSize", _autoSize);
    fields("minSize", _minSize);
    fields("alignment", _alignment);
    fields("wrap", _wrap);
    fields("bold", _bold);
    fields("lineSpacing", _lineSpacing);
    fields("outlineColor", _outlineColor);
    fields("outlineWidth", _outlineWidth);
    fields("shadowColor", _shadowColor);
    fields("shadowOffset", _shadowOffset);
}

Vector2 Text::PreferredSize(float maxWidth) const {
    // A width of 1e8 or more, such as the default 1e9, means no limit and becomes 0, which turns
    // wrapping off.
    TextStyle style = StyleOf(*this, _size, _wrap && maxWidth < 1e8f ? maxWidth : 0);
    style.lineSpacing = _lineSpacing;
    return TextEngine::Measure(_text, style);
}

float Text::PreferredHeight() const { return PreferredSize(_wrap ? GetRect().Width() : 1e9f).y; }

float Text::FittedSize() const {
    if (!_autoSize || _text.empty())
        return _size;
    const Vector2 room = GetRect().Size();
    const auto fits = [&](float size) {
        TextStyle style = StyleOf(*this, size, _wrap ? room.x : 0);
        style.lineSpacing = _lineSpacing;
        const Vector2 needed = TextEngine::Measure(_text, style);
        // Half a unit of slack keeps rounding in the measured size from shrinking a text that just
        // fits.
        return needed.x <= room.x + 0.5f && needed.y <= room.y + 0.5f;
    };
    if (fits(_size))
        return _size;
    // Bisects between a low end taken as fitting and a high end known not to fit. From 20 and 48
    // the first try is 34, and seven halvings leave a gap of about 0.22. The low end itself is not
    // tested, so a text too big even at minSize is returned at that size, rounded down.
    float low = std::min(_minSize, _size), high = _size;
    for (int i = 0; i < 7; ++i) {
        const float middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return std::floor(low);
}

void Text::Populate(UIMesh& mesh) const {
    if (_text.empty())
        return;
    const Rect box = GetRect().LocalRect();
    TextStyle style = StyleOf(*this, FittedSize(), _wrap ? box.Width() : 0);
    style.lineSpacing = _lineSpacing;
    const TextImage& image = mesh.UseText(_text, style);
    const int column = int(_alignment) % 3, row = int(_alignment) / 3;
    const Vector2 size = image.boxSize;
    // A wrapped picture's box already spans the wrap width, so it starts at the left edge whatever
    // the column.
    float x = box.min.x;
    if (!_wrap)
        x = column == 0   ? box.min.x
            : column == 1 ? box.Center().x - size.x / 2
                          : box.max.x - size.x;
    const float y = row == 0   ? box.max.y - size.y
                    : row == 1 ? box.Center().y - size.y / 2
                               : box.min.y;
    // Whole pixels keep the picture crisp.
    const float ppu = mesh.PixelsPerUnit();
    // The padding is taken off first because the picture reaches past the text's box. At 2 pixels
    // a unit, 10.3 becomes 20.6, rounds to 21 and lands on 10.5.
    const float left = std::round((x - image.padding) * ppu) / ppu;
    const float bottom = std::round((y - image.padding) * ppu) / ppu;
    const float drawn = image.pixelsPerUnit;
    const Rect quad{{left, bottom},
                    {left + float(image.width) / drawn, bottom + float(image.height) / drawn}};
    // The colours are already in the picture, so white leaves them alone, and the alpha fades
    // text, outline and shadow together.
    mesh.AddQuad(quad, {{0, 0}, {1, 1}}, Color::White.WithAlpha(GetColor().a));
}

} // namespace Vorlan
