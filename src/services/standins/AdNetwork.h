#pragma once

#include "engine/base/Event.h"

#include <functional>
#include <string>

namespace Vorlan::StandIns {

enum class AdKind { Banner, Interstitial, Rewarded };

/// The ads the game can show, as the phone's ad library offers them: each kind is loaded, then
/// shown, and tells how it went through events raised on the main thread.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void Load(AdKind kind) = 0;
    virtual bool IsLoaded(AdKind kind) const = 0;
    /// Shows a loaded ad; the banner stays until `Hide`. Does nothing when none is loaded.
    virtual void Show(AdKind kind) = 0;
    virtual void Hide(AdKind kind) = 0;

    Event<AdKind> OnLoaded;
    /// The kind, the ad library's error code and its message.
    Event<AdKind, int, const std::string&> OnFailedToLoad;
    Event<AdKind> OnShown;
    /// A loaded ad could not be put on the screen; it is used up all the same.
    Event<AdKind, const std::string&> OnFailedToShow;
    /// A rewarded ad was watched to its end.
    Event<AdKind> OnRewarded;
    Event<AdKind> OnClosed;
};

/// Our placeholder ads. Loading succeeds at the next poll unless a test asks it to fail; showing
/// hands the ad to the presenter (the game's full-screen card or bottom banner), which reports
/// whether the player watched it to the end.
class StandInAdNetwork : public AdNetwork {
public:
    /// Shows the card for `kind` and calls `finished(watchedToEnd)` when it is closed.
    using Presenter = std::function<void(AdKind kind, std::function<void(bool)> finished)>;

    void SetPresenter(Presenter presenter) { _presenter = std::move(presenter); }
    /// The next `count` loads fail with `reason` and the ad library's error `code` (1: no fill).
    void FailNextLoads(int count, std::string reason = "No fill", int code = 1);
    /// The next `count` shows of a full-screen ad fail with `reason`.
    void FailNextShows(int count, std::string reason = "The ad has expired");

    void Load(AdKind kind) override;
    bool IsLoaded(AdKind kind) const override;
    void Show(AdKind kind) override;
    void Hide(AdKind kind) override;

    /// Answers the loads asked for since the last poll. Called each frame.
    void Poll();

private:
    static constexpr int kinds = 3;
    Presenter _presenter;
    bool _loaded[kinds] = {};
    bool _loading[kinds] = {};
    bool _showing[kinds] = {};
    int _failures = 0;
    int _failureCode = 1;
    std::string _failureReason;
    int _showFailures = 0;
    std::string _showFailureReason;
};

} // namespace Vorlan::StandIns
