/*
 * Plays an ad library in memory with three flags per kind: loading, loaded and showing. `Load`
 * only marks a request, `Poll` answers it, and `Show` needs the loaded flag that `Poll` set.
 * Failures asked for beforehand are counted down across kinds, not per kind.
 */
#include "services/standins/AdNetwork.h"

namespace Vorlan::StandIns {

void StandInAdNetwork::FailNextLoads(int count, std::string reason, int code) {
    _failures = count;
    _failureCode = code;
    _failureReason = std::move(reason);
}

void StandInAdNetwork::FailNextShows(int count, std::string reason) {
    _showFailures = count;
    _showFailureReason = std::move(reason);
}

void StandInAdNetwork::Load(AdKind kind) {
    if (!_loaded[int(kind)])
        _loading[int(kind)] = true;
}

bool StandInAdNetwork::IsLoaded(AdKind kind) const { return _loaded[int(kind)]; }

void StandInAdNetwork::Poll() {
    for (int i = 0; i < kinds; ++i) {
        if (!_loading[i])
            continue;
        // Cleared before the events, so a handler that loads the same kind again is answered at
        // the next poll.
        _loading[i] = false;
        // After `FailNextLoads(2)` with all three kinds waiting, the banner and the interstitial
        // fail and the rewarded ad loads.
        if (_failures > 0) {
            --_failures;
            OnFailedToLoad.Raise(AdKind(i), _failureCode, _failureReason);
        } else {
            _loaded[i] = true;
            OnLoaded.Raise(AdKind(i));
        }
    }
}

void StandInAdNetwork::Show(AdKind kind) {
    const int index = int(kind);
    if (!_loaded[index] || _showing[index])
        return;
    _showing[index] = true;
    if (kind != AdKind::Banner)
        _loaded[index] = false; // A full-screen ad is used up by showing it.
    if (kind != AdKind::Banner && _showFailures > 0) {
        --_showFailures;
        _showing[index] = false;
        OnFailedToShow.Raise(kind, _showFailureReason);
        return;
    }
    OnShown.Raise(kind);
    // With no presenter a full-screen ad closes at once and earns no reward, while a banner keeps
    // showing until `Hide`.
    if (!_presenter) {
        if (kind != AdKind::Banner) {
            _showing[index] = false;
            OnClosed.Raise(kind);
        }
        return;
    }
    // The callback holds `this`, so the network must outlive the card. The reward is raised before
    // the close.
    _presenter(kind, [this, kind](bool watchedToEnd) {
        _showing[int(kind)] = false;
        if (kind == AdKind::Rewarded && watchedToEnd)
            OnRewarded.Raise(kind);
        OnClosed.Raise(kind);
    });
}

void StandInAdNetwork::Hide(AdKind kind) {
    if (kind == AdKind::Banner && _showing[int(kind)]) {
        _showing[int(kind)] = false;
        OnClosed.Raise(kind);
    }
}

} // namespace Vorlan::StandIns
