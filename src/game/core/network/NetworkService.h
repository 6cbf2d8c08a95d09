#pragma once

#include "engine/scene/Component.h"
#include "game/core/network/ConnectivityChecker.h"

namespace Vorlan {

/// Keeps two states apart: connectivity, which a checker probes on an interval, and online mode,
/// the game's decision that its backend features are live. Announces each change of either.
class NetworkService : public Component {
public:
    enum class ConnectionType { Connected, Disconnected };

    bool InOnlineMode() const { return _inOnlineMode; }
    /// An entry to online mode is under way.
    bool EnablingOnlineMode() const { return _enablingOnlineMode; }
    /// A walled garden does not count.
    bool HasConnectivity() const {
        return _currentStatus == ConnectivityChecker::Status::Connected;
    }

    /// Does nothing in a game built without online support, while an entry is under way, or
    /// while already online.
    void TryEnableOnlineMode();
    void ForceOfflineMode();
    /// One check now: `Connected` for a connection or a walled garden, else `Disconnected`.
    void CheckConnection(Callback<ConnectionType> onComplete);

    ConnectivityChecker& Checker() { return _checker; }

    Event<bool> OnOnlineModeChanged;
    Event<ConnectionType> OnNetworkServiceStatusChanged;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

    void CheckFinished();
    void CheckTimedOut();
    void GoOffline(bool raiseStatus);
    Routine CheckConnectionRoutine(Callback<ConnectionType> onComplete);
    Routine TryEnableOnlineModeRoutine();
    void EnterOnlineMode();

    ConnectivityChecker _checker;
    ConnectivityChecker::Status _currentStatus = ConnectivityChecker::Status::NoDNSConnection;
    bool _inOnlineMode = false;
    bool _enablingOnlineMode = false;
};

} // namespace Vorlan
