/*
 * Measures and rasterises text with Pango and Cairo. Measure and Rasterize both build their layout
 * through MakeLayout, so font, spacing and wrapping follow the same rules at either scale. Measure
 * caches sizes and works at a fixed scale, while Rasterize draws at the caller's scale and returns
 * a new picture each time. Inside, lengths are in pixels; results go back to canvas units by
 * dividing by the scale.
 */
#include "engine/ui/TextEngine.h"

#include <fmt/core.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_map>

namespace Vorlan {

namespace {

/// Emoji are found by fallback: naming their font here would take over the digits.
constexpr const char* FontFamilies = "Quicksand,WenQuanYi Micro Hei";
/// The font's pixel size for a line of height 1.
constexpr float EmPerLine = 0.8f;

// One deleter serves the Pango and Cairo types used here: overloads pick the release call that
// matches the pointer, so Owned frees each in its own way.
struct Deleter {
    void operator()(PangoLayout* layout) const { g_object_unref(layout); }
    void operator()(PangoContext* context) const { g_object_unref(context); }
    void operator()(PangoFontDescription* font) const { pango_font_description_free(font); }
    void operator()(cairo_t* cairo) const { cairo_destroy(cairo); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
template <class T> using Owned = std::unique_ptr<T, Deleter>;

// Created on first use and kept for the life of the program. The pointer is borrowed; callers must
// not release it.
PangoContext* SharedContext() {
    static Owned<PangoContext> context{
        pango_font_map_create_context(pango_cairo_font_map_get_default())};
    return context.get();
}

Owned<PangoLayout> MakeLayout(PangoContext* context, std::string_view text, const TextStyle& style,
                              float pixelsPerUnit) {
    Owned<PangoLayout> layout{pango_layout_new(context)};
    Owned<PangoFontDescription> font{pango_font_description_from_string(FontFamilies)};
    pango_font_description_set_weight(font.get(),
                                      style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM);
    // Absolute sizes are in Pango units, PANGO_SCALE to a pixel, and ignore the screen's DPI. A
    // size of 48 at 2 pixels a unit gives 48 * 0.8 * 2 = 76.8 pixels.
    pango_font_description_set_absolute_size(
        font.get(), double(style.size * EmPerLine * pixelsPerUnit) * PANGO_SCALE);
    // The layout takes its own copy of the description, so `font` may be freed on return.
    pango_layout_set_font_description(layout.get(), font.get());
    if (style.lineSpacing != 1)
        pango_layout_set_line_spacing(layout.get(), style.lineSpacing);
    // Without a width Pango breaks lines at paragraph ends alone. With one it breaks between
    // words, and inside a word too long for a line.
    if (style.wrapWidth > 0) {
        pango_layout_set_width(layout.get(), int(style.wrapWidth * pixelsPerUnit * PANGO_SCALE));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    }
    static constexpr PangoAlignment alignments[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER,
                                                    PANGO_ALIGN_RIGHT};
    // The clamp keeps an out-of-range `horizontal` from reading past the table.
    pango_layout_set_alignment(layout.get(), alignments[std::clamp(style.horizontal, 0, 2)]);
    // The length is passed because a string_view need not end in a zero.
    pango_layout_set_text(layout.get(), text.data(), int(text.size()));
    return layout;
}

void SetColor(cairo_t* cairo, Color color) {
    cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
}

} // namespace

// Holds every field of the style. A field added to TextStyle must be added here too, or a cache
// keyed by this would mix up styles that differ in it alone.
std::string TextStyle::Key() const {
    return fmt::format("{}|{}|{}|{}|{}|{},{},{},{}|{},{},{},{}|{}|{},{},{},{}|{},{}", size, bold,
                       wrapWidth, horizontal, lineSpacing, color.r, color.g, color.b, color.a,
                       outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a, outlineWidth,
                       shadowColor.r, shadowColor.g, shadowColor.b, shadowColor.a, shadowOffset.x,
                       shadowOffset.y);
}

Vector2 TextEngine::Measure(std::string_view text, const TextStyle& style) {
    static std::unordered_map<std::string, Vector2> cache;
    // Narrower than TextStyle::Key: colours, outline and shadow do not change the logical box, so
    // labels that differ in those share an entry. A new field that affects the layout's size
    // belongs in this key.
    std::string key =
        fmt::format("{}|{}|{}|{}", style.size, style.bold, style.wrapWidth, style.lineSpacing);
    // The text comes last, so a bar inside it cannot be mistaken for a separator.
    key.append("|").append(text);
    if (const auto found = cache.find(key); found != cache.end())
        return found->second;
    // Bounds the memory by dropping everything at once; dropped sizes are simply measured again.
    if (cache.size() > 20000)
        cache.clear();
    // Measured at a few pixels per unit, so that hinting at small sizes does not skew it.
    constexpr float scale = 2;
    const Owned<PangoLayout> layout = MakeLayout(SharedContext(), text, style, scale);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout.get(), nullptr, &logical);
    Vector2 size{float(logical.width) / scale, float(logical.height) / scale};
    // Pango gives an empty text the height of a line; that height is kept and the width is forced
    // to zero.
    if (text.empty())
        size.x = 0;
    cache.emplace(std::move(key), size);
    return size;
}

TextImage TextEngine::Rasterize(std::string_view text, const TextStyle& style,
                                float pixelsPerUnit) {
    TextImage image;
    image.pixelsPerUnit = pixelsPerUnit;
    const Owned<PangoLayout> layout = MakeLayout(SharedContext(), text, style, pixelsPerUnit);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout.get(), nullptr, &logical);
    // The longer of the two offsets is used on all four sides, which keeps the padding uniform. A
    // fully transparent shadow takes no room.
    const float shadowReach = style.shadowColor.a > 0 ? std::max(std::abs(style.shadowOffset.x),
                                                                 std::abs(style.shadowOffset.y))
                                                      : 0;
    image.padding = style.outlineWidth + shadowReach + 2 / pixelsPerUnit;
    // Rounded up to whole pixels and converted back, so `padding` matches the pixels really added.
    // Outline 3 and shadow offset (0, -4) at 1.5 pixels a unit need 12.5 pixels; pad becomes 13
    // and padding about 8.67.
    const int pad = int(std::ceil(image.padding * pixelsPerUnit));
    image.padding = float(pad) / pixelsPerUnit;
    // A wrapped text's box takes the whole wrap width rather than that of its longest line;
    // Text::Populate relies on this when it places the quad.
    const int boxWidth =
        style.wrapWidth > 0 ? int(std::ceil(style.wrapWidth * pixelsPerUnit)) : logical.width;
    image.boxSize = {float(boxWidth) / pixelsPerUnit, float(logical.height) / pixelsPerUnit};
    image.width = std::max(1, boxWidth + 2 * pad);
    image.height = std::max(1, logical.height + 2 * pad);

