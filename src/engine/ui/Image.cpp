/*
 * Turns an image's rectangle and settings into textured triangles for the UI mesh. An Image picks
 * its sprite or plain white, may shrink its box to keep the aspect, and then takes one of four
 * paths: a nine-part grid, a whole quad, a quad cut along one axis, or a radial fan. A RawImage
 * draws from a render texture, from pixels that it uploads on the first draw after they are set,
 * or from a borrowed GL texture. It deletes only a texture made from its own pixels, and
 * _ownsTexture tells the two kinds apart.
 */
#include "engine/ui/Image.h"

#include "engine/render/RenderTexture.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRenderer.h"

#include <epoxy/gl.h>

namespace Vorlan {

VORLAN_COMPONENT(Image);
VORLAN_COMPONENT(RawImage);

namespace {

/// The corners' angles of a rectangle seen from its centre, and where a ray at `degrees` leaves it.
Vector2 EdgePoint(const Rect& rect, float degrees) {
    const Vector2 centre = rect.Center(), half = rect.Size() / 2;
    const float x = std::cos(Radians(degrees)), y = std::sin(Radians(degrees));
    // A nearly vertical ray does not reach the side edges, nor a nearly horizontal one the top or
    // bottom, so a huge distance leaves the choice to the other pair. With half sizes 2 and 1, a
    // ray at 45 degrees stops at the top edge, (1, 1) from the centre.
    const float tx = std::abs(x) > 1e-6f ? half.x / std::abs(x) : 1e30f;
    const float ty = std::abs(y) > 1e-6f ? half.y / std::abs(y) : 1e30f;
    const float t = std::min(tx, ty);
    return centre + Vector2(x, y) * t;
}

Vector2 UVAt(const Rect& rect, Vector2 p) {
    return {(p.x - rect.min.x) / std::max(rect.Width(), 1e-6f),
            (p.y - rect.min.y) / std::max(rect.Height(), 1e-6f)};
}

} // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", _sprite);
    fields("type", _type);
    fields("sliceScale", _sliceScale);
    fields("fillMethod", _fillMethod);
    fields("fillOrigin", _fillOrigin);
    fields("fillAmount", _fillAmount);
    fields("fillClockwise", _fillClockwise);
    fields("preserveAspect", _preserveAspect);
}

void Image::SetNativeSize() {
    if (_sprite)
        GetRect().SetSize(_sprite->Size());
}

