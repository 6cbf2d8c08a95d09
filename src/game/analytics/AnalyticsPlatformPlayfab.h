#pragma once

#include "game/analytics/AnalyticsPlatform.h"

namespace Vorlan {
class GameController;
}

namespace Vorlan::Analytics {

/// Writes each event as a PlayFab player event and keeps the player's level statistics up to
/// date. It logs in with the device's id when the game starts online; without that login it sends
/// nothing until the next start.
class AnalyticsPlatformPlayfab : public AnalyticsPlatform {
public:
    void Init(AnalyticsConfig* analyticsConfig) override;
    void SetNickname(const std::string&) override {}
    void TrackEvent(const std::string& eventName, const Json& properties) override;
    void SetSuperProperties(const Json& properties) override { _superProperties = properties; }

    /// Sends the four statistics, when logged in and the game controller is there.
    void UpdateStatisitics();

    /// "Purchased Equipment" -> "purchased_equipment".
    static std::string EventName(const std::string& eventName);
    /// The super properties, then the event's, with the spaces taken out of every key.
    Json EventBody(const Json& properties) const;

private:
    /// Sends a call unless too many are unanswered; false when it was dropped.
    bool Send(std::string_view path, Json request, Callback<const Json&> onResult,
              const char* failure);

    Ref<GameController> _gameController;
    size_t _inFlight = 0;
    Json _superProperties = Json::Object();
};

} // namespace Vorlan::Analytics
