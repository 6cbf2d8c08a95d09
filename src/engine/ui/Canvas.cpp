/*
 * Keeps a canvas registered with the UI system while it is enabled, turns world canvases to the
 * camera, and answers questions that depend on the objects above: which canvas is the root, and
 * whether the groups allow interaction.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParts.h"
#include "engine/ui/UISystem.h"

namespace Vorlan {

VORLAN_COMPONENT(Canvas);
VORLAN_COMPONENT(CanvasGroup);

void Canvas::Describe(Fields& fields) {
    fields("mode", _mode);
    fields("sortOrder", _sortOrder);
    fields("overrideSorting", _overrideSorting);
    fields("match", _match);
    fields("takesTouches", _takesTouches);
    fields("faceCamera", _faceCamera);
}

void Canvas::LateUpdate() {
    if (_mode != Mode::World || !_faceCamera)
        return;
    if (const Ref<Camera> camera = Camera::Main())
        Object().SetRotation(camera->Object().Rotation());
}

float Canvas::ScaleFactor() const {
    return UISystem::Exists() ? UISystem::Get().ScaleFactor(_match) : 1;
}

// Climbs to the top of the hierarchy rather than stopping at the first canvas found, so the
// outermost one wins when several are nested.
Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    for (SceneObject* above = Object().Parent(); above; above = above->Parent())
        if (Canvas* canvas = Detail::FirstCanvas(*above))
            root = canvas;
    return *root;
}

// A canvas needs a rectangle, so one is added before the UI system learns of the canvas.
void Canvas::OnEnable() {
    if (!Get<RectTransform>())
        Object().Add<RectTransform>();
    if (UISystem::Exists())
        UISystem::Get().Register(*this);
}

void Canvas::OnDisable() {
    if (UISystem::Exists())
        UISystem::Get().Unregister(*this);
}

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", _alpha);
    fields("interactable", _interactable);
    fields("blocksTouches", _blocksTouches);
}

// One locked group is enough to refuse, and an interactable group further down cannot lift that.
// Disabled groups are passed over.
bool GroupsAllowInteraction(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent())
        if (const Ref<CanvasGroup> group = at->Get<CanvasGroup>())
            if (group->IsActiveAndEnabled() && !group->Interactable())
                return false;
    return true;
}

} // namespace Vorlan
