#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/Affine2.h"

#include <array>
#include <optional>
#include <vector>

namespace Vorlan {

class Canvas;
class ContentSizeFitter;
class Graphic;
class RectTransform;
class SceneObject;
class TouchTarget;

/// One UI object of a laid-out canvas, in draw order, with what drawing and hit tests need. The
/// references may read null when an object was destroyed since the layout ran.
struct UINode {
    Ref<RectTransform> rect;
    Ref<Graphic> graphic; ///< Enabled, or null.
    float alpha = 1;      ///< Of the canvas groups above, multiplied.
    float greyscale = 0;
    bool blocksTouches = true;
    bool interactable = true;
    bool maskGraphicHidden = false; ///< A mask that clips without showing its own graphic.
    int clip = -1;                  ///< Index of the clip rectangle, or -1.
    int depth = 0;
};

/// A canvas after layout: its objects in draw order and the screen rectangles that masks clip to.
/// A canvas nested in another that sorts itself is a layer of its own, placed by the canvas
/// it is in.
struct UICanvasLayout {
    Ref<Canvas> canvas; ///< The canvas at the top, which places every rectangle.
    int sortOrder = 0;
    bool screen = true;
    std::vector<UINode> nodes;
    std::vector<Rect> clips; ///< In screen pixels.
};

/// Computes every rectangle of a canvas from its parent's, top down, letting layout groups and
/// size fitters set their children's fields on the way.
class UILayout {
public:
    /// Appends the canvas's layers to `out`: its own first, then any that sort themselves.
    static void Run(Canvas& canvas, std::vector<UICanvasLayout>& out);
    /// The four corners of a rectangle on the screen, counter-clockwise from the bottom left.
    static std::array<Vector2, 4> ScreenCorners(const RectTransform& rect);
    /// A point of a canvas in screen pixels, and its distance in front of the camera (1 on a
    /// screen canvas). False when a world canvas's point is behind the camera, or there is no
    /// camera.
    static bool CanvasToScreen(const Canvas& canvas, Vector2 point, Vector2& screen,
                               float* distance = nullptr);
    /// A point of a world canvas in the world.
    static std::optional<Vector3> CanvasToWorld(const Canvas& canvas, Vector2 point);
    /// Sets the rectangle of `rect` from its parent's as it stands.
    static void Place(RectTransform& rect, const RectTransform* parent);

private:
    static void Place(RectTransform& rect, const RectTransform* parent,
                      const ContentSizeFitter* fitter);
    static void Visit(SceneObject& object, const RectTransform* parent,
                      std::vector<UICanvasLayout>& out, size_t layer, const UINode& inherited,
                      int depth);
};

} // namespace Vorlan