void Image::Populate(UIMesh& mesh) const {
    Rect box = GetRect().LocalRect();
    const Color color = GetColor();
    if (_sprite) {
        // A sliced sprite draws its borders at their own size; others stretch whole.
        const Vector2 size = _sprite->Size();
        const float detail = _type == Type::Sliced
                                 ? _sliceScale
                                 : std::max(box.Width() / size.x, box.Height() / size.y);
        mesh.UseSprite(*_sprite, detail);
    } else {
        mesh.UseWhite();
    }
    if (_sprite && _preserveAspect && _type != Type::Sliced) {
        const Vector2 size = _sprite->Size();
        // A 100 by 50 sprite in a 200 by 200 box has ratios 2 and 4; the smaller one fits it as
        // 200 by 100, centred.
        const float scale = std::min(box.Width() / size.x, box.Height() / size.y);
        const Vector2 centre = box.Center(), half = size * scale / 2;
        box = {centre - half, centre + half};
    }

    if (_type == Type::Sliced && _sprite) {
        const Sprite::Borders& b = _sprite->Slice();
        const Vector2 size = _sprite->Size();
        float left = b.left * _sliceScale, right = b.right * _sliceScale;
        float bottom = b.bottom * _sliceScale, top = b.top * _sliceScale;
        // A rectangle smaller than its borders shrinks them alike, so corners stay round.
        const float fitX = left + right > box.Width() ? box.Width() / (left + right) : 1;
        const float fitY = bottom + top > box.Height() ? box.Height() / (bottom + top) : 1;
        left *= fitX, right *= fitX, bottom *= fitY, top *= fitY;
        // Borders of 30 and 50 in a box 40 wide are 15 and 25 by now, so the middle column has no
        // width and the loop skips it. The texture cuts below use the unscaled borders, since only
        // the drawn size shrank.
        const float xs[4] = {box.min.x, box.min.x + left, box.max.x - right, box.max.x};
        const float ys[4] = {box.min.y, box.min.y + bottom, box.max.y - top, box.max.y};
        const float us[4] = {0, b.left / size.x, 1 - b.right / size.x, 1};
        const float vs[4] = {0, b.bottom / size.y, 1 - b.top / size.y, 1};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                if (xs[column + 1] > xs[column] && ys[row + 1] > ys[row])
                    mesh.AddQuad({{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}},
                                 {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}, color);
        return;
    }

    if (_type != Type::Filled || _fillAmount >= 1) {
        mesh.AddQuad(box, {{0, 0}, {1, 1}}, color);
        return;
    }
    if (_fillAmount <= 0)
        return;
    if (_fillMethod != FillMethod::Radial) {
        const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
        Rect part = box, uv{{0, 0}, {1, 1}};
        const bool fromEnd = _fillOrigin == FillOrigin::End || _fillOrigin == FillOrigin::Right ||
                             _fillOrigin == FillOrigin::Top;
        // These refer into part and uv, so moving an edge below changes the quad itself. For a box
        // from 0 to 200 and an amount of 0.25, a fill from the left keeps 0 to 50 with texture 0
        // to 0.25, and one from the right keeps 150 to 200 with 0.75 to 1.
        float& low = axis == 0 ? part.min.x : part.min.y;
        float& high = axis == 0 ? part.max.x : part.max.y;
        float& uvLow = axis == 0 ? uv.min.x : uv.min.y;
        float& uvHigh = axis == 0 ? uv.max.x : uv.max.y;
        const float length = high - low;
        if (fromEnd) {
            low = high - length * _fillAmount;
            uvLow = 1 - _fillAmount;
        } else {
            high = low + length * _fillAmount;
            uvHigh = _fillAmount;
        }
        mesh.AddQuad(part, uv, color);
        return;
    }

    // A radial sweep: a fan from the centre, with the corners it passes as extra points so the
    // edges stay straight.
    static constexpr float starts[] = {90, 0, 90, 0, 270, 180};
    // The table is indexed by FillOrigin, so its order must follow that enum. Angles run
    // counterclockwise from the right, which is why a clockwise sweep is negative.
    const float start = starts[int(_fillOrigin)];
    const float sweep = 360 * _fillAmount * (_fillClockwise ? -1 : 1);
    std::vector<float> angles;
    constexpr int steps = 48;
    for (int i = 0; i <= steps; ++i)
        angles.push_back(start + sweep * float(i) / steps);
    const Vector2 half = box.Size() / 2;
    // The angle from the centre to the top right corner; the other three mirror it. It is 45
    // degrees only for a square.
    const float corner = Degrees(std::atan2(half.y, half.x));
    for (float c : {corner, 180 - corner, 180 + corner, 360 - corner})
        for (float turn = -720; turn <= 720; turn += 360) {
            // The sweep can run below 0 or past 360, so each corner is tried at whole turns either
            // way. From 90 with a sweep of -180 the range is -90 to 90, and a square's lower right
            // corner, 315, is found as -45.
            const float a = c + turn;
            if ((sweep < 0 && a < start && a > start + sweep) ||
                (sweep > 0 && a > start && a < start + sweep))
                angles.push_back(a);
        }
    // Puts the corners between their neighbours, and gives clockwise and counterclockwise fills
    // the same triangle order.
    std::sort(angles.begin(), angles.end());
    const Vector2 centre = box.Center();
    const UIMesh::Vertex middle{centre, UVAt(box, centre), color};
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        const Vector2 a = EdgePoint(box, angles[i]), b = EdgePoint(box, angles[i + 1]);
        mesh.AddTriangle(middle, {a, UVAt(box, a), color}, {b, UVAt(box, b), color});
    }
}

void RawImage::Describe(Fields& fields) { Graphic::Describe(fields); }

void RawImage::SetPixels(int width, int height, std::vector<uint8_t> rgba) {
    // Four bytes a pixel: 2 by 2 needs exactly 16. Anything else is ignored and the earlier
    // picture stays.
    if (rgba.size() != size_t(width) * size_t(height) * 4 || width <= 0 || height <= 0)
        return;
    _width = width, _height = height;
    _pixels = std::move(rgba);
}

void RawImage::SetRenderTexture(std::shared_ptr<RenderTexture> texture) {
    // Has to come first, because it also drops the current render texture along with any owned
    // texture and waiting pixels.
    SetTexture(0);
    _renderTexture = std::move(texture);
}

void RawImage::Populate(UIMesh& mesh) const {
    auto& self = const_cast<RawImage&>(*this);
    if (_renderTexture) {
        mesh.UseTexture(_renderTexture->ColorTexture());
    } else if (!_pixels.empty() || (_ownsTexture && _texture)) {
        // A borrowed texture is passed as 0, so the upload is not handed a texture that belongs to
        // someone else.
        uint32_t texture = _ownsTexture ? _texture : 0;
        mesh.UsePixels(this, _width, _height, _pixels, texture);
        self._texture = texture;
        self._ownsTexture = true;
        // The picture now lives in the texture; later draws come back through this branch with no
        // pixels waiting.
        self._pixels.clear();
    } else {
        mesh.UseTexture(_texture);
    }
    mesh.AddQuad(GetRect().LocalRect(), _uvRect, GetColor());
}

void RawImage::SetTexture(uint32_t glTexture) {
    // Frees the texture if it was made here. This must happen before _ownsTexture is cleared, or
    // the texture would leak.
    OnDestroy();
    _renderTexture.reset();
    _ownsTexture = false;
    _texture = glTexture;
    _pixels.clear();
}

void RawImage::OnDestroy() {
    if (_ownsTexture && _texture) {
        glDeleteTextures(1, &_texture);
        _texture = 0;
    }
}

} // namespace Vorlan
