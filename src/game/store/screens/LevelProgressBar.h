#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

/// How far through a level the player is, for levels with a distance to cover: the level, the
/// next one, a bar that eases toward the share given and its percentage.
class LevelProgressBar : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    /// The share of the level covered, 0 to 1, that the bar eases toward.
    void SetProgress(float playerPercent) { _percent = playerPercent; }
    float Fill() const { return _fill; }

protected:
    void Update() override;

private:
    Ref<SceneObject> _levelText, _nextLevelText, _percentText;
    Ref<SceneObject> _progressBar;
    Ref<SceneObject> _youMarker;
    float _progressEasingSpeed = 10;
    float _percent = 0;
    float _fill = 0;
    int _shownPercent = -1;
};

} // namespace Vorlan
