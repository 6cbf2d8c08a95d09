#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

/// Fades and locks a whole subtree of the UI at once: its alpha multiplies every graphic below,
/// and groups nest by multiplying. A group that is not interactable switches off the controls
/// below it; one that does not block touches lets them fall through to whatever lies beneath.
class CanvasGroup : public Component {
public:
    void Describe(Fields& fields) override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksTouches() const { return _blocksTouches; }
    void SetBlocksTouches(bool blocks) { _blocksTouches = blocks; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksTouches = true;
};

} // namespace Vorlan

namespace Vorlan {

/// Whether no enabled canvas group at or above `object` forbids interaction.
bool GroupsAllowInteraction(const SceneObject& object);

} // namespace Vorlan
