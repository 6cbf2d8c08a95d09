/*
 * Stores the tint and touch flag that drawn components share, and adds a RectTransform when
 * GetRect finds none.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace Vorlan {

void Graphic::Describe(Fields& fields) {
    fields("color", _color);
    fields("raycastTarget", _raycastTarget);
}

RectTransform& Graphic::GetRect() const {
    Ref<RectTransform> rect = Get<RectTransform>();
    if (!rect)
        rect = &Object().Add<RectTransform>();
    return *rect;
}

} // namespace Vorlan
