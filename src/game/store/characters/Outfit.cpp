/*
 * Animates a character's model from its speed and hands its bones to physics when it becomes a
 * ragdoll. Each frame Update passes the speed to Locomote, which picks idle, walk or run for the
 * whole body and lays the carry pose over the upper body while the held stack has items.
 * EnableRagdoll switches between clips and physics, and Update stands aside while the ragdoll is
 * on. Going back depends on the parents and poses that FindRagdollRigidBodies recorded while the
 * bones still hung under the model.
 */
#include "game/store/characters/Outfit.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "game/store/characters/Character.h"
#include "game/store/characters/HumanoidIK.h"
#include "game/store/config/GameConfig.h"
#include "game/store/config/PlayerConfig.h"
#include "game/store/core/GameHooks.h"
#include "game/store/core/Visuals.h"
#include "game/store/items/ItemStack.h"

namespace Vorlan {

VORLAN_COMPONENT(HumanoidOutfit);

namespace {
// Animator layers. The mask set in OnStart limits the second one to the listed bones, so that a
// carry pose can lie over a walk.
constexpr int FullBody = 0, UpperBody = 1;
/// How long a one-shot clip holds before idle takes over again.
constexpr float OneShotSeconds = 1.5f;
} // namespace

void HumanoidOutfit::Describe(Fields& fields) {
    fields("idleClip", _idleClip);
    fields("walkClip", _walkClip);
    fields("runClip", _runClip);
    fields("celebrateClip", _celebrateClip);
    fields("equipedClip", _equipedClip);
    fields("upperCarryClip", _upperCarryClip);
    fields("upperWorkClip", _upperWorkClip);
    fields("upperBodyMask", _upperBodyMask);
    fields("animator", _animator);
    fields("headPosition", _headPosition);
    fields("pelvisRigidbody", _pelvisRigidbody);
    fields("leftHand", _leftHand);
    fields("rightHand", _rightHand);
    fields("humanoidFullIK", _humanoidFullIK);
    fields("humanoidAimIK", _humanoidAimIK);
}

void HumanoidOutfit::OnStart() {
    // The bodies are gathered first because EnableRagdoll works through the lists filled here;
    // with empty lists it would leave the bones' bodies as the model was set up.
    if (_pelvisRigidbody)
        FindRagdollRigidBodies();
    EnableRagdoll(false);
    if (!_upperBodyMask.empty() && _animator)
        if (const Ref<Animator> animator = _animator->Get<Animator>())
            animator->SetLayerMask(UpperBody, _upperBodyMask);
}

void HumanoidOutfit::OnDestroy() {
    // Bones that fell away as a ragdoll are roots of the scene now, and go with the outfit.
    for (const RestPose& rest : _restPoses)
        if (rest.bone && !rest.bone->IsDescendantOf(Object()))
            rest.bone->Destroy();
}

Ref<SceneObject> HumanoidOutfit::Pelvis() const {
    return _pelvisRigidbody ? Ref<SceneObject>(&_pelvisRigidbody->Object()) : nullptr;
}

void HumanoidOutfit::FindRagdollRigidBodies() {
    _ragdollRigidbodies = _pelvisRigidbody->Object().GetAllInChildren<Rigidbody>();
    // Emptied so that a second call does not list bones twice. Calling this while the ragdoll is
    // on would record bones without parents, and they could not be hung back afterwards.
    _restPoses.clear();
    const Layer ragdoll = Layer::Named("Ragdoll");
    for (const Ref<Rigidbody>& body : _ragdollRigidbodies) {
        SceneObject& bone = body->Object();
        bone.SetLayer(ragdoll);
        _restPoses.push_back(
            {&bone, bone.Parent(), bone.LocalPosition(), bone.LocalRotation(), bone.LocalScale()});
    }
}

void HumanoidOutfit::Reset() {
    // The ragdoll goes off first, since that switches the animator on again for the idle clip.
    EnableRagdoll(false);
    PlayIdle();
}

void HumanoidOutfit::SetCharacter(Character& character) {
    Outfit::SetCharacter(character);
    // A reach already assigned in the model's fields is kept, and only a missing one is looked up.
    // Init leaves both switched off; EnableRagdoll(false) is what turns the hand reach on.
    if (!_humanoidFullIK)
        _humanoidFullIK = Get<class HumanoidIK>();
    if (_humanoidFullIK)
        _humanoidFullIK->Init(character);
    if (!_humanoidAimIK)
        _humanoidAimIK = Get<class HumanoidAimIK>();
    if (_humanoidAimIK)
        _humanoidAimIK->Init(character);
}

Ref<SceneObject> HumanoidOutfit::GetHeadTransform() {
    return _headPosition ? _headPosition : Ref<SceneObject>(&Object());
}

void HumanoidOutfit::Play(const std::string& own, const std::string& fallback, float fade,
                          float speed) {
    // The model's own clip takes precedence over the configured one. If both names are empty, the
    // current clip goes on.
    const std::string& clip = own.empty() ? fallback : own;
    _currentSpeed = speed;
    if (clip.empty() || !_animator)
        return;
    // The clip already playing keeps running, only at its new speed.
    if (clip != _currentClip)
        Visuals::PlayClip(*_animator, clip, FullBody, fade, speed);
    else
        Visuals::PlayClip(*_animator, clip, FullBody, -1, speed);
    _currentClip = clip;
}

// Locomote calls this every frame while the character stands. Play recognises the clip as already
// running, so the half-second fade does not start over each time.
void HumanoidOutfit::PlayIdle() { Play(_idleClip, PlayerConfig::Get().IdleClip, 0.5f, 1); }

void HumanoidOutfit::PlayWalk() {
    const float speed = _character ? _character->Speed() : 0;
    const PlayerConfig& config = PlayerConfig::Get();
    // The playback rate follows the ground speed: at 2 metres a second the factor is 0.5, which
    // then multiplies WalkSpeed.
    Play(_walkClip, config.WalkClip, 0.25f,
         std::min(cWalkTransitionSpeed, speed * 0.25f) * config.WalkSpeed);
}

void HumanoidOutfit::PlayRun() {
    const PlayerConfig& config = PlayerConfig::Get();
    Play(_runClip, config.RunClip, 0.25f, config.RunSpeed);
}

void HumanoidOutfit::Celebrate(bool) {
    Play(_celebrateClip, PlayerConfig::Get().CelebrateClip, 0, 1);
    // Ends the timer of an earlier one-shot, which would cut this clip short: celebrating 1 second
    // after equipping would otherwise drop to idle after 0.5 seconds.
    _oneShot.Stop();
    _oneShot = StartRoutine(BackToIdleRoutine(OneShotSeconds));
}

void HumanoidOutfit::JustEquiped() {
    Play(_equipedClip, PlayerConfig::Get().EquipedClip, 0.5f, 1);
    _oneShot.Stop();
    _oneShot = StartRoutine(BackToIdleRoutine(OneShotSeconds));
}

// Brings the model back to idle even after the level is complete, when Update no longer chooses
// clips.
Routine HumanoidOutfit::BackToIdleRoutine(float seconds) {
    co_await WaitSeconds(seconds);
    PlayIdle();
}

void HumanoidOutfit::PlayUpperHalfCarry() {
    if (_carrying)
        return;
    // The flag lets Locomote ask for the pose every frame while the clip starts only once. It is
    // set even when the model has no carry clip, so IsCarrying still tells whether goods are held.
    _carrying = true;
    if (_animator && !_upperCarryClip.empty())
        Visuals::PlayClip(*_animator, _upperCarryClip, UpperBody, 0.5f, 0.2f);
}

void HumanoidOutfit::StopUpperHalfCarry() {
    if (!_carrying)
        return;
    _carrying = false;
    if (_animator)
        Visuals::StopLayer(*_animator, UpperBody);
}

void HumanoidOutfit::PlayUpperWork() {
    if (_animator && !_upperWorkClip.empty())
        Visuals::PlayClip(*_animator, _upperWorkClip, UpperBody, 0.5f, 1);
}

void HumanoidOutfit::EnableRagdoll(bool on) {
    _ragdoll = on;
    // The clips must stop posing the bones while physics moves them, and take over again
    // afterwards.
    if (_animator)
        if (const Ref<Animator> animator = _animator->Get<Animator>())
            animator->SetEnabled(!on);
    Object().SetLayer(Layer());
    if (_humanoidFullIK) {
        if (on)
            _humanoidFullIK->DisableIK();
        else
            _humanoidFullIK->EnableIK();
    }
    if (on) {
        // Each bone falls on its own: were it left below the character, the character's body,
        // its turning model and its interpolation would drag the bones about.
        for (const RestPose& rest : _restPoses)
            if (rest.bone && rest.bone->Parent())
                rest.bone->SetParent(nullptr, SceneObject::Keep::WorldPose);
    } else {
        // Bones go back under their recorded parents before the poses are restored, because those
        // poses are local and mean nothing under another parent.
        for (const RestPose& rest : _restPoses)
            if (rest.bone && rest.parent && rest.bone->Parent() != rest.parent.Get())
                rest.bone->SetParent(rest.parent.Get(), SceneObject::Keep::LocalPose);
        for (const RestPose& rest : _restPoses)
            if (rest.bone) {
                rest.bone->SetLocalPosition(rest.position);
                rest.bone->SetLocalRotation(rest.rotation);
                rest.bone->SetLocalScale(rest.scale);
            }
    }
    const Vector3 momentum = on && _character ? _character->Momentum() : Vector3();
    for (const Ref<Rigidbody>& body : _ragdollRigidbodies) {
        if (!body)
            continue;
        body->detectCollisions = on;
        // Motion left from an earlier fall is wiped in both directions of the switch, so a new
        // ragdoll starts with the character's momentum alone and no spin.
        body->SetVelocity({});
        body->SetAngularVelocity({});
        body->isKinematic = !on;
        if (on)
            body->SetVelocity(momentum);
    }
}

// Call this after EnableRagdoll(true), which sets the character's momentum on the same bodies and
// would overwrite this velocity.
void HumanoidOutfit::ShootRagdoll(Vector3 velocity) {
    for (const Ref<Rigidbody>& body : _ragdollRigidbodies)
        if (body)
            body->SetVelocity(velocity);
}

void HumanoidOutfit::Locomote(float speed) {
    // The threshold for agents scales with their speed: with a multiplier of 0.8 it is 3.2, so an
    // agent at 3.5 runs where the player would still walk.
    const float threshold = _character && _character->IsPlayer()
                                ? cWalkTransitionSpeed
                                : cWalkTransitionSpeed * GameConfig::Get().AISpeedMultiplier;
    speed = std::max(0.f, speed);
    // A speed exactly at the threshold still walks, and 0.1 or less counts as standing, so slight
    // drift does not start the walk. A one-shot holds back only idle; moving replaces it at once.
    if (speed > threshold)
        PlayRun();
    else if (speed > 0.1f)
        PlayWalk();
    else if (!_oneShot.IsRunning())
        PlayIdle();
    const Ref<ItemStack> hand = _character ? _character->HeldItemStack() : nullptr;
    if (hand && hand->HasItems())
        PlayUpperHalfCarry();
    else
        StopUpperHalfCarry();
}

void HumanoidOutfit::Update() {
    // For a dead character or a finished level the last clip is left alone, so a celebration is
    // not replaced by locomotion.
    if (!_character || !_character->Alive() || _character->LevelComplete() || _ragdoll)
        return;
    // Puts the animated model back on the outfit's origin, so that an offset it has picked up does
    // not carry it away from the character.
    if (_animator)
        _animator->SetLocalPosition({});
    Locomote(_character->Speed());
}

} // namespace Vorlan
