#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

/// A two-leaf sliding door that opens while a character stands in its trigger and closes a second
/// after the last one has gone. The leaf positions belong to the sliding-door model.
class SlidingDoor : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsOpen() const { return _open; }
    float TimeSinceOpen() const { return Time::Since(_timeOfOpen); }
    void Open();
    void Close();

protected:
    void Update() override;
    void OnTriggerStay(Collider& other) override;

private:
    void SlideLeaves(float left, float right);

    Ref<SceneObject> _leftDoor;
    Ref<SceneObject> _rightDoor;
    double _timeOfOpen = 0;
    bool _open = false;
};

} // namespace Vorlan
