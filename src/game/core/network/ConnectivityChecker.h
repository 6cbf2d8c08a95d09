#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Event.h"

#include <functional>
#include <string>

namespace Vorlan {

/// Probes the network on an interval: often while there is no connection, rarely while there is.
/// It is stepped by its owner once a frame, so every notification arrives on the main thread.
class ConnectivityChecker : public Tracked {
public:
    /// The status after each check, in the order the checks can reach them.
    enum class Status { Pending, NoDNSConnection, WalledGarden, Connected };

    /// Asks whether the test page answers, and calls back once with the status. A probe that does
    /// not answer within the time-out is given up.
    using Probe = std::function<void(float timeoutSeconds, Callback<Status> done)>;

    /// The probe that new checkers use; the service layer sets it when it comes up. Until then,
    /// or after null, every check finds no connection.
    static void SetDefaultProbe(Probe probe);

    float intervalConnected = 10;
    float intervalDisconnected = 1;
    float timeout = 5;

    Status GetStatus() const { return _status; }
    /// Starts a check now, unless one is under way.
    void Check();
    /// Starts the checks due by the interval, and gives up a check past its time-out.
    void Step();

    Event<> OnCheckFinished;
    Event<> OnCheckTimeout;
    static constexpr std::string_view TimeoutText = "The connectivity check timed out: ";

private:
    void Finish(Status status);

    Probe _probe;
    Status _status = Status::Pending;
    bool _checking = false;
    double _checkStarted = 0;
    double _lastCheck = -1e9;
    int _generation = 0; ///< Answers of a check that was given up are dropped.
};

} // namespace Vorlan
