#pragma once

#include "engine/base/Ref.h"

namespace Vorlan {

class EconomyService;
class InventoryItem;
class UIService;
namespace ErrorCodes {
class VorlanError;
}
class ProfileService;

/// Opens the pinatas on the home screen's shelf: one that can be upgraded is first offered the
/// upgrade, then it is unlocked through the inventory and smashed on the smash screen. Made by
/// the economy service when it starts, once every service has registered.
class PinataManager : public Tracked {
public:
    PinataManager();

    /// Opens an owned pinata, offering its upgrade first when it has one. A container that is
    /// not a pinata, or no longer owned, is logged and left shut.
    void TryOpenPinata(const InventoryItem& item);
    /// Uses one use of the pinata and shows the smash screen with what it held.
    void UnlockPinata(const InventoryItem& item);

    /// Hides the spinner and shows the error popup with the backend's message.
    static void ShowError(UIService* ui, const ErrorCodes::VorlanError& error);

private:
    Ref<ProfileService> _profileService;
    Ref<EconomyService> _economyService;
};

} // namespace Vorlan
