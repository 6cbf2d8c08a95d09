#pragma once

#include "services/ServiceSettings.h"
#include "services/standins/SignInDialog.h"

#include "engine/base/Current.h"
#include "engine/base/Ref.h"

#include <memory>
#include <string>

namespace Vorlan {

namespace Http {
class Client;
class ConnectivityProbe;
class OutsideFetcher;
} // namespace Http
namespace PlayFab {
class Client;
}
namespace PubNub {
class Client;
}
namespace Aws {
class KinesisClient;
}
namespace Analytics {
class MixpanelClient;
}
namespace RemoteConfig {
class Client;
}
namespace Facebook {
class Graph;
}
namespace StandIns {
class SocialSignIn;
class StandInAdNetwork;
class GameAnalytics;
class Attribution;
} // namespace StandIns

/// Owns the clients of every outside service and the stand-ins for the phone-only ones, and
/// delivers their answers once a frame from `Engine::OnPollServices`. Endpoints come from
/// `ServiceSettings`; those that say "embedded" reach a backend that runs inside the game on a
/// loopback port, started on first use and kept for the rest of the process, so that nothing
/// leaves the machine. Destroying the hub drops every callback still waiting.
class ServiceHub : public Current<ServiceHub>, public Tracked, public StandIns::SignInDialog {
public:
    struct Options {
        std::string contentDirectory; ///< Holds config/services.json and backend/.
        std::string dataDirectory;    ///< Holds services.json overrides and backend/.
        /// Subscribes `Poll` to the engine's frame, when there is an engine.
        bool pollWithEngine = true;
    };

    explicit ServiceHub(Options options);
    ~ServiceHub();

    const ServiceSettings& Settings() const { return _settings; }
    Http::Client& Http() { return *_http; }
    PlayFab::Client& PlayFab() { return *_playFab; }
    PubNub::Client& PubNub() { return *_pubNub; }
    Aws::KinesisClient& Kinesis() { return *_kinesis; }
    Analytics::MixpanelClient& Mixpanel() { return *_mixpanel; }
    RemoteConfig::Client& RemoteConfig() { return *_remoteConfig; }
    Facebook::Graph& FacebookGraph() { return *_graph; }
    Http::ConnectivityProbe& Connectivity() { return *_probe; }
    Http::OutsideFetcher& Fetcher() { return *_fetcher; }
    StandIns::SocialSignIn& SocialSignIn() { return *_signIn; }
    StandIns::StandInAdNetwork& Ads() { return *_ads; }
    StandIns::GameAnalytics& GameAnalytics() { return *_gameAnalytics; }
    StandIns::Attribution& Attribution() { return *_attribution; }

    /// The dialog that the sign-in stand-in asks. Until the game sets its own, a scripted one
    /// that cancels, unless a test or the playtest runner scripts answers into it.
    StandIns::ScriptedSignInDialog& ScriptedDialog() { return *_scriptedDialog; }
    void SetSignInDialog(StandIns::SignInDialog* dialog);

    /// Lets messaging speak as the logged-in player, with the session's ticket as its token.
    /// False when nobody is logged in.
    bool ConnectMessagingToSession();

    /// Delivers what has arrived. The engine calls it each frame; tests may call it directly.
    void Poll();

    /// Asks whichever dialog is set now.
    void Ask(std::string_view provider,
             Callback<const std::optional<std::string>&> onAnswer) override;
    void AskSilently(std::string_view provider,
                     Callback<const std::optional<std::string>&> onAnswer) override;

private:
    ServiceSettings _settings;
    std::unique_ptr<Http::Client> _http;
    std::unique_ptr<PlayFab::Client> _playFab;
    std::unique_ptr<PubNub::Client> _pubNub;
    std::unique_ptr<Aws::KinesisClient> _kinesis;
    std::unique_ptr<Analytics::MixpanelClient> _mixpanel;
    std::unique_ptr<RemoteConfig::Client> _remoteConfig;
    std::unique_ptr<Facebook::Graph> _graph;
    std::unique_ptr<Http::ConnectivityProbe> _probe;
    std::unique_ptr<Http::OutsideFetcher> _fetcher;
    std::unique_ptr<StandIns::ScriptedSignInDialog> _scriptedDialog;
    std::unique_ptr<StandIns::SocialSignIn> _signIn;
    std::unique_ptr<StandIns::StandInAdNetwork> _ads;
    std::unique_ptr<StandIns::GameAnalytics> _gameAnalytics;
    std::unique_ptr<StandIns::Attribution> _attribution;
    StandIns::SignInDialog* _dialog = nullptr;
};

/// The address of the backend that runs inside the game, started on first use for this data
/// directory. Empty, with the reason logged, when it cannot start.
std::string EmbeddedBackendAddress(const std::string& contentDirectory,
                                   const std::string& dataDirectory);

} // namespace Vorlan
