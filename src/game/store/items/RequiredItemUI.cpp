/*
 * Puts an item's icon on the image object and points the whole object against the camera's view,
 * with x zeroed so that it tilts without turning sideways.
 */
#include "game/store/items/RequiredItemUI.h"

#include "game/store/core/Visuals.h"
#include "game/store/items/WorldItem.h"

namespace Vorlan {

VORLAN_COMPONENT(RequiredItemUI);

void RequiredItemUI::Describe(Fields& fields) { fields("iconImage", _iconImage); }

void RequiredItemUI::Init(const WorldItem& item) {
    if (_iconImage)
        Visuals::SetSprite(*_iconImage, item.IconTex());
    const Vector3 forward = Visuals::CameraForward();
    Object().SetForward({0, -forward.y, -forward.z});
}

} // namespace Vorlan
