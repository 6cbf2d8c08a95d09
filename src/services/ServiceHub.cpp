/*
 * Builds the game's online service clients on one shared HTTP client and keeps them running.
 * Settings are loaded first and, where they ask for it, pointed at a backend server started inside
 * this process; the clients then take their endpoints from the result. Poll drives the transfers
 * and the parts that need regular turns, either from the engine's event or from the owner. The hub
 * is also the sign-in dialog that the social sign-in talks to, passing questions on to whichever
 * dialog is set.
 */
#include "services/ServiceHub.h"

#include "services/analytics/MixpanelClient.h"
#include "services/aws/KinesisClient.h"
#include "services/facebook/FacebookGraph.h"
#include "services/http/ConnectivityProbe.h"
#include "services/http/HttpClient.h"
#include "services/playfab/PlayFabClient.h"
#include "services/pubnub/PubNubClient.h"
#include "services/remoteconfig/RemoteConfigClient.h"
#include "services/standins/AdNetwork.h"
#include "services/standins/PlatformStandIns.h"
#include "services/standins/SignInDialog.h"
#include "services/standins/SocialSignIn.h"

#include "backend/Server.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"

#include <mutex>

namespace Vorlan {
// One server serves the whole process: hubs that use the same data folder get the same address,
// and the lock keeps two callers from starting it at once. Asking for another folder replaces the
// server. A failed start is logged and returned as an empty address, which the constructor turns
// into offline behaviour.
std::string EmbeddedBackendAddress(const std::string& contentDirectory,
                                   const std::string& dataDirectory) {
    static std::mutex mutex;
    static std::unique_ptr<Backend::Server> server;
    static std::string servedDirectory;
    std::lock_guard lock(mutex);
    const std::string directory = dataDirectory + "/backend";
    if (server && servedDirectory == directory)
        return server->Address();
    // The old server is destroyed before the new one is built, so the two do not run side by side.
    server.reset();
    try {
        Backend::Server::Options options;
        options.backend.dataDirectory = directory;
        options.backend.contentDirectory = contentDirectory + "/backend";
        options.backend.syncEveryCommit = false;
        server = std::make_unique<Backend::Server>(options);
        server->Start();
        servedDirectory = directory;
        Log::Info("[ServiceHub] The embedded backend serves on {}", server->Address());
        return server->Address();
    } catch (const std::exception& error) {
        Log::Error("[ServiceHub] The embedded backend does not start: {}", error.what());
        return {};
    }
}

ServiceHub::ServiceHub(Options options)
    : _settings(ServiceSettings::Load(options.contentDirectory, options.dataDirectory)),
      _http(std::make_unique<Http::Client>()) {
    // Must run before the clients below are built, because they receive their endpoints in their
    // constructors.
    if (_settings.UsesEmbedded()) {
        // With no data folder there is nowhere to keep accounts, so there is no backend.
        std::string address =
            options.dataDirectory.empty()
                ? std::string()
                : EmbeddedBackendAddress(options.contentDirectory, options.dataDirectory);
        // Without a backend the requests fail as they would offline.
        _settings.ResolveEmbedded(address.empty() ? "http://127.0.0.1:9" : address);
        // The backend is part of the game, so its answers come in step with the frames.
        _http->SetWaitForLocalAnswers(true);
    }
    // The settings can ask for this without the embedded backend too, for instance with a local
    // one run separately.
    if (_settings.waitForLocalAnswers)
        _http->SetWaitForLocalAnswers(true);
    // A reference, not a copy, so it shows the endpoints as resolved above.
    const ServiceSettings& s = _settings;
    const double timeout = s.timeoutSeconds;
    _playFab =
        std::make_unique<PlayFab::Client>(*_http, s.playFab.endpoint, s.playFab.titleId, timeout);
    _pubNub = std::make_unique<PubNub::Client>(*_http, s.pubNub.endpoint, s.pubNub.publishKey,
                                               s.pubNub.subscribeKey, timeout);
    _kinesis = std::make_unique<Aws::KinesisClient>(
        *_http,
        Aws::KinesisClient::Settings{s.cognito.endpoint, s.kinesis.endpoint, s.kinesis.region,
                                     s.cognito.identityPoolId, s.kinesis.streamName, timeout});
    _mixpanel = std::make_unique<Analytics::MixpanelClient>(*_http, s.mixpanel.endpoint,
                                                            s.mixpanel.token, timeout);
    // The last setting is a file in the data folder: "/data" gives "/data/remote-config.json".
    // Without a data folder the path is empty, rather than one at the root of the disk.
    _remoteConfig = std::make_unique<RemoteConfig::Client>(
        *_http,
        RemoteConfig::Client::Settings{
            s.remoteConfig.endpoint, s.remoteConfig.project, s.remoteConfig.apiKey,
            s.remoteConfig.appId, timeout,
            options.dataDirectory.empty() ? "" : options.dataDirectory + "/remote-config.json"});
    _graph = std::make_unique<Facebook::Graph>(*_http, s.facebookGraph.endpoint,
                                               s.facebookGraph.version, timeout);
    _probe = std::make_unique<Http::ConnectivityProbe>(*_http, s.connectivity.url,
                                                       s.connectivity.expectedBody);
    _fetcher = std::make_unique<Http::OutsideFetcher>(*_http);
    _scriptedDialog = std::make_unique<StandIns::ScriptedSignInDialog>();
    // The scripted dialog answers until another is set. The sign-in below is given the hub itself
    // rather than this pointer, so a dialog set later takes effect without rebuilding it.
    _dialog = _scriptedDialog.get();
    // The stand-in provider lives in the local backend, beside the stand-in graph.
    _signIn = std::make_unique<StandIns::SocialSignIn>(
        *_http, s.facebookGraph.endpoint, static_cast<StandIns::SignInDialog&>(*this), timeout);
    _ads = std::make_unique<StandIns::StandInAdNetwork>();
    _gameAnalytics = std::make_unique<StandIns::GameAnalytics>();
    _attribution = std::make_unique<StandIns::Attribution>();

    // Without this option, or with no engine, nothing here calls Poll and the owner has to do it.
    if (options.pollWithEngine && Engine::Exists())
        Engine::Get().OnPollServices.Subscribe(this, &ServiceHub::Poll);
}

ServiceHub::~ServiceHub() {
    // Clients go before the transfer client that they hand their requests to.
    _signIn.reset();
    _pubNub.reset();
    _playFab.reset();
    _kinesis.reset();
    _mixpanel.reset();
    _remoteConfig.reset();
    _graph.reset();
    _probe.reset();
    _fetcher.reset();
    _http.reset();
}

void ServiceHub::Ask(std::string_view provider,
                     Callback<const std::optional<std::string>&> onAnswer) {
    _dialog->Ask(provider, std::move(onAnswer));
}

void ServiceHub::AskSilently(std::string_view provider,
                             Callback<const std::optional<std::string>&> onAnswer) {
    _dialog->AskSilently(provider, std::move(onAnswer));
}

// The hub does not own the dialog passed in, so it must stay alive until it is replaced. Null
// brings back the scripted one, which keeps the pointer valid for Ask and AskSilently.
void ServiceHub::SetSignInDialog(StandIns::SignInDialog* dialog) {
    _dialog = dialog ? dialog : _scriptedDialog.get();
}

// Messaging takes its identity from the PlayFab session, so this belongs after a login. Before one
// it returns false and leaves the messaging identity as it was.
bool ServiceHub::ConnectMessagingToSession() {
    if (!_playFab->IsLoggedIn())
        return false;
    _pubNub->SetIdentity(_playFab->PlayFabId(), _playFab->SessionTicket());
    return true;
}

void ServiceHub::Poll() {
    _http->Poll();
    _pubNub->Poll();
    _ads->Poll();
}

} // namespace Vorlan
