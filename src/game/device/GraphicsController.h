#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Vorlan {

class GameController;
class GraphicsConfig;
class LevelController;

/// The drawing quality, kept across launches, and the look of the scene (fog, sky, ambient
/// light) from a visuals config: the map's own, or the game's default.
class GraphicsController : public Component {
public:
    /// Equal to the renderer's quality level.
    enum class GraphicsQuality { Low, Medium, High, Ultra };

    static constexpr std::string_view cGraphicsLevelKey = "GraphicsLevel";
    static constexpr std::string_view cGraphicsQualitySetKey = "GraphicsQualitySet";

    GraphicsConfig* ActiveGraphicsConfig() const { return _activeGraphicsConfig; }
    GraphicsQuality GraphicsQualityLevel() const;

    void SetGraphicsQuality(GraphicsQuality qualityLevel);
    /// Stores the level in force and announces it.
    void GraphicsQualitySet();

    /// Applies a look, unless it is the one in force and `forceUpdate` is off. With a camera, also
    /// the camera's sky or background and its far plane.
    void UpdateGraphicsSettings(GraphicsConfig* graphicsConfig, bool forceUpdate,
                                SceneObject* camera);
    /// The active map's own look, else the default one.
    GraphicsConfig* GetVisualsConfigForMap() const;
    /// Applies the map's look again, leaving every camera setting alone.
    void SetCorrectGraphicsConfig(SceneObject* camera = nullptr);

    Event<GraphicsQuality> OnGraphicsQualityChangedOrSet;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnReset();

    GraphicsConfig* _activeGraphicsConfig = nullptr;
    GraphicsConfig* _defaultGraphicsConfig = nullptr;
    Ref<GameController> _gameController;
    Ref<LevelController> _levelController;
    bool _registered = false;
};

} // namespace Vorlan
