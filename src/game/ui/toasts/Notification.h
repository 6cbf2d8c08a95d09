#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class RectTransform;

/// The base of a toast: a small panel that slides in from the top edge and back out.
class Notification : public Component {
public:
    /// Activates the toast and slides it from `yDistance` to `-yDistance`.
    virtual void Show(float yDistance);
    /// Slides it back out and deactivates it.
    virtual void Hide();

protected:
    RectTransform* Rect();

private:
    Ref<RectTransform> _rectTransform;
};

} // namespace Vorlan
