#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {
class RectTransform;
}

namespace Vorlan::Social {

/// How far a view rises for an on-screen keyboard `keyboard` units high, all in canvas units from
/// the canvas's bottom: it has already risen `moved`; `viewBottom` is its own bottom and
/// `lowestBottom` that of what must stay in sight (a list's rows). The lowest part ends `margin`
/// units above the keyboard, and the view rises no further than brings its own bottom, less
/// `inset`, `topMargin` units above it.
float KeyboardRaise(float keyboard, float moved, float viewBottom, float lowestBottom, float inset,
                    float topMargin);

/// Moves a view to its height for the keyboard over a quarter second, from where it started.
void MoveForKeyboard(RectTransform& view, Vector2 initialPosition, float raise);

/// Lifts a view that holds a text field above the on-screen keyboard while it is up.
class RaiseUIOnKeyboard : public Component {
public:
    void Describe(Fields& fields) override;

    /// Waits for the keyboard to open, then rises by its height.
    void RaiseKeyboard();
    void LowerKeyboard();
    void AdjustChatPositionForKeyboard(float keyboardHeight);

private:
    void OnStart() override;
    Routine RaiseRoutine();

    Ref<RectTransform> _container;
    Vector2 _initialAnchoredPosition;
};

/// The on-screen keyboard's height, in canvas units.
float KeyboardHeight();

} // namespace Vorlan::Social
