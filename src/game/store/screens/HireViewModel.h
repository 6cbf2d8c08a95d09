#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class AIConfig;
class Store;

/// The CV screen of the hiring spot: the applicant at the head of the queue, with hire and
/// reject, or a note that nobody is waiting.
class HireViewModel : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the screen of the running game for an applicant, or for nobody.
    static void Open(Store& store, const AIConfig* workerConfig);

    void Show(Store& store, const AIConfig* workerConfig);
    void Hide();
    void OnHirePressed();
    void OnRejectPressed();
    const AIConfig* WorkerConfig() const { return _workerConfig; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static void SetSkill(const Ref<SceneObject>& text, const std::string& skill);
    Routine StampRoutine(Ref<SceneObject> stamp, float seconds);
    /// The applicants' name tags crowd the zoomed view above the card, which names the one it
    /// shows: they fade out while the screen is up, and every worker's comes back after.
    void FadeApplicantTags(bool shown);

    Ref<SceneObject> _screen;
    Ref<SceneObject> _nameText, _speedText, _strengthText, _costText;
    Ref<SceneObject> _skill1Text, _skill2Text, _skill3Text;
    Ref<SceneObject> _portraitImage;
    Ref<SceneObject> _hireButton, _notEnoughCashButton, _rejectButton;
    Ref<SceneObject> _noOneToHireContainer, _cvContainer;
    Ref<SceneObject> _background, _buttonsContainer, _hiredStamp, _rejectStamp;
    const AIConfig* _workerConfig = nullptr;
    Ref<Store> _store;
    bool _shown = false;
};

} // namespace Vorlan
