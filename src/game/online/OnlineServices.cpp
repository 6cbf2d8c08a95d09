/*
 * Ties the scene's life cycle to the service clients: creating the component builds the hub,
 * publishes it through a file-level pointer and installs two adapter functions, one for
 * connectivity checks and one for remote config. The adapters look the hub up when they are called
 * and turn its result types into the game's own, so their callers see no hub types. With no hub
 * they still answer, with a fixed result. Destruction takes the hooks out first and the hub last.
 */
#include "game/online/OnlineServices.h"

#include "game/core/AppVersion.h"
#include "game/core/network/ConnectivityChecker.h"
#include "game/core/remoteconfig/FirebaseService.h"

#include "services/ServiceHub.h"
#include "services/device/DeviceIdentity.h"
#include "services/http/ConnectivityProbe.h"
#include "services/remoteconfig/RemoteConfigClient.h"

#include "engine/Engine.h"
#include "engine/base/Files.h"
#include "engine/scene/Time.h"

namespace Vorlan {
namespace {

VORLAN_COMPONENT(OnlineServices);

using Status = ConnectivityChecker::Status;
using ProbeResult = Http::ConnectivityProbe::Result;

// Borrowed: `_hub` owns the object, so this must be cleared before that is reset.
ServiceHub* current = nullptr;

void Probe(float timeoutSeconds, Callback<Status> done) {
    if (!current)
        return done(Status::NoDNSConnection);
    current->Connectivity().Probe({current,
                                   [done](ProbeResult result) {
                                       // A result other than Connected or WrongAnswer becomes
                                       // NoDNSConnection, the same status that a missing hub
                                       // gives.
                                       done(result == ProbeResult::Connected ? Status::Connected
                                            : result == ProbeResult::WrongAnswer
                                                ? Status::WalledGarden
                                                : Status::NoDNSConnection);
                                   }},
                                  timeoutSeconds);
}

void Fetch(double cacheExpirationSeconds, Callback<RemoteConfigFetch> done) {
    // Without a hub the caller gets a default-built result within this same call.
    if (!current)
        return done(RemoteConfigFetch());
    // The install's id, in the 22 characters that the config service takes.
    const std::string instance = DeviceIdentity::UniqueId(Engine::DataDirectory()).substr(0, 22);
    current->RemoteConfig().Fetch(instance, std::string(AppVersion()), "en",
                                  {current,
                                   [done](const RemoteConfig::FetchResult& result) {
                                       using State = RemoteConfig::FetchResult::State;
                                       using Outcome = RemoteConfigFetch::Outcome;
                                       RemoteConfigFetch fetch;
                                       // States other than Failed and Throttled count as success.
                                       // Values and times are copied whatever the outcome, so a
                                       // reader must look at the outcome first.
                                       fetch.outcome =
                                           result.state == State::Failed      ? Outcome::Failure
                                           : result.state == State::Throttled ? Outcome::Throttled
                                                                              : Outcome::Success;
                                       fetch.values = result.entries;
                                       fetch.fetchTime = result.fetchTime;
                                       fetch.throttledUntil = result.throttledUntil;
                                       done(fetch);
                                   }},
                                  cacheExpirationSeconds);
}

} // namespace

ServiceHub* OnlineServices::Hub() { return current; }

void OnlineServices::OnCreate() {
    _hub = std::make_unique<ServiceHub>(
        ServiceHub::Options{Files::ContentDirectory(), Engine::DataDirectory()});
    // Set before the hooks go in, so a probe or fetch that starts at once finds the hub.
    current = _hub.get();
    ConnectivityChecker::SetDefaultProbe(&Probe);
    FirebaseService::SetFetcher(&Fetch);
}

void OnlineServices::OnDestroy() {
    ConnectivityChecker::SetDefaultProbe(nullptr);
    FirebaseService::SetFetcher(nullptr);
    // Cleared before the reset, so code running during the hub's destruction gets null from
    // `Hub()`.
    current = nullptr;
    _hub.reset();
}

} // namespace Vorlan