    Owned<cairo_surface_t> surface{
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height)};
    Owned<cairo_t> cairo{cairo_create(surface.get())};
    pango_cairo_update_layout(cairo.get(), layout.get());
    const double x = pad - logical.x, y = pad - logical.y;
    cairo_set_line_join(cairo.get(), CAIRO_LINE_JOIN_ROUND);
    // Layers are painted from back to front: shadow, outline, then the letters.
    if (style.shadowColor.a > 0) {
        // Cairo's y runs down, the canvas's up.
        cairo_move_to(cairo.get(), x + style.shadowOffset.x * pixelsPerUnit,
                      y - style.shadowOffset.y * pixelsPerUnit);
        pango_cairo_layout_path(cairo.get(), layout.get());
        SetColor(cairo.get(), style.shadowColor);
        if (style.outlineWidth > 0) {
            // A stroke is centred on the path, so half of it falls outside the letter. Outline 3
            // at 2 pixels a unit needs a 12-pixel pen to show 6 pixels outside.
            cairo_set_line_width(cairo.get(), 2 * style.outlineWidth * pixelsPerUnit);
            // Preserving the path lets the fill below reuse it, so the shadow has the shape of the
            // outlined letters.
            cairo_stroke_preserve(cairo.get());
        }
        cairo_fill(cairo.get());
    }
    if (style.outlineWidth > 0) {
        cairo_move_to(cairo.get(), x, y);
        pango_cairo_layout_path(cairo.get(), layout.get());
        SetColor(cairo.get(), style.outlineColor);
        cairo_set_line_width(cairo.get(), 2 * style.outlineWidth * pixelsPerUnit);
        // The inner half of this stroke lies over the letters' area, so the text has to be drawn
        // after it.
        cairo_stroke(cairo.get());
    }
    // Shown rather than filled as a path, so that colour emoji keep their colours.
    cairo_move_to(cairo.get(), x, y);
    SetColor(cairo.get(), style.color);
    pango_cairo_show_layout(cairo.get(), layout.get());
    // Cairo requires a flush before its pixels are read directly.
    cairo_surface_flush(surface.get());

    // Cairo keeps premultiplied BGRA in native order; the GPU wants RGBA.
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    // Rows in the surface may be padded, so reading steps by the stride while the output is packed
    // tightly.
    const int stride = cairo_image_surface_get_stride(surface.get());
    image.rgba.resize(size_t(image.width) * size_t(image.height) * 4);
    for (int row = 0; row < image.height; ++row)
        for (int column = 0; column < image.width; ++column) {
            uint32_t pixel;
            // Reading a whole 32-bit value and shifting it works in either byte order. 0x80402010
            // comes out as 0x40, 0x20, 0x10 and alpha 0x80.
            std::memcpy(&pixel, data + row * stride + column * 4, 4);
            uint8_t* out = &image.rgba[(size_t(row) * size_t(image.width) + size_t(column)) * 4];
            out[0] = uint8_t(pixel >> 16);
            out[1] = uint8_t(pixel >> 8);
            out[2] = uint8_t(pixel);
            out[3] = uint8_t(pixel >> 24);
        }
    return image;
}

} // namespace Vorlan
