/*
 * Shows one applicant's details and lets the player hire or reject them. Open finds the registered
 * screen and calls Show, which fills it from the worker's config. A press on either button acts on
 * the first worker in the hire queue, plays a stamp and, after a pause, ends in Hide. Hide gives
 * control back to the spot that opened the screen, so each way out has to pass through it.
 */
#include "game/store/screens/HireViewModel.h"

#include "engine/scene/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Service.h"
#include "game/store/Store.h"
#include "game/store/agents/WorkerAI.h"
#include "game/store/characters/CharacterDetails.h"
#include "game/store/config/AIConfig.h"
#include "game/store/core/GameHooks.h"
#include "game/store/core/Visuals.h"
#include "game/store/currency/CurrencyService.h"
#include "game/store/hiring/ViewCVSpot.h"
#include "game/store/screens/ScreenAnimations.h"

#include <fmt/core.h>

namespace Vorlan {

VORLAN_COMPONENT(HireViewModel);

void HireViewModel::Describe(Fields& fields) {
    fields("screen", _screen);
    fields("nameText", _nameText);
    fields("speedText", _speedText);
    fields("strengthText", _strengthText);
    fields("costText", _costText);
    fields("skill1Text", _skill1Text);
    fields("skill2Text", _skill2Text);
    fields("skill3Text", _skill3Text);
    fields("portraitImage", _portraitImage);
    fields("hireButton", _hireButton);
    fields("notEnoughCashButton", _notEnoughCashButton);
    fields("rejectButton", _rejectButton);
    fields("noOneToHireContainer", _noOneToHireContainer);
    fields("cvContainer", _cvContainer);
    fields("background", _background);
    fields("buttonsContainer", _buttonsContainer);
    fields("hiredStamp", _hiredStamp);
    fields("rejectStamp", _rejectStamp);
    fields.Operation("OnHirePressed", this, &HireViewModel::OnHirePressed);
    fields.Operation("OnRejectPressed", this, &HireViewModel::OnRejectPressed);
    fields.Operation("Hide", this, &HireViewModel::Hide);
}

void HireViewModel::OnCreate() {
    Service<HireViewModel>::Register(this, true);
    if (_screen)
        _screen->SetActive(false);
}

void HireViewModel::OnDestroy() { Service<HireViewModel>::Unregister(this); }

void HireViewModel::Open(Store& store, const AIConfig* workerConfig) {
    if (const Ref<HireViewModel> screen = Service<HireViewModel>::Get())
        screen->Show(store, workerConfig);
    else if (const Ref<ViewCVSpot> spot = store.ViewCVSpot())
        spot->PlayerExitedCVMode();
}

void HireViewModel::FadeApplicantTags(bool shown) {
    const Ref<WorkerManager> workers = _store ? _store->WorkerManager() : nullptr;
    if (!workers)
        return;
    // Hiding touches only the workers in the hire queue, but showing goes over all of them, so one
    // that left the queue while the screen was open gets its tag back too.
    for (const Ref<WorkerAI>& worker : workers->Workers())
        if (worker && worker->Character() && (shown || worker->IsInHireQueue()))
            if (const Ref<CharacterDetails> tag = worker->Character()->CharacterDetails())
                tag->SetAlpha(shown ? 1 : 0);
}

void HireViewModel::SetSkill(const Ref<SceneObject>& text, const std::string& skill) {
    if (!text)
        return;
    // The screen is reused from one applicant to the next, so a line without a skill is switched
    // off rather than left with the former text.
    text->SetActive(!skill.empty());
    if (!skill.empty())
        Visuals::SetText(*text, skill);
}

void HireViewModel::Show(Store& store, const AIConfig* workerConfig) {
    _store = &store;
    _workerConfig = workerConfig;
    _shown = true;
    if (_screen)
        _screen->SetActive(true);
    FadeApplicantTags(false);
    // Hide switches off only the screen as a whole, so a stamp from the last decision would still
    // be there on the next opening.
    for (const Ref<SceneObject>& stamp : {_hiredStamp, _rejectStamp})
        if (stamp)
            stamp->SetActive(false);
    const bool anyone = workerConfig != nullptr;
    if (_noOneToHireContainer)
        _noOneToHireContainer->SetActive(!anyone);
    if (_cvContainer)
        _cvContainer->SetActive(anyone);
    if (_buttonsContainer)
        _buttonsContainer->SetActive(anyone);
    if (_background)
        ScreenAnimations::FadeIn(*_background, 0.5f, 0);
    // With no applicant there is nothing to fill in. The old texts stay as they are, in a
    // container that has just been switched off.
    if (!anyone)
        return;
    if (_nameText)
        Visuals::SetText(*_nameText, workerConfig->Name);
    // The format drops trailing zeros: 2.50 shows as 2.5 and 3.0 as 3.
    if (_speedText)
        Visuals::SetText(*_speedText, fmt::format("{:g}", workerConfig->MaxSpeed));
    if (_strengthText)
        Visuals::SetText(*_strengthText, std::to_string(workerConfig->Strength));
    if (_portraitImage)
        Visuals::SetSprite(*_portraitImage, workerConfig->PortraitImage);
    SetSkill(_skill1Text, workerConfig->Skill1);
    SetSkill(_skill2Text, workerConfig->Skill2);
    SetSkill(_skill3Text, workerConfig->Skill3);
    if (_costText)
        Visuals::SetText(*_costText, fmt::format("${}", workerConfig->CostToHire));
    if (_buttonsContainer)
        ScreenAnimations::FadeIn(*_buttonsContainer, 1, 0.25f);
    if (_cvContainer)
        ScreenAnimations::SlideInFrom(*_cvContainer, {-600, 150}, 0.6f);
    const Ref<CurrencyService> currency = Service<CurrencyService>::Get();
    // A balance equal to the cost is enough. Without a currency service nothing is affordable, and
    // the button for too little cash is shown.
    const bool affordable = currency && currency->SoftCurrency() >= workerConfig->CostToHire;
    if (_hireButton)
        _hireButton->SetActive(affordable);
    if (_notEnoughCashButton)
        _notEnoughCashButton->SetActive(!affordable);
}

void HireViewModel::OnHirePressed() {
    // The applicant is looked up at the press, while the cost comes from the config given to Show.
    // The two belong together only if Show was given the config of the worker at the head of the
    // queue.
    const Ref<WorkerManager> workers = _store ? _store->WorkerManager() : nullptr;
    WorkerAI* applicant = workers ? workers->GetFirstInHireQueue() : nullptr;
    const Ref<CurrencyService> currency = Service<CurrencyService>::Get();
    // The balance may have changed since the screen opened: a hire is never bought on credit.
    if (!applicant || !_workerConfig || !currency ||
        currency->SoftCurrency() < _workerConfig->CostToHire) {
        Hide();
        return;
    }
    applicant->Hire();
    currency->SpendCash(_workerConfig->CostToHire);
    GameHooks::Track(&Analytics::AnalyticsService::TrackHiredWorker, *_workerConfig);
    GameHooks::PlaySound("GenericSuccess");
    // The buttons go away at once, so the stamp's 2 seconds leave no room for a second press that
    // would act on the next in the queue. Show brings them back.
    if (_buttonsContainer)
        _buttonsContainer->SetActive(false);
    StartRoutine(StampRoutine(_hiredStamp, 2));
}

void HireViewModel::OnRejectPressed() {
    const Ref<WorkerManager> workers = _store ? _store->WorkerManager() : nullptr;
    WorkerAI* applicant = workers ? workers->GetFirstInHireQueue() : nullptr;
    // With an empty queue there is no one to reject, so the press just closes the screen.
    if (!applicant) {
        Hide();
        return;
    }
    applicant->RejectForJob();
    // Unlike a hire, a rejection needs no config; without one only the tracking is left out.
    if (_workerConfig)
        GameHooks::Track(&Analytics::AnalyticsService::TrackRejectedWorker, *_workerConfig);
    GameHooks::PlaySound("GenericCancel");
    if (_buttonsContainer)
        _buttonsContainer->SetActive(false);
    StartRoutine(StampRoutine(_rejectStamp, 1.25f));
}

Routine HireViewModel::StampRoutine(Ref<SceneObject> stamp, float seconds) {
    if (stamp)
        ScreenAnimations::Stamp(*stamp);
    // The screen stays up long enough for the stamp to be seen: 2 seconds for a hire, 1.25 for a
    // rejection.
    co_await WaitSeconds(seconds);
    Hide();
}

void HireViewModel::Hide() {
    // A call on a screen already closed does nothing, as when it is closed by hand before the
    // stamp's pause runs out. So the spot hears of the exit once per closing.
    if (!std::exchange(_shown, false))
        return;
    if (_screen)
        _screen->SetActive(false);
    // This needs the store that Show kept, as the workers are reached through it.
    FadeApplicantTags(true);
    if (_store && _store->ViewCVSpot())
        _store->ViewCVSpot()->PlayerExitedCVMode();
}

} // namespace Vorlan
