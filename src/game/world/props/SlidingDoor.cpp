/*
 * Slides the two leaves of a door between fixed local x positions. A character in the trigger
 * keeps refreshing one time stamp, and the frame update shuts the door once that stamp is more
 * than a second old.
 */
#include "game/world/props/SlidingDoor.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Tween.h"
#include "game/store/core/Bodies.h"

namespace Vorlan {

VORLAN_COMPONENT(SlidingDoor);

namespace {

// Local x of each leaf, open and shut, for the sliding-door model.
constexpr float cLeftOpen = 6.38f, cRightOpen = 1.02f;
constexpr float cLeftShut = 4.671673f, cRightShut = 2.856485f;

bool IsCharacterLayer(Layer layer) {
    return layer == Layer::Named("Character") || layer == Layer::Named("CharacterNoCollide");
}

} // namespace

void SlidingDoor::Describe(Fields& fields) {
    fields("leftDoor", _leftDoor);
    fields("rightDoor", _rightDoor);
    fields("open", _open);
}

void SlidingDoor::OnTriggerStay(Collider& other) {
    // Either the collider's own object or the one Bodies finds for it may carry a character layer,
    // so both are tried.
    if (!IsCharacterLayer(other.Object().GetLayer()) &&
        !IsCharacterLayer(Bodies::ObjectOf(other).GetLayer()))
        return;
    _timeOfOpen = Time::Now();
    if (!_open)
        Open();
}

void SlidingDoor::Update() {
    if (_open && TimeSinceOpen() > 1)
        Close();
}

void SlidingDoor::Open() {
    _open = true;
    _timeOfOpen = Time::Now();
    SlideLeaves(cLeftOpen, cRightOpen);
}

void SlidingDoor::Close() {
    SlideLeaves(cLeftShut, cRightShut);
    _open = false;
}

void SlidingDoor::SlideLeaves(float left, float right) {
    for (auto [leaf, x] : {std::pair{_leftDoor, left}, std::pair{_rightDoor, right}}) {
        if (!leaf)
            continue;
        // Running tweens stop first, so a leaf caught halfway turns back from where it is instead
        // of being pulled by two moves.
        Tween::KillAll(*leaf);
        Tween::LocalMove(*leaf, Vector3(x, leaf->LocalPosition().y, leaf->LocalPosition().z), 1)
            .SetEase(Ease::OutSine);
    }
}

} // namespace Vorlan
