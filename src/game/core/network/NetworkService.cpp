/*
 * Steps the connectivity checker every frame, turns its results into status events, and carries
 * out the entry to online mode. An entry first checks the connection, then refreshes a logged-in
 * player or connects one who is not, and succeeds in EnterOnlineMode. `_enablingOnlineMode` blocks
 * a second entry meanwhile, so it must be cleared when an attempt ends or later attempts return
 * early. A change to no connection, by answer or by time-out, takes the game offline.
 */
#include "game/core/network/NetworkService.h"

#include "engine/base/Log.h"
#include "game/core/ClientSettings.h"
#include "game/core/Service.h"
#include "game/core/network/OnlineConnection.h"

namespace Vorlan {

VORLAN_COMPONENT(NetworkService);

using Status = ConnectivityChecker::Status;

void NetworkService::OnCreate() {
    Service<NetworkService>::Register(this);
    _checker.intervalConnected = 10;
    _checker.intervalDisconnected = 1;
    _checker.timeout = 5;
    _checker.OnCheckFinished.Subscribe(this, &NetworkService::CheckFinished);
    _checker.OnCheckTimeout.Subscribe(this, &NetworkService::CheckTimedOut);
}

void NetworkService::OnDestroy() { Service<NetworkService>::Unregister(this, true); }

void NetworkService::Update() { _checker.Step(); }

// The flag is cleared before the event, so listeners that ask InOnlineMode already get false.
// ForceOfflineMode passes false for `raiseStatus`, since connectivity itself has not changed
// there.
void NetworkService::GoOffline(bool raiseStatus) {
    _inOnlineMode = false;
    OnOnlineModeChanged.Raise(false);
    if (raiseStatus)
        OnNetworkServiceStatusChanged.Raise(ConnectionType::Disconnected);
}

void NetworkService::CheckFinished() {
    const Status status = _checker.GetStatus();
    // Repeated results stay silent. `_currentStatus` starts as NoDNSConnection, so a first check
    // that finds no connection raises nothing.
    if (status == _currentStatus)
        return;
    _currentStatus = status;
    // A walled garden is announced as Connected although HasConnectivity returns false for it. A
    // move between these two statuses raises Connected again.
    if (status == Status::Connected || status == Status::WalledGarden)
        OnNetworkServiceStatusChanged.Raise(ConnectionType::Connected);
    else if (status == Status::NoDNSConnection)
        GoOffline(true);
}

void NetworkService::CheckTimedOut() {
    // The checker has already set NoDNSConnection when it raises the time-out, so a time-out while
    // that is the known status is only logged.
    const Status status = _checker.GetStatus();
    Log::Error("{}{}", ConnectivityChecker::TimeoutText, NameOf(status));
    if (status != _currentStatus)
        GoOffline(true);
    _currentStatus = status;
}

void NetworkService::ForceOfflineMode() {
    if (_inOnlineMode)
        GoOffline(false);
}

void NetworkService::CheckConnection(Callback<ConnectionType> onComplete) {
    // The copy is taken before `onComplete` is moved into the routine, so a failing routine can
    // still report Disconnected to the caller.
    Callback<ConnectionType> onError = onComplete;
    StartRoutine(CheckConnectionRoutine(std::move(onComplete)),
                 {this, [onError] { onError(ConnectionType::Disconnected); }});
}

Routine NetworkService::CheckConnectionRoutine(Callback<ConnectionType> onComplete) {
    bool answered = false;
    ConnectionType result = ConnectionType::Disconnected;
    // A check that times out finishes nothing, so it must end the wait as well.
    struct Listener : Tracked {
    } listener;
    // Subscribing must come before Check, because a probe may answer at once and the wait would
    // miss it. If a check is already running, Check does nothing and this takes that check's
    // result. The captured locals live in the coroutine's frame and so outlast the wait.
    _checker.OnCheckFinished.Subscribe(&listener, [&] {
        answered = true;
        const Status status = _checker.GetStatus();
        result = status == Status::Connected || status == Status::WalledGarden
                     ? ConnectionType::Connected
                     : ConnectionType::Disconnected;
    });
    // `result` keeps its initial Disconnected on a time-out.
    _checker.OnCheckTimeout.Subscribe(&listener, [&] { answered = true; });
    _checker.Check();
    co_await WaitUntil([&] { return answered; });
    onComplete(result);
}

void NetworkService::TryEnableOnlineMode() {
    if constexpr (!ClientSettings::ONLINE_SUPPORTED)
        return;
    if (_enablingOnlineMode || _inOnlineMode)
        return;
    _enablingOnlineMode = true;
    CheckConnection(
        {this, [this](ConnectionType type) {
             if (type == ConnectionType::Disconnected) {
                 Log::Error("TryEnableOnlineMode: No connection so not enabling "
                            "online mode)");
                 _enablingOnlineMode = false;
                 return;
             }
             OnlineConnection* connection = Service<OnlineConnection>::Get();
             if (connection && connection->IsLoggedIn()) {
                 Log::Info("Enabling online mode for already logged in user..");
                 // The entry is still under way after this return; the flag stays set until the
                 // refresh completes and calls EnterOnlineMode.
                 connection->RefreshPotentialMissedData({this, &NetworkService::EnterOnlineMode});
                 return;
             }
             Log::Info("Enabling online mode for not logged in user..");
             // An exception skips the routine's last line, so this handler clears the flag in its
             // place.
             StartRoutine(TryEnableOnlineModeRoutine(),
                          {this, [this](const std::exception& error) {
                               Log::Error("TryEnableOnlineModeRoutine Error In "
                                          "Coroutine = {}",
                                          error.what());
                               _enablingOnlineMode = false;
                           }});
         }});
}

// Both flags change before the event, so listeners see a finished entry.
void NetworkService::EnterOnlineMode() {
    Log::Info("Enabling Online Mode");
    _inOnlineMode = true;
    _enablingOnlineMode = false;
    OnOnlineModeChanged.Raise(true);
}

Routine NetworkService::TryEnableOnlineModeRoutine() {
    bool answered = false;
    bool ok = false;
    struct Owner : Tracked {
    } owner;
    // With no connection registered the wait ends at once, and `ok` stays false, which leads to
    // the failure log below.
    if (OnlineConnection* connection = Service<OnlineConnection>::Get())
        connection->ConnectToRemoteServices({&owner, [&](bool success) {
                                                 answered = true;
                                                 ok = success;
                                             }});
    else
        answered = true;
    co_await WaitUntil([&] { return answered; });
    // Looked up afresh because the service may have been destroyed or replaced during the wait.
    // Online mode needs both a successful answer and a logged-in player.
    const OnlineConnection* connection = Service<OnlineConnection>::Get();
    if (!ok)
        Log::Error("Failed to connect to services, NOT enabling online mode!");
    else if (connection && connection->IsLoggedIn())
        EnterOnlineMode();
    else
        Log::Error("ConnectToServices failed to log the player in");
    // Needed for the failed outcomes; after a success EnterOnlineMode has already cleared it.
    _enablingOnlineMode = false;
}

} // namespace Vorlan
