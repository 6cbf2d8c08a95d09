#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class RectTransform;
class UIMesh;

/// The base of what the UI draws: a colour, and whether a touch that lands on it is taken. A
/// graphic that takes touches gives them to the nearest control at or above its object, or else
/// simply blocks them, which is what a panel behind a popup wants.
class Graphic : public Component {
public:
    void Describe(Fields& fields) override;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    RectTransform& GetRect() const;

    /// Adds the graphic's triangles in its own units. Only drawing calls it.
    virtual void Populate(UIMesh& mesh) const = 0;

private:
    Color _color = Color::White;
    bool _raycastTarget = true;
};

} // namespace Vorlan
