#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

#include <memory>

namespace Vorlan {

/// A sprite, tinted by the graphic's colour. Sliced keeps the sprite's borders at their size
/// (times `sliceScale`) and stretches the middle, which is how rounded panels of any size are
/// drawn. Filled shows only `fillAmount` of it: horizontally, vertically, or as a radial sweep.
/// With no sprite it is a plain rectangle of its colour.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial };
    /// Where a fill starts: the left or bottom edge for Horizontal and Vertical fills, and for
    /// Radial the top, right, bottom or left of the circle.
    enum class FillOrigin { Start, End, Top, Right, Bottom, Left };

    void Describe(Fields& fields) override;

    Sprite* GetSprite() const { return _sprite; }
    void SetSprite(Sprite* sprite) { _sprite = sprite; }
    Type GetType() const { return _type; }
    void SetType(Type type) { _type = type; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    /// Sizes the rectangle to the sprite's own size.
    void SetNativeSize();

    void Populate(UIMesh& mesh) const override;

private:
    Asset<Sprite> _sprite;
    Type _type = Type::Simple;
    float _sliceScale = 1;
    FillMethod _fillMethod = FillMethod::Radial;
    FillOrigin _fillOrigin = FillOrigin::Top;
    float _fillAmount = 1;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

class RenderTexture;

/// A picture that comes from code rather than content: a render texture that a camera draws into,
/// or downloaded pixels such as a mail banner.
class RawImage : public Graphic {
public:
    void Describe(Fields& fields) override;

    /// Shows what a camera draws into `texture`, and keeps the texture alive.
    void SetRenderTexture(std::shared_ptr<RenderTexture> texture);
    const std::shared_ptr<RenderTexture>& GetRenderTexture() const { return _renderTexture; }
    /// A GL texture that someone else owns and keeps alive. Zero shows the colour alone.
    void SetTexture(uint32_t glTexture);
    /// Straight RGBA, top row first; the UI uploads it when it next draws.
    void SetPixels(int width, int height, std::vector<uint8_t> rgba);
    /// Which part of the texture shows, in 0..1 from the bottom left.
    void SetUVRect(Rect uv) { _uvRect = uv; }
    bool HasPicture() const { return _texture != 0 || !_pixels.empty() || _renderTexture; }

    void Populate(UIMesh& mesh) const override;

protected:
    void OnDestroy() override;

private:
    friend class UIRenderer;

    std::shared_ptr<RenderTexture> _renderTexture;
    uint32_t _texture = 0;
    bool _ownsTexture = false;
    int _width = 0, _height = 0;
    std::vector<uint8_t> _pixels; ///< Waiting to be uploaded.
    Rect _uvRect{{0, 0}, {1, 1}};
};

} // namespace Vorlan
