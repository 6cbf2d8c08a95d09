/*
 * Plays haptics on the display while a switch is on, and keeps that switch in the data store. The
 * switch is off until `OnStart` has read the stored value, so earlier vibration calls do nothing.
 * A change made without a data store lasts only as long as this component.
 */
#include "game/device/VibrationController.h"

#include "engine/platform/Display.h"
#include "game/core/DataStore.h"
#include "game/core/Service.h"

namespace Vorlan {

VORLAN_COMPONENT(VibrationController);

namespace {

constexpr std::string_view cVibrationKey = "vibration";

// The single gate for the four vibrations: it needs both the switch and a display, and is silent
// without either.
void Play(bool on, Haptic haptic) {
    if (on && Display::Exists())
        Display::Get().Vibrate(haptic);
}

} // namespace

void VibrationController::OnCreate() { Service<VibrationController>::Register(this); }

void VibrationController::OnDestroy() { Service<VibrationController>::Unregister(this, true); }

void VibrationController::OnStart() {
    _datastore = Service<DataStore>::Get();
    if (_datastore)
        _vibration = _datastore->GetBool(cVibrationKey);
}

void VibrationController::EnableVibration(bool enabled) {
    _vibration = enabled;
    if (_datastore)
        _datastore->SetBool(cVibrationKey, enabled);
}

void VibrationController::LargeVibration() const { Play(_vibration, Haptic::Heavy); }
void VibrationController::MediumVibration() const { Play(_vibration, Haptic::Medium); }
void VibrationController::SmallVibration() const { Play(_vibration, Haptic::Light); }
void VibrationController::ButtonVibration() const { Play(_vibration, Haptic::Selection); }

} // namespace Vorlan
