#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Vorlan {

// What start-up asks of features that live in other parts of the game. Each feature's service
// derives from its interface and registers under it (`Service<StartupAnalytics>` and so on);
// start-up skips the calls of an interface that nothing has registered.

/// Analytics: the outside SDKs, the load timing and the critical-error event.
class StartupAnalytics : public Component {
public:
    /// Starts the error-reporting and attribution SDKs.
    virtual void InitSdks() {}
    virtual void TrackLoadStart() {}
    virtual void Init() {}
    virtual void TrackLoadEnd(float /*seconds*/) {}
    /// Sends an error event of critical severity.
    virtual void SendCriticalError(const std::string& /*text*/) {}
};

/// Ads.
class StartupAds : public Component {
public:
    virtual void Init() = 0;
};

/// Remote config: fetched at start-up, which waits until it is ready or has failed.
class StartupRemoteConfig : public Component {
public:
    virtual void Init() = 0;
    virtual bool IsReady() const = 0;
};

/// The avatar generator at the root of its own scene, which start-up keeps when that scene goes.
class StartupAvatarGenerator : public Component {};

/// The queue that renders icons, which start-up waits for.
class StartupIconRenderer : public Component {
public:
    virtual bool IsRendering() const = 0;
};

/// The steps after every scene is in: unread counts, daily rewards, the default items, and the
/// player's reaction to online mode.
class StartupUnread : public Component {
public:
    virtual void CalculateAllUnseen() = 0;
};
class StartupDailyRewards : public Component {
public:
    virtual Routine InitDailyRewards() = 0;
};
class StartupInventory : public Component {
public:
    virtual Routine GrantDefaultItems() = 0;
};

} // namespace Vorlan
