/*
 * Makes an object, such as a camera, trail another one: the offset between them is measured once
 * at the start, and each late update moves the object part of the way towards the target plus that
 * offset.
 */
#include "game/store/player/PlayerFollow.h"

namespace Vorlan {

VORLAN_COMPONENT(PlayerFollow);

void PlayerFollow::Describe(Fields& fields) {
    fields("PlayerTransform", _playerTransform);
    fields("SmoothFactor", _smoothFactor);
    fields("LookAtPlayer", _lookAtPlayer);
}

void PlayerFollow::OnStart() {
    if (_playerTransform)
        _cameraOffset = Object().Position() - _playerTransform->Position();
}

void PlayerFollow::LateUpdate() {
    if (!_playerTransform)
        return;
    const Vector3 followed = _playerTransform->Position();
    // The factor applies per frame: 0 never moves, 1 arrives at once.
    Object().SetPosition(Slerp(Object().Position(), followed + _cameraOffset, _smoothFactor));
    if (_lookAtPlayer)
        Object().LookAt(followed);
}

} // namespace Vorlan
