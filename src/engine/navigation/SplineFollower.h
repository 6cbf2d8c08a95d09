#pragma once

#include "engine/navigation/Spline.h"

namespace Vorlan {

/// Moves its object along a spline and faces it along the way. The game sets `percent`, or lets
/// `speed` carry it on each frame.
class SplineFollower final : public Component {
public:
    enum class End { Stop, Loop, PingPong };

    void Describe(Fields& fields) override;

    /// Starts on `spline` at fraction `at`, and poses the object there.
    void SetSpline(Ref<Spline> spline, float at = 0);
    Ref<Spline> GetSpline() const { return spline; }
    /// Poses the object at once.
    void SetPercent(float percent);
    float Percent() const { return percent; }
    /// Puts the object where the follower says.
    void Apply();

    Ref<Spline> spline;
    float percent = 0;
    /// Metres a second along the spline; negative goes back.
    float speed = 0;
    End atEnd = End::Stop;
    bool faceForward = true;
    /// Added to the position, in the spline sample's frame (right, up, forward).
    Vector3 offset;

protected:
    void OnEnable() override { Apply(); }
    void Update() override;
};

} // namespace Vorlan
