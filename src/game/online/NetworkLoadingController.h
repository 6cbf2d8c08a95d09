#pragma once

#include "game/core/network/OnlineConnection.h"
#include "game/online/TitleDataFiles.h"

#include "engine/base/Json.h"
#include "engine/scene/Routine.h"

#include <memory>
#include <optional>

namespace Vorlan {

class ClientPlayerInfo;

/// Brings the player from logged out to online: the device-id login (retried every five seconds
/// while there is a connection), the set-up of a new player, the sync of the entity record and
/// the clan, the Facebook check, the catalog, the title data, the Play Games sign-in and the
/// friends list; messaging connects right after the login. The chain goes on past a failed step,
/// since each later step checks the login for itself.
class NetworkLoadingController : public OnlineConnection {
public:
    bool IsLoggedIn() const override;
    void RefreshPotentialMissedData(Callback<> onComplete) override;
    void ConnectToRemoteServices(Callback<bool> onComplete) override;

    bool InitialNetworkLoadComplete() const { return _initialNetworkLoadComplete; }
    /// Whether the last login made the account.
    bool NewPlayfabAccount() const { return _newPlayfabAccount; }
    /// Null until the first title data arrives.
    TitleDataFiles* Files() const { return _files.get(); }

    static constexpr double cLoginRetrySeconds = 5;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

    void Login();
    void OnLoginSuccess(const Json& result);
    /// Retries the login while there is a connection, and otherwise goes on logged out.
    void OnLoginFailed();
    void NewPlayerStep();
    void SyncEntity();
    void ProcessEntityProfile(const Json& profile);
    void UploadEntity();
    void CacheOwnProfile(Json profile);
    void ClanCheck();
    void CheckForFacebookLogin();
    Routine CatalogStep();
    void OnStepFailed(const std::exception& error);
    void FetchTitleData();
    void ProcessTitleData(const Json& rawData);
    void GameServicesLogin();
    void RefreshFriends();
    void Finish();
    void ProcessCombinedInfo(const Json& payload);
    bool HasConnectivity() const;
    ClientPlayerInfo* PlayerInfo() const;

    bool _initialNetworkLoadComplete = false;
    bool _newPlayfabAccount = false;
    bool _linkedToFacebook = false; ///< As the login's account info says.
    Json _accountInfo;              ///< The last login's, for the Google sign-in.
    bool _running = false;
    std::optional<double> _retryLoginAt;
    Callback<bool> _onComplete;
    std::unique_ptr<TitleDataFiles> _files;
};

} // namespace Vorlan
