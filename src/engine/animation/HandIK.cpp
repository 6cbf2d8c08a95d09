/*
 * Bends an arm that is already posed so that its hand reaches a target, by turning the joints in
 * world space. `LateUpdate` does the work on each frame from the joints' current positions, with
 * `TurnJoint` applying each turn by weight.
 */
#include "engine/animation/HandIK.h"

#include <algorithm>

namespace Vorlan {

VORLAN_COMPONENT(HandIK);

void HandIK::Describe(Fields& fields) {
    fields("upper", upper);
    fields("lower", lower);
    fields("hand", hand);
    fields("target", target);
    fields("positionWeight", positionWeight);
    fields("rotationWeight", rotationWeight);
    fields("bendHint", bendHint);
}

void HandIK::SetTarget(Ref<SceneObject> newTarget, float position, float rotation) {
    target = newTarget;
    positionWeight = position;
    rotationWeight = rotation;
}

void HandIK::ClearTarget() {
    target = nullptr;
    positionWeight = 0;
    rotationWeight = 0;
}

namespace {
/// Turns `joint` in the world so that the direction `from` becomes `to`, by `weight`.
void TurnJoint(SceneObject& joint, Vector3 from, Vector3 to, float weight) {
    // A vector of almost no length has no direction to turn from or to.
    if (from.SquaredLength() < 1e-10f || to.SquaredLength() < 1e-10f)
        return;
    const Quaternion turn = Slerp(Quaternion(), Quaternion::FromToRotation(from, to), weight);
    joint.SetRotation((turn * joint.Rotation()).Normalized());
}
} // namespace

void HandIK::LateUpdate() {
    // Runs after the renderer's update, so the clip has posed the arm for this frame already.
    if (!target || !upper || !hand || (positionWeight <= 0 && rotationWeight <= 0))
        return;
    const float reachWeight = Clamp01(positionWeight);
    const Vector3 goal = target->Position();
    if (!lower) {
        TurnJoint(*upper, hand->Position() - upper->Position(), goal - upper->Position(),
                  reachWeight);
    } else {
        const Vector3 root = upper->Position();
        const float a = Distance(root, lower->Position());
        const float b = Distance(lower->Position(), hand->Position());
        const Vector3 toGoal = goal - root;
        // Keeps the three sides a proper triangle: bones of 3 and 2 reach from 1.001 to 4.999,
        // however far the goal is.
        const float reach = Clamp(toGoal.Length(), std::abs(a - b) + 1e-3f, a + b - 1e-3f);
        // The elbow's angle from the law of cosines, in the plane of the goal and the hint.
        const float cosine = Clamp((a * a + reach * reach - b * b) / (2 * a * reach), -1, 1);
        const Vector3 along = toGoal.Normalized();
        Vector3 bend = Object().Rotation() * bendHint;
        // Takes out the part of the hint that runs along the arm. If nothing is left, the elbow's
        // present side is used instead.
        bend = (bend - along * Dot(bend, along)).Normalized();
        if (bend.SquaredLength() < 1e-6f)
            bend = (lower->Position() - root - along * Dot(lower->Position() - root, along))
                       .Normalized();
        // With both bones 1 long and a reach of 1 the cosine is 0.5, so the elbow lies 0.5 along
        // and 0.866 to the side.
        const Vector3 elbow =
            root + along * (cosine * a) + bend * (std::sqrt(1 - cosine * cosine) * a);
        // The upper joint goes first, since its turn carries the elbow and hand along; the next
        // call reads their new positions.
        TurnJoint(*upper, lower->Position() - root, elbow - root, reachWeight);
        TurnJoint(*lower, hand->Position() - lower->Position(), goal - lower->Position(),
                  reachWeight);
    }
    // Comes last, as turning the joints above would turn the hand again.
    if (rotationWeight > 0)
        hand->SetRotation(Slerp(hand->Rotation(), target->Rotation(), Clamp01(rotationWeight)));
}

} // namespace Vorlan
