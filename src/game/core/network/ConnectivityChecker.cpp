/*
 * Runs one network check at a time. Step either waits for the running check, gives it up at the
 * time-out, or starts the next one once the interval since the last check's end has passed.
 */
#include "game/core/network/ConnectivityChecker.h"

#include "engine/scene/Time.h"

namespace Vorlan {
namespace {

void FindNoConnection(float, Callback<ConnectivityChecker::Status> done) {
    done(ConnectivityChecker::Status::NoDNSConnection);
}

ConnectivityChecker::Probe& DefaultProbe() {
    static ConnectivityChecker::Probe probe = &FindNoConnection;
    return probe;
}

} // namespace

void ConnectivityChecker::SetDefaultProbe(Probe probe) {
    DefaultProbe() = probe ? std::move(probe) : &FindNoConnection;
}

void ConnectivityChecker::Check() {
    if (_checking)
        return;
    // The default is copied at the first check and kept, so a default set later does not reach
    // this checker.
    if (!_probe)
        _probe = DefaultProbe();
    // The state is set before the probe runs because a probe may answer within the call, as
    // FindNoConnection does.
    _checking = true;
    _checkStarted = Time::Now();
    const int generation = ++_generation;
    _probe(timeout, {this, [this, generation](Status status) {
                         // If check 1 times out and check 2 is running, a late answer carries 1
                         // against a current 2 and is dropped.
                         if (generation == _generation && _checking)
                             Finish(status);
                     }});
}

void ConnectivityChecker::Finish(Status status) {
    _checking = false;
    _lastCheck = Time::Now();
    _status = status;
    OnCheckFinished.Raise();
}

void ConnectivityChecker::Step() {
    if (_checking) {
        if (Time::Now() - _checkStarted < timeout)
            return;
        _checking = false;
        _lastCheck = Time::Now();
        _status = Status::NoDNSConnection;
        OnCheckTimeout.Raise();
        return;
    }
    const float interval = _status == Status::Connected ? intervalConnected : intervalDisconnected;
    if (Time::Now() - _lastCheck >= interval)
        Check();
}

} // namespace Vorlan
