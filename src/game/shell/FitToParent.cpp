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
    if (std::abs(Object().LocalScale().x - scale) > 1e-3f)
        Object().SetLocalScale(scale);
}

} // namespace Vorlan
