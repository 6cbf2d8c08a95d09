#pragma once

#include "engine/content/Assets.h"
#include "engine/scene/Component.h"

namespace Vorlan {

class GraphicsConfig;

/// A box in the level that gives the scene another look (fog, ambient light, sky) while the main
/// camera is inside it during a game; leaving it brings back the map's own look.
class CameraVisualsVolume : public Component {
public:
    void Describe(Fields& fields) override;

    /// False unless a game is under way. The box is the object's unit cube, scaled.
    bool IsMainCameraInsideVolume() const;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Restore();

    Asset<GraphicsConfig> _volumeConfig;
    bool _applied = false;
};

} // namespace Vorlan
