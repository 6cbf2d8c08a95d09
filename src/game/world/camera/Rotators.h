#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

/// Circles its object round the world's origin, about the up axis, at 75 degrees a second: a
/// camera (or anything) that tours a scene by itself.
class CameraMovement : public Component {
public:
    static constexpr float DegreesPerSecond = 75;

protected:
    void Update() override;
};

/// Turns its object steadily by `rotateVector` degrees a second, about its own axes or the
/// world's.
class SimpleRotate : public Component {
public:
    enum class spaceEnum { Local, World };

    void Describe(Fields& fields) override;

protected:
    void Update() override;

private:
    Vector3 _rotateVector;
    spaceEnum _rotateSpace = spaceEnum::Local;
};

} // namespace Vorlan
