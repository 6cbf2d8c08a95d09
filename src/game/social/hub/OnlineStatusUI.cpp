/*
 * Shows a friend's online state as an icon and a line of text, and hides its whole object when the
 * profile has no friend data. Init and a once-a-second routine both go through Refresh, so the
 * object's visibility is decided in one place.
 */
#include "game/social/hub/OnlineStatusUI.h"

#include "game/core/DateTimeUtils.h"
#include "game/core/TimeService.h"

#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

namespace Vorlan {

VORLAN_COMPONENT(OnlineStatusUI);

void OnlineStatusUI::Describe(Fields& fields) {
    fields("onlineIcon", _onlineIcon);
    fields("offlineIcon", _offlineIcon);
    fields("onlineStatus", _onlineStatus);
}

void OnlineStatusUI::Init(VorlanProfilePtr profile) {
    _vorlanProfile = std::move(profile);
    Refresh();
}

void OnlineStatusUI::OnEnable() {
    // Without friend data there is nothing to keep current, so no routine starts.
    if (_vorlanProfile && _vorlanProfile->HasFriendData()) {
        Refresh();
        StartRoutine(RefreshRoutine());
    }
}

Routine OnlineStatusUI::RefreshRoutine() {
    while (true) {
        // Waits first, because OnEnable has just refreshed.
        co_await WaitSeconds(1);
        Refresh();
    }
}

void OnlineStatusUI::Refresh() {
    const PlayerFriend* friendData = _vorlanProfile ? _vorlanProfile->GetPlayerFriend() : nullptr;
    if (!friendData) {
        Object().SetActive(false);
        return;
    }
    // Coming back into view starts the once-a-second refresh.
    Object().SetActive(true);
    const bool online = friendData->OnlineNow();
    if (_onlineIcon)
        _onlineIcon->Object().SetActive(online);
    if (_offlineIcon)
        _offlineIcon->Object().SetActive(!online);
    if (!_onlineStatus)
        return;
    if (online) {
        _onlineStatus->SetText(Localization::Translate("online"));
        _onlineStatus->SetColor(Color::White);
        return;
    }
    const DateTime lastSeen = friendData->LastSeenOnline();
    // Exactly 60 minutes still counts as recent; at 61 the date is shown instead. A last-seen time
    // slightly ahead of the local clock gives a negative span and also reads as recent.
    if ((TimeService::TimeNow() - lastSeen).TotalMinutes() <= 60) {
        _onlineStatus->SetText(Localization::Translate("online-recently"));
        return;
    }
    _onlineStatus->SetText(Localization::Translate("last-online") + " " +
                           DateTimeUtils::GetPrettyDateLocalized(lastSeen).value_or(""));
}

} // namespace Vorlan
