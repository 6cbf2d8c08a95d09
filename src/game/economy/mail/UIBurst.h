#pragma once

#include "engine/content/Template.h"

#include <vector>

namespace Vorlan {

/// A burst of small pictures on the canvas: sparkles or confetti that fly out from the object's
/// centre, spin and fade. The world's particles draw under the UI, so a popup has its own.
class UIBurst : public Component {
public:
    void Describe(Fields& fields) override;

    /// Sends one burst; several may be in the air at once.
    void Play();

private:
    Routine PieceRoutine(Vector2 direction, float distance, float spin, float delay);

    /// One piece; made once per piece of the largest burst, then reused.
    Template<> _piece;
    int _count = 10;
    float _distance = 140; ///< Canvas units a piece flies, at most.
    float _seconds = 0.6f;
    std::vector<Color> _colors;
};

} // namespace Vorlan
