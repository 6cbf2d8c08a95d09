/*
 * Shows progress through a level as a bar and a percentage, between the labels of this level and
 * the next. Init resets it for a level, SetProgress sets the target share, and Update moves the
 * fill toward that target and redraws.
 */
#include "game/store/screens/LevelProgressBar.h"

#include "engine/ui/Image.h"
#include "game/core/Service.h"
#include "game/store/core/Visuals.h"
#include "game/world/GameController.h"

#include <cmath>
#include <fmt/core.h>

namespace Vorlan {

VORLAN_COMPONENT(LevelProgressBar);

void LevelProgressBar::Describe(Fields& fields) {
    fields("levelText", _levelText);
    fields("nextLevelText", _nextLevelText);
    fields("percentText", _percentText);
    fields("progressBar", _progressBar);
    fields("youMarker", _youMarker);
    fields("progressEasingSpeed", _progressEasingSpeed);
}

void LevelProgressBar::Init() {
    _percent = _fill = 0;
    // No real percentage is -1, so the next Update writes the text even at 0%.
    _shownPercent = -1;
    if (const Ref<Image> bar = _progressBar ? _progressBar->Get<Image>() : nullptr)
        bar->SetFillAmount(0);
    const Ref<GameController> game = Service<GameController>::Get();
    // Without a game controller the labels fall back to levels 1 and 2.
    const int level = game ? game->Level() : 1;
    if (_levelText)
        Visuals::SetText(*_levelText, std::to_string(level));
    if (_nextLevelText)
        Visuals::SetText(*_nextLevelText, std::to_string(level + 1));
    if (_youMarker)
        _youMarker->SetActive(false);
}

// Each call closes one part in `_progressEasingSpeed` of the gap, so a larger value is slower, and
// the pace follows the frame rate. With 10 and a target of 1 the fill goes 0.1, 0.19, 0.271. A
// value of 0 or less stops the movement and avoids a division by zero.
void LevelProgressBar::Update() {
    if (_progressEasingSpeed > 0)
        _fill += (_percent - _fill) / _progressEasingSpeed;
    if (const Ref<Image> bar = _progressBar ? _progressBar->Get<Image>() : nullptr)
        bar->SetFillAmount(_fill);
    // Rounds up, so 0.271 reads 28%, and a fill that creeps toward 1 reads 100% once it is past
    // 0.99.
    const int shown = int(std::ceil(_fill * 100));
    if (_percentText && shown != _shownPercent) {
        _shownPercent = shown;
        Visuals::SetText(*_percentText, fmt::format("{}%", shown));
    }
}

} // namespace Vorlan
