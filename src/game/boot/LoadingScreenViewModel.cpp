/*
 * Shows start-up progress through two separate widgets. LoadingScreenViewModel looks up the
 * LoadingController once in OnStart and polls it from Update, while LoadingBarViewModel has no
 * link to it and shows what a caller passes in. Widget references are tested for null before use,
 * so a layout may leave some out.
 */
#include "game/boot/LoadingScreenViewModel.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/boot/LoadingController.h"
#include "game/core/AppVersion.h"
#include "game/core/Service.h"

#include <algorithm>

namespace Vorlan {

VORLAN_COMPONENT(LoadingScreenViewModel);
VORLAN_COMPONENT(LoadingBarViewModel);

void LoadingScreenViewModel::Describe(Fields& fields) {
    fields("loadingText", _loadingText);
    fields("loadingBar", _loadingBar);
    fields("appVersion", _appVersion);
    fields("developmentMode", _developmentMode);
    fields("prototypeMode", _prototypeMode);
    fields("offlineMode", _offlineMode);
}

void LoadingScreenViewModel::OnStart() {
    if (_loadingBar)
        _loadingBar->SetValueWithoutNotify(0);
    _loadingController = Service<LoadingController>::Get();
    if (_appVersion)
        _appVersion->SetText("v" + Strings::ToLower(AppVersion()));
    // The badges are for development builds; a release shows none of them.
    for (const Ref<SceneObject>& badge : {_developmentMode, _prototypeMode, _offlineMode})
        if (badge)
            badge->SetActive(false);
}

void LoadingScreenViewModel::Update() {
    // Without a bar the text stands still too, because the percentage is read back from the bar.
    if (!_loadingController || !_loadingController->IsLoading() || !_loadingBar)
        return;
    _targetLoadingPercent = _loadingController->LoadingProgress();
    const float value = _loadingBar->Value();
    // Closes a quarter of the remaining gap per call: with a target of 1 the bar goes 0, 0.25,
    // 0.4375, which smooths jumps in the progress.
    _loadingBar->SetValueWithoutNotify(value + (_targetLoadingPercent - value) * 0.25f);
    if (_loadingText)
        _loadingText->SetText(fmt::format("{}%", int(_loadingBar->Value() * 100)));
}

void LoadingBarViewModel::Describe(Fields& fields) { fields("barFill", _barFill); }

void LoadingBarViewModel::OnStart() {
    if (_barFill)
        _barFill->SetFillAmount(0);
}

// The fraction is dropped before the clamp: 42.9 fills 0.42 of the image, and 150 fills it whole.
void LoadingBarViewModel::SetLoadingBarPercent(float percent) {
    if (_barFill)
        _barFill->SetFillAmount(std::clamp(float(int(percent)), 0.f, 100.f) / 100);
}

} // namespace Vorlan
