#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"

namespace Vorlan {

/// A label. Latin, Cyrillic, Chinese, Japanese, Korean and colour emoji mix freely in one line.
/// The font is bold and rounded; an outline and a drop shadow make it read over anything, as the
/// game's chunky buttons want. A label is rasterised once for each text, size and look, and the
/// result is kept, so only a changed text costs anything. `{"size": 48}` is the line height in
/// canvas units; with `autoSize` the text shrinks, down to `minSize`, until it fits.
class Text : public Graphic {
public:
    using Alignment = ::Vorlan::Alignment;

    Text();
    void Describe(Fields& fields) override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float Size() const { return _size; }
    void SetSize(float size) { _size = size; }
    Alignment GetAlignment() const { return _alignment; }
    void SetAlignment(Alignment alignment) { _alignment = alignment; }
    Color OutlineColor() const { return _outlineColor; }
    void SetOutline(Color color, float width) { _outlineColor = color, _outlineWidth = width; }
    float OutlineWidth() const { return _outlineWidth; }
    Color ShadowColor() const { return _shadowColor; }
    Vector2 ShadowOffset() const { return _shadowOffset; }
    void SetShadow(Color color, Vector2 offset) { _shadowColor = color, _shadowOffset = offset; }
    bool Wraps() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    bool Bold() const { return _bold; }

    /// The size the text needs at `size`, in canvas units, wrapped at `maxWidth` if it wraps.
    Vector2 PreferredSize(float maxWidth = 1e9f) const;
    float PreferredWidth() const { return PreferredSize().x; }
    /// Wrapped at the rectangle's width.
    float PreferredHeight() const;
    /// The size that the text is drawn at: `size`, or less when `autoSize` had to shrink it.
    float FittedSize() const;

    void Populate(UIMesh& mesh) const override;

private:
    std::string _text;
    float _size = 48;
    bool _autoSize = false;
    float _minSize = 20;
    Alignment _alignment = Alignment::Center;
    bool _wrap = false;
    bool _bold = true;
    float _lineSpacing = 1;
    Color _outlineColor = Color::Black;
    float _outlineWidth = 0;
    Color _shadowColor = Color::Clear;
    Vector2 _shadowOffset{0, -4};
};

} // namespace Vorlan
