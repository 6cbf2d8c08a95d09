#pragma once

namespace Vorlan {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class Greyscale;
class LayoutGroup;
class Mask;
class RectTransform;
class SceneObject;

namespace Detail {

/// The components that the layout reads on an object: its rectangle, and the first enabled one of
/// each other kind.
struct UIParts {
    RectTransform* rect = nullptr;
    ContentSizeFitter* fitter = nullptr;
    CanvasGroup* group = nullptr;
    Greyscale* grey = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    Mask* mask = nullptr;
    LayoutGroup* layoutGroup = nullptr;
};

/// In one walk of the components: what `Get<RectTransform>()` and an enabled-only `Get` of each
/// other kind would find. The layout asks on every frame for every UI object, and a cast that
/// fails costs a walk of the class's bases, so what each class is is kept once it is known.
UIParts PartsOf(const SceneObject& object);
/// What `Get<Canvas>()` finds, enabled or not, as cheaply.
Canvas* FirstCanvas(const SceneObject& object);

} // namespace Detail
} // namespace Vorlan
