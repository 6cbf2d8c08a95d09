#pragma once

#include "game/store/buildables/StandSpot.h"

namespace Vorlan {

/// The hiring spot: standing on it opens the CV of the applicant at the head of the hire queue,
/// with its own camera framing while the screen is open.
class ViewCVSpot : public StandSpot {
public:
    void Describe(Fields& fields) override;
    bool ShowingCV() const { return ShowingScreen(); }

    void Init(class Store& store);
    void PlayerExitedCVMode();

protected:
    void Open() override;

private:
    Routine ShowCVRoutine();

    Ref<SceneObject> _cameraConfigVolume;
};

} // namespace Vorlan
