#include "game/shell/FitToParent.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <algorithm>

namespace Vorlan {

VORLAN_COMPONENT(FitToParent);

void FitToParent::Describe(Fields& fields) { fields("margin", _margin); }

void FitToParent::OnEnable() {
    // Fit before the first frame is drawn, so that a touch never finds the panel at its size
    // from before it was laid out.
    if (UISystem::Exists())
        UISystem::Get().UpdateLayout();
    LateUpdate();
}

void FitToParent::LateUpdate() {
    const Ref<RectTransform> rect = Get<RectTransform>();
    RectTransform* parent = rect ? rect->ParentRect() : nullptr;
    if (!parent || rect->Width() <= 0 || rect->Height() <= 0)
        return;
    const Vector2 room = parent->Size() - Vector2(2 * _margin, 2 * _margin);
    const float scale =
        std::clamp(std::min(room.x / rect->Width(), room.y / rect->Height()), 0.1f, 1.f);
    // Where it fits, the scale is left to whoever animates it, as a popup's holder pops in; it
    // goes back to one only when it was this that shrank it.
    if (scale < 1.f - 1e-3f) {
        if (std::abs(Object().LocalScale().x - scale) > 1e-3f)
            Object().SetLocalScale(scale);
        _shrunk = true;
    } else if (_shrunk) {
        Object().SetLocalScale(1.f);
        _shrunk = false;
    }
}

} // namespace Vorlan
