/*
 * Flattens the object tree under a canvas into layers of nodes in draw order, and projects canvas
 * points to the world and the screen. Run sets up the root, then Visit walks depth first: it
 * places an object from its parent's finished rectangle, records its node, and lets its layout
 * group arrange the children before they are visited. Place leaves its results in `_rect`,
 * `_toCanvas` and `_canvas` of the RectTransform, and ScreenCorners reads them from there, so a
 * rectangle has to be placed first.
 */
#include "engine/ui/UILayout.h"

#include "engine/render/Camera.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParts.h"
#include "engine/ui/UISystem.h"

namespace Vorlan {

using namespace Detail;

namespace {

// Rectangles that do not meet give an empty one, not a negative size: x ranges 0 to 10 and 20 to
// 30 give min 20 and max 10, and the max is then raised to 20.
Rect Intersect(Rect a, Rect b) {
    Rect r{{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
           {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
    if (r.max.x < r.min.x)
        r.max.x = r.min.x;
    if (r.max.y < r.min.y)
        r.max.y = r.min.y;
    return r;
}

} // namespace

void UILayout::Place(RectTransform& rect, const RectTransform* parent) {
    Place(rect, parent, PartsOf(rect.Object()).fitter);
}

void UILayout::Place(RectTransform& rect, const RectTransform* parent,
                     const ContentSizeFitter* fitter) {
    const Rect room = parent ? parent->_rect : Rect();
    const Vector2 roomSize = room.Size();
    if (fitter) {
        const ContentSizeFitter::Fit fits[2] = {fitter->HorizontalFit(), fitter->VerticalFit()};
        for (int axis = 0; axis < 2; ++axis) {
            if (fits[axis] == ContentSizeFitter::Fit::Unconstrained)
                continue;
            const Vector2 wanted = fits[axis] == ContentSizeFitter::Fit::MinSize
                                       ? LayoutMinSize(rect)
                                       : LayoutPreferredSize(rect);
            // The anchors already give this much, so the size delta holds just the rest. With a
            // parent 200 wide, anchors 0 to 1 and 120 wanted, the delta becomes -80, and the size
            // computed below comes out as 120.
            const float span = axis == 0 ? roomSize.x * (rect._anchorMax.x - rect._anchorMin.x)
                                         : roomSize.y * (rect._anchorMax.y - rect._anchorMin.y);
            (axis == 0 ? rect._sizeDelta.x : rect._sizeDelta.y) =
                (axis == 0 ? wanted.x : wanted.y) - span;
        }
    }
    const Vector2 low = room.min + roomSize * rect._anchorMin;
    const Vector2 high = room.min + roomSize * rect._anchorMax;
    const Vector2 size = high - low + rect._sizeDelta;
    const Vector2 pivotAt = low + (high - low) * rect._pivot + rect._anchoredPosition;
    rect._placedPosition = rect._anchoredPosition;
    // The rectangle is kept relative to its pivot, so that rotation and scale turn about it: width
    // 100 with pivot 0.25 runs from -25 to 75.
    rect._rect = {size * -1 * rect._pivot, size * (Vector2(1, 1) - rect._pivot)};
    const SceneObject& object = rect.Object();
    const Vector3 scale = object.LocalScale() * rect._pressScale;
    const Affine2 local = Affine2::Translation(pivotAt) *
                          Affine2::Rotation(object.LocalRotation().EulerAngles().z) *
                          Affine2::Scaling({scale.x, scale.y});
    // Builds on the parent's matrix as it is now, so parents must be placed before their children.
    rect._toCanvas = parent ? parent->_toCanvas * local : local;
    if (parent)
        rect._canvas = parent->_canvas;
}

void UILayout::Run(Canvas& canvas, std::vector<UICanvasLayout>& out) {
    // Visit may append more layers and move this one in memory, so the reference is not used after
    // that call.
    UICanvasLayout& layout = out.emplace_back();
    layout.canvas = &canvas;
    layout.sortOrder = canvas.SortOrder();
    layout.screen = canvas.GetMode() == Canvas::Mode::Screen;
    Ref<RectTransform> root = canvas.Get<RectTransform>();
    if (!root)
        root = &canvas.Object().Add<RectTransform>();
    const Vector2 size =
        layout.screen ? UISystem::Get().CanvasSize(canvas.Match()) : root->_sizeDelta;
    root->_rect = {size * -1 * root->_pivot, size * (Vector2(1, 1) - root->_pivot)};
    // Puts the origin of canvas units at the bottom left corner, whatever the pivot. CanvasToWorld
    // takes the same offset off again.
    root->_toCanvas = Affine2::Translation(size * root->_pivot);
    root->_canvas = &canvas;
    // The null parent marks the root: Visit then neither places it nor treats its canvas as a
    // nested one.
    Visit(canvas.Object(), nullptr, out, out.size() - 1, UINode(), 0);
}

void UILayout::Visit(SceneObject& object, const RectTransform* parent,
                     std::vector<UICanvasLayout>& out, size_t layer, const UINode& inherited,
                     int depth) {
    if (!object.IsActive())
        return;
    UIParts parts = PartsOf(object);
    // An object under a canvas without a rectangle fills its parent.
    if (!parts.rect) {
        RectTransform& added = object.Add<RectTransform>();
        added.SetAnchors({0, 0}, {1, 1});
        added.SetSizeDelta({});
        // Looked up again, since the first result has no rectangle in it.
        parts = PartsOf(object);
    }
    const Ref<RectTransform> rect = parts.rect;
    if (parent)
        Place(*rect, parent, parts.fitter);

    UINode node = inherited;
    node.rect = rect.Get();
    node.depth = depth;
    node.graphic = nullptr;
    node.maskGraphicHidden = false;
    if (const CanvasGroup* group = parts.group) {
        // Group settings pass down through `inherited`: alpha 0.5 inside alpha 0.5 gives 0.25, and
        // one group that refuses touches refuses them for its whole subtree.
        node.alpha *= group->Alpha();
        node.interactable = node.interactable && group->Interactable();
        node.blocksTouches = node.blocksTouches && group->BlocksTouches();
    }
    if (const Greyscale* grey = parts.grey)
        node.greyscale = std::max(node.greyscale, grey->Amount());
    node.graphic = parts.graphic;

    // A nested canvas that sorts itself starts a layer, which keeps the clip it is under.
    if (const Canvas* nested = parent ? parts.canvas : nullptr;
        nested && nested->OverridesSorting()) {
        const Ref<Canvas> top = out[layer].canvas;
        // Copied by value before the new layer is appended, since growing `out` can move the layer
        // it comes from.
        const std::optional<Rect> clip =
            node.clip >= 0 ? std::optional(out[layer].clips[size_t(node.clip)]) : std::nullopt;
        UICanvasLayout& own = out.emplace_back();
        own.canvas = top;
        own.sortOrder = nested->SortOrder();
        own.screen = out[layer].screen;
        layer = out.size() - 1;
        // Clip indices count within one layer, so the inherited clip is copied in as number 0 of
        // the new one.
        node.clip = -1;
        if (clip) {
            node.clip = 0;
            own.clips.push_back(*clip);
        }
    }
    // Taken after any layer was appended, and not used once the children are visited, since they
    // may append more.
    UICanvasLayout& into = out[layer];
    UINode below = node;
    if (const Mask* mask = parts.mask) {
        const Rect bounds = rect->ScreenRect();
        // The new clip applies to the children, while the mask's own node keeps the clip it
        // inherited. It is already cut down by the outer clip, so one index per node is enough.
        below.clip = int(into.clips.size());
        into.clips.push_back(node.clip >= 0 ? Intersect(into.clips[size_t(node.clip)], bounds)
                                            : bounds);
        node.maskGraphicHidden = !mask->ShowGraphic();
    }
    into.nodes.push_back(node);

    if (LayoutGroup* group = parts.layoutGroup)
        group->Arrange();
    // A copy, since a hook that a layout change triggers could reorder the children.
    const std::vector<SceneObject*> children = object.Children();
    for (SceneObject* child : children)
        Visit(*child, rect, out, layer, below, depth + 1);
}

bool UILayout::CanvasToScreen(const Canvas& canvas, Vector2 point, Vector2& screen,
                              float* distance) {
    if (canvas.GetMode() == Canvas::Mode::Screen) {
        screen = point * canvas.ScaleFactor();
        return true;
    }
    // A projection set on the UISystem goes before the main camera.
    const UISystem::WorldToScreen& project = UISystem::Get().GetWorldToScreen();
    const std::optional<Vector3> world = CanvasToWorld(canvas, point);
    if (!world)
        return false;
    std::optional<Vector3> seen;
    if (project)
        seen = project(*world);
    else if (const Ref<Camera> camera = Camera::Main())
        seen = camera->WorldToScreenPoint(*world);
    if (!seen || seen->z <= 0)
        return false;
    screen = seen->XY();
    if (distance)
        *distance = seen->z;
    return true;
}

std::optional<Vector3> UILayout::CanvasToWorld(const Canvas& canvas, Vector2 point) {
    const Ref<RectTransform> root = canvas.Get<RectTransform>();
    if (!root)
        return std::nullopt;
    const Vector2 local = point - root->Size() * root->Pivot();
    return canvas.Object().TransformPoint(Vector3(local, 0));
}

// Gives four zero corners when the rectangle has no canvas yet or when one corner cannot be
// projected, so a partly filled result is not returned.
std::array<Vector2, 4> UILayout::ScreenCorners(const RectTransform& rect) {
    std::array<Vector2, 4> corners{};
    const Rect r = rect._rect;
    const Vector2 local[4] = {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
    const Canvas* canvas = rect._canvas;
    if (!canvas)
        return corners;
    for (int i = 0; i < 4; ++i)
        if (!CanvasToScreen(*canvas, rect._toCanvas.Apply(local[i]), corners[size_t(i)]))
            return {};
    return corners;
}

} // namespace Vorlan
