#pragma once

#include "engine/content/Assets.h"

namespace Vorlan {

/// An SVG file of `content/sprites/`. Its width and height are its size in canvas units. A root
/// attribute `data-slice="left bottom right top"` (or one number for all four) marks the borders
/// that nine-slicing keeps unstretched. The picture is rasterised once, when it is first drawn.
class Sprite {
public:
    static const AssetKind Kind;

    struct Borders {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    void Load(const AssetFile& file);

    const std::string& Name() const { return _name; }
    Vector2 Size() const { return _size; }
    const Borders& Slice() const { return _slice; }
    const std::string& Svg() const { return _svg; }

private:
    std::string _name;
    std::string _svg;
    Vector2 _size;
    Borders _slice;
};

} // namespace Vorlan
