#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class Image;
class LoadingController;
class Slider;
class Text;

/// The loading overlay: a bar that eases towards the start-up's progress, its percentage, and
/// the version.
class LoadingScreenViewModel : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void Update() override;

    Ref<Text> _loadingText;
    Ref<Slider> _loadingBar;
    Ref<Text> _appVersion;
    Ref<SceneObject> _developmentMode;
    Ref<SceneObject> _prototypeMode;
    Ref<SceneObject> _offlineMode;
    Ref<LoadingController> _loadingController;
    float _targetLoadingPercent = 0;
};

/// A bar drawn as a filled image.
class LoadingBarViewModel : public Component {
public:
    void Describe(Fields& fields) override;
    /// `percent` of 0 to 100 fills the bar from empty to full.
    void SetLoadingBarPercent(float percent);

private:
    void OnStart() override;

    Ref<Image> _barFill;
};

} // namespace Vorlan
