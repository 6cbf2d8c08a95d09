#pragma once

#include "engine/content/ConfigAsset.h"
#include "engine/scene/Component.h"

namespace Vorlan {

/// Words of praise for low, middle and high scores.
class IncentiveTexts : public ConfigAsset {
public:
    void Describe(Fields& fields) override;

    std::vector<std::string> Texts1, Texts2, Texts3;
    std::string FeverMode;
};

/// One praise text on the screen: an upper and a lower line that bounce in and fade out.
class IncentiveText : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const std::string& textLower, const std::string& textUpper);
    void SetAlpha(float alpha);

protected:
    void OnStart() override;

private:
    Ref<SceneObject> _textUpper, _textLower;
    bool _initiated = false;
};

/// Pops up short praise texts over the game; a new one cuts off the one on the screen.
class IncentiveTextManager : public Component {
public:
    static constexpr float kRandomRotationMax = 5;

    void Describe(Fields& fields) override;

    /// Seconds that a praise takes to bounce in, and then to fade out.
    static constexpr float kBounceInSeconds = 0.8f, kFadeOutSeconds = 0.6f;

    /// Shows a fever praise on the running game's manager, when there is one. A praise lasts
    /// `seconds` in all, and never less than its bounce and fade.
    static void ShowFever(const std::string& lowerText, float seconds = 0);

    std::string GetIncentiveText(int points) const;
    void ShowIncentive();
    void ShowTextIncentive(const std::string& lowerText);
    void ShowTextIncentiveCombo(int combo);
    void ShowFeverIncentive(const std::string& lowerText, float seconds = 0);
    void ShowFeverIncentiveCombo(int combo);
    void ShowComboIncentive(int combo);
    void ShowKillIncentive(int points);
    void ShowIncentive(IncentiveText& widget, const std::string& upperText,
                       const std::string& lowerText, float scaleMultiplier, float seconds = 0);
    /// Fades the praise out, after it has held still for `delay` seconds.
    void FadeOutText(IncentiveText& widget, float delay = 0);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Ref<IncentiveText> _incentive, _textIncentive, _feverIncentive, _comboIncentive, _killIncentive;
    Ref<SceneObject> _confetti;
    Asset<IncentiveTexts> _incentiveTexts;
};

} // namespace Vorlan
