/*
 * Shows short praise texts over the game on one of five widgets, each with an upper and a lower
 * line. The Show methods pick a widget, build its two lines and a size, and hand them to
 * ShowIncentive, which clears whatever is on screen, fills the widget and starts its bounce. When
 * the bounce ends, FadeOutText takes over, waits out the hold time and lowers the alpha to 0. The
 * widgets share two tween ids, which is how a new praise can stop the motions of the previous one.
 */
#include "game/store/screens/IncentiveTextManager.h"

#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/scene/Tween.h"
#include "game/core/Service.h"
#include "game/store/core/Visuals.h"

#include <fmt/core.h>

namespace Vorlan {

VORLAN_CONFIG(IncentiveTexts);
VORLAN_COMPONENT(IncentiveText);
VORLAN_COMPONENT(IncentiveTextManager);

void IncentiveTexts::Describe(Fields& fields) {
    fields("Texts1", Texts1);
    fields("Texts2", Texts2);
    fields("Texts3", Texts3);
    fields("FeverMode", FeverMode);
}

void IncentiveText::Describe(Fields& fields) {
    fields("textUpper", _textUpper);
    fields("textLower", _textLower);
}

// Hides a widget that has not been used yet. Init may already have run by the time this is called,
// and the flag then keeps the praise on screen.
void IncentiveText::OnStart() {
    if (!_initiated)
        Object().SetActive(false);
}

void IncentiveText::Init(const std::string& textLower, const std::string& textUpper) {
    for (const auto& [line, text] : {std::pair{_textLower, &textLower}, {_textUpper, &textUpper}})
        if (line) {
            // A line without text is switched off, so a praise can use just one of its two lines.
            line->SetActive(!text->empty());
            if (!text->empty())
                Visuals::SetText(*line, *text);
        }
    Object().SetActive(true);
    _initiated = true;
    // The flag must be set before this call, because SetAlpha ignores a widget that was never
    // filled.
    SetAlpha(1);
}

void IncentiveText::SetAlpha(float alpha) {
    if (_initiated)
        Visuals::SetAlpha(Object(), alpha);
}

void IncentiveTextManager::Describe(Fields& fields) {
    fields("incentive", _incentive);
    fields("textIncentive", _textIncentive);
    fields("feverIncentive", _feverIncentive);
    fields("comboIncentive", _comboIncentive);
    fields("killIncentive", _killIncentive);
    fields("confetti", _confetti);
    fields("incentiveTexts", _incentiveTexts);
}

void IncentiveTextManager::OnCreate() { Service<IncentiveTextManager>::Register(this, true); }
void IncentiveTextManager::OnDestroy() { Service<IncentiveTextManager>::Unregister(this); }

// The confetti plays even when the manager has no fever widget to show.
void IncentiveTextManager::ShowFever(const std::string& lowerText, float seconds) {
    if (const Ref<IncentiveTextManager> manager = Service<IncentiveTextManager>::Get()) {
        manager->ShowFeverIncentive(lowerText, seconds);
        if (manager->_confetti)
            Visuals::PlayEffect(*manager->_confetti);
    }
}

// Picks a random word from the list for the score, in capitals with an exclamation mark. Points 0
// to 2 use Texts1, 3 and 4 use Texts2, and 5 or more use Texts3, so a word "nice" becomes "NICE!".
// Without the asset, or with an empty list, the fixed word stands in, and Random::Pick is not
// handed an empty list.
std::string IncentiveTextManager::GetIncentiveText(int points) const {
    if (!_incentiveTexts)
        return "GREAT!";
    const std::vector<std::string>& words = points < 3   ? _incentiveTexts->Texts1
                                            : points < 5 ? _incentiveTexts->Texts2
                                                         : _incentiveTexts->Texts3;
    if (words.empty())
        return "GREAT!";
    std::string word = Random::Pick(words);
    // The cast matters because std::toupper is undefined for negative values, which a plain char
    // can hold for bytes above 127.
    for (char& letter : word)
        letter = char(std::toupper(static_cast<unsigned char>(letter)));
    return word + "!";
}

void IncentiveTextManager::ShowIncentive() {
    if (_incentive)
        ShowIncentive(*_incentive, GetIncentiveText(0), "", 1);
}

void IncentiveTextManager::ShowTextIncentive(const std::string& lowerText) {
    if (_textIncentive)
        ShowIncentive(*_textIncentive, GetIncentiveText(0), lowerText, 1);
}

// The combo count goes on the upper line and the praise for it on the lower. The size grows by
// 0.15 a step between its limits: combo 2 gives 1.2, combo 4 gives 1.5, and combo 5 would give
// 1.65 but stops at 1.6.
void IncentiveTextManager::ShowTextIncentiveCombo(int combo) {
    if (_textIncentive)
        ShowIncentive(*_textIncentive, fmt::format("x{}", combo), GetIncentiveText(combo),
                      Clamp(float(combo) * 0.15f + 0.9f, 1, 1.6f));
}

void IncentiveTextManager::ShowFeverIncentive(const std::string& lowerText, float seconds) {
    if (_feverIncentive)
        ShowIncentive(*_feverIncentive, "", lowerText, 1, seconds);
}

void IncentiveTextManager::ShowFeverIncentiveCombo(int combo) {
    if (_feverIncentive)
        ShowIncentive(*_feverIncentive, fmt::format("x{}", combo), "FEVER!",
                      Clamp(float(combo) * 0.15f + 0.9f, 1, 1.4f));
}

void IncentiveTextManager::ShowComboIncentive(int combo) {
    if (_comboIncentive)
        ShowIncentive(*_comboIncentive, fmt::format("x{}", combo), "Combo!!!", 1.5f);
}

void IncentiveTextManager::ShowKillIncentive(int points) {
    if (_killIncentive)
        ShowIncentive(*_killIncentive, fmt::format("x {}", points), GetIncentiveText(points), 1);
}

// Common path of all praises. The hold is what remains of `seconds` after the bounce and the fade:
// 3 seconds leave 3 - 0.8 - 0.6 = 1.6, while the default 0 would be negative and becomes no hold
// at all.
void IncentiveTextManager::ShowIncentive(IncentiveText& widget, const std::string& upperText,
                                         const std::string& lowerText, float scaleMultiplier,
                                         float seconds) {
    // Every widget is made transparent first, since stopping the tweens below would otherwise
    // leave a half-faded praise on screen.
    for (const Ref<IncentiveText>& each :
         {_incentive, _textIncentive, _feverIncentive, _comboIncentive, _killIncentive})
        if (each)
            each->SetAlpha(0);
    // A bounce left running would start a fade for the replaced praise when it ends, and an old
    // fade on the same widget would pull down the alpha that Init sets to 1.
    Tween::KillAll("IncentiveTextBounceIn");
    Tween::KillAll("IncentiveTextFadeOut");
    // Init takes the lower line first, the reverse of this method's own order.
    widget.Init(lowerText, upperText);
    SceneObject& object = widget.Object();
    object.SetLocalRotation(
        Quaternion::Euler({0, 0, Random::Range(-kRandomRotationMax, kRandomRotationMax)}));
    // Starts 40 percent too large and settles to the multiplier: at 1.5 the text shrinks from 2.1
    // to 1.5.
    object.SetLocalScale(1.4f * scaleMultiplier);
    const Ref<IncentiveText> shown = &widget;
    const float hold = std::max(0.f, seconds - kBounceInSeconds - kFadeOutSeconds);
    Tween::Scale(object, scaleMultiplier, kBounceInSeconds)
        .SetEase(Ease::OutBounce)
        .SetId("IncentiveTextBounceIn")
        .OnComplete({this, [this, shown, hold] {
                         if (shown)
                             FadeOutText(*shown, hold);
                     }});
}

void IncentiveTextManager::FadeOutText(IncentiveText& widget, float delay) {
    const Ref<IncentiveText> fading = &widget;
    Tween::Value(widget, 1.f, 0.f, kFadeOutSeconds,
                 [fading](float alpha) {
                     if (fading)
                         fading->SetAlpha(alpha);
                 })
        .SetId("IncentiveTextFadeOut")
        .SetDelay(delay);
}

} // namespace Vorlan
