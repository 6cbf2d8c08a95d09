/*
 * Reports events and player statistics to PlayFab. Calls made through `Send` share the counter
 * `_inFlight`, which limits how many may be unanswered. Tracking needs a logged-in client: either
 * `Init` logs in with the device id, or, with the online layer on, the login is made elsewhere.
 * Each tracked event is followed by an update of the statistics.
 */
#include "game/analytics/AnalyticsPlatformPlayfab.h"

#include "engine/base/Log.h"
#include "game/core/ClientSettings.h"
#include "game/core/Service.h"
#include "game/world/GameController.h"
#include "services/ServiceHub.h"
#include "services/device/DeviceIdentity.h"
#include "services/http/Network.h"
#include "services/playfab/PlayFabClient.h"

#include <algorithm>
#include <cctype>

namespace Vorlan::Analytics {

VORLAN_COMPONENT(AnalyticsPlatformPlayfab);

namespace {

PlayFab::Client* Client() { return ServiceHub::Exists() ? &ServiceHub::Get().PlayFab() : nullptr; }

/// Calls beyond this many unanswered ones are dropped, so that a backend that hangs costs no
/// memory.
constexpr size_t cMaxInFlight = 32;

} // namespace

// Returns false when the call was dropped, without running `onResult`. `failure` is kept as a bare
// pointer until the answer comes, so it has to outlive the call, as a string literal does.
bool AnalyticsPlatformPlayfab::Send(std::string_view path, Json request,
                                    Callback<const Json&> onResult, const char* failure) {
    PlayFab::Client* client = Client();
    if (!client || _inFlight >= cMaxInFlight)
        return false;
    // Raised before the call and lowered in both callbacks; a path that missed this would use up a
    // slot for good.
    ++_inFlight;
    client->Call(path, std::move(request),
                 {this,
                  [this, onResult](const Json& result) {
                      --_inFlight;
                      if (onResult)
                          onResult(result);
                  }},
                 {this,
                  [this, failure](const PlayFab::Error& error) {
                      --_inFlight;
                      Log::Error("{}{}", failure, error.GenerateErrorReport());
                  }},
                 true);
    return true;
}

void AnalyticsPlatformPlayfab::Init(AnalyticsConfig* analyticsConfig) {
    AnalyticsPlatform::Init(analyticsConfig);
    // May still be null here; `UpdateStatisitics` looks again when it needs it.
    _gameController = Service<GameController>::Get();
    // With the online layer on, the connection pipeline logs in: a login here would make the
    // pipeline take the player for logged in, and it would never run.
    if constexpr (ClientSettings::USES_PLAYFAB)
        return;
    PlayFab::Client* client = Client();
    if (!client || Network::IsCut())
        return;
    const Json login = {{"AndroidDeviceId", AnalyticsDeviceId()},
                        {"AndroidDevice", AnalyticsDeviceName()},
                        {"OS", DeviceIdentity::OperatingSystem()},
                        {"CreateAccount", true}};
    // Calls the client directly, so the login takes no `_inFlight` slot. The statistics and
    // display name wait for its success, since they belong to the account that is logged in.
    client->Call("Client/LoginWithAndroidDeviceID", login,
                 {this,
                  [this](const Json&) {
                      Log::Info("Congratulations, you made your first successful API call!");
                      UpdateStatisitics();
                      const std::string name = AnalyticsDeviceName();
                      if (!name.empty())
                          Send("Client/UpdateUserTitleDisplayName", {{"DisplayName", name}},
                               nullptr, "Error setting the display name in playfab: ");
                  }},
                 {this, [](const PlayFab::Error& error) {
                      Log::Error("Error logging into playfab: {}", error.GenerateErrorReport());
                  }});
}

// Sends the present values as they are, not differences, so an update that is dropped is made good
// by the next one.
void AnalyticsPlatformPlayfab::UpdateStatisitics() {
    if (!_gameController)
        _gameController = Service<GameController>::Get();
    PlayFab::Client* client = Client();
    if (!client || !client->IsLoggedIn() || !_gameController)
        return;
    const auto statistic = [](const char* name, int value) {
        return Json{{"StatisticName", name}, {"Value", value}};
    };
    const Json request = {
        {"Statistics", Json::Array({statistic("level", _gameController->Level()),
                                    statistic("collectables", _gameController->Collectables()),
                                    statistic("level_attempts", _gameController->LevelAttempts()),
                                    statistic("total_fails", _gameController->TotalFails())})}};
    Send("Client/UpdatePlayerStatistics", request,
         {this, [](const Json&) { Log::Info("User statistics updated"); }}, "");
}

// "Level Start 2" becomes "level_start_2".
std::string AnalyticsPlatformPlayfab::EventName(const std::string& eventName) {
    std::string name = eventName;
    std::replace(name.begin(), name.end(), ' ', '_');
    // The lambda takes an unsigned char because `std::tolower` is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

// Null properties give an empty body, without the super properties. Otherwise the event's values
// replace super properties of the same name, compared after the spaces are removed from the keys.
Json AnalyticsPlatformPlayfab::EventBody(const Json& properties) const {
    Json body = Json::Object();
    if (properties.IsNull())
        return body;
    MergeProperties(body, _superProperties, true);
    MergeProperties(body, properties, true);
    return body;
}

void AnalyticsPlatformPlayfab::TrackEvent(const std::string& eventName, const Json& properties) {
    PlayFab::Client* client = Client();
    // Events that come before the login are dropped, not queued.
    if (!client || !client->IsLoggedIn())
        return;
    Send("Client/WritePlayerEvent",
         {{"EventName", EventName(eventName)}, {"Body", EventBody(properties)}}, nullptr,
         "Error tracking event into playfab: ");
    // Takes a second slot beside the event's own when a `GameController` is there: 16 unanswered
    // events then fill the 32 slots, and the next is dropped.
    UpdateStatisitics();
}

} // namespace Vorlan::Analytics
