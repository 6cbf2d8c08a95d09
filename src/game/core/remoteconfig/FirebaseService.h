#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

#include <functional>
#include <map>

namespace Vorlan {

/// What a remote-config fetch came to.
struct RemoteConfigFetch {
    enum class Outcome { Success, Failure, Throttled, Cancelled, Pending };

    Outcome outcome = Outcome::Failure;
    std::map<std::string, std::string> values;
    DateTime fetchTime;
    DateTime throttledUntil;
};

/// Fetches remote config at start-up and copies its values into the synced config fields. It is
/// ready once that has finished, or failed in any way: start-up waits for it, and goes on with
/// the shipped values when the fetch fails or does not answer in time.
class FirebaseService : public Component {
public:
    /// Fetches the values; calls back once. Values fetched less than `cacheExpirationSeconds`
    /// ago may answer without a request. The service layer sets it when it comes up; until then,
    /// or after null, remote config is not available at all.
    using Fetcher =
        std::function<void(double cacheExpirationSeconds, Callback<RemoteConfigFetch> done)>;
    static void SetFetcher(Fetcher fetcher);
    /// Values fetched this recently are used without asking again.
    static constexpr double cCacheExpirationSeconds = 12 * 3600;

    void Describe(Fields& fields) override;

    void Init();
    bool IsReady() const { return _isReady; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

    void Fetched(RemoteConfigFetch fetch);
    void Sync(const std::map<std::string, std::string>& values);

    bool _isReady = false;
    bool _fetching = false;
    double _fetchStarted = 0;
    /// Seconds after which start-up stops waiting for an answer.
    float _timeout = 4;
};

} // namespace Vorlan
