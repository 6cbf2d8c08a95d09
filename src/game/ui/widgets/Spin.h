#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

/// Turns its object about z at a steady rate, as the busy spinner does.
class Spin : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    float _degreesPerSecond = 360;
};

} // namespace Vorlan
