/*
 * Runs the start-up chain as methods that each start the next one, directly or from a reply
 * callback, until the stored completion callback is answered. A step must therefore hand on in
 * every branch, or the caller would wait forever. Connection and session can change between steps,
 * so they are tested again along the way instead of being carried forward. The login leaves behind
 * the new-account flag, the Facebook flag and the account info, which later steps read. Some
 * requests run beside the chain and are not waited for, such as the entity profile and the social
 * sign-ins. The refresh of missed data stands apart from the chain and reuses its record handling.
 */
#include "game/online/NetworkLoadingController.h"

#include "game/core/AppVersion.h"
#include "game/core/Service.h"
#include "game/core/network/NetworkService.h"
#include "game/core/titledata/TitleDataService.h"
#include "game/economy/EconomyService.h"
#include "game/online/BackendCalls.h"
#include "game/online/FacebookManager.h"
#include "game/online/GoogleManager.h"
#include "game/online/PipelineClans.h"
#include "game/online/PlayfabUtils.h"
#include "game/online/ProfileService.h"
#include "game/social/friends/ClientPlayerFriends.h"
#include "game/store/currency/CurrencyService.h"

#include "services/ServiceHub.h"
#include "services/device/DeviceIdentity.h"
#include "services/playfab/PlayFabClient.h"

#include "shared/SharedGameConsts.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace Vorlan {
namespace {

VORLAN_COMPONENT(NetworkLoadingController);

namespace Consts = ClientServerShared::SharedGameConsts;

/// The value of a user-data record in a combined-info payload, when it has one.
std::optional<std::string> UserDataValue(const Json& data, std::string_view key) {
    const Json& value = data[key]["Value"];
    // A missing record, a value of another type and an empty string all count as no value, so
    // callers have one case to handle.
    if (!value.IsString() || value.AsString().empty())
        return std::nullopt;
    return value.AsString();
}

} // namespace

// Registered under the interface, so code that asks for OnlineConnection gets this controller
// without knowing its class.
void NetworkLoadingController::OnCreate() { Service<OnlineConnection>::Register(this); }

void NetworkLoadingController::OnDestroy() { Service<OnlineConnection>::Unregister(this, true); }

bool NetworkLoadingController::IsLoggedIn() const {
    // Asks the client instead of keeping a flag here, so a session opened by another login counts
    // too.
    return ServiceHub::Exists() && ServiceHub::Get().PlayFab().IsLoggedIn();
}

bool NetworkLoadingController::HasConnectivity() const {
    const Ref<NetworkService> network = Service<NetworkService>::Get();
    return network && network->HasConnectivity();
}

ClientPlayerInfo* NetworkLoadingController::PlayerInfo() const {
    const Ref<ProfileService> profile = Service<ProfileService>::Get();
    // Null while there is no profile service, so callers check it before they touch a record.
    return profile ? profile->GetClientPlayerInfo() : nullptr;
}

// The callback is held until the chain ends: Finish answers it with true, OnStepFailed with false.
void NetworkLoadingController::ConnectToRemoteServices(Callback<bool> onComplete) {
    _onComplete = std::move(onComplete);
    _running = true;
    Log::Info("Playfab Login..");
    // Offline, the login and the new-player step are skipped. The later steps find no connection
    // and fall through to Finish, so an offline start still completes, and with true.
    if (!HasConnectivity())
        return SyncEntity();
    Login();
}

void NetworkLoadingController::Login() {
    Log::Filtered("Network", "PlayfabRequest: Logging in to playfab..");
    const std::string device = DeviceIdentity::UniqueId(Engine::DataDirectory());
    // One request serves new and returning players: CreateAccount makes an account when the device
    // id has none, and NewlyCreated in the answer tells which it was. The info parameters bring
    // the player's records along, which saves a second request after the login.
    BackendCalls::CallPlayFab(
        "Client/LoginWithAndroidDeviceID",
        {{"AndroidDeviceId", device},
         {"CreateAccount", true},
         {"InfoRequestParameters", PlayfabUtils::PlayerCombinedInfoRequestParams()}},
        "PlayfabRequest: LoginWithAndroidDeviceID",
        {this, &NetworkLoadingController::OnLoginSuccess},
        {this, [this](const PlayFab::Error& error) {
             Log::Error("Error logging into playfab: {}", error.GenerateErrorReport());
             OnLoginFailed();
         }});
}

void NetworkLoadingController::OnLoginFailed() {
    if (!HasConnectivity())
        return NewPlayerStep();
    Log::Error("Failed playfab login!, retrying in 5 seconds..");
    // Only notes the time; Update makes the call. A failure at 12.0 seconds sets 17.0, and the
    // first frame at or after 17.0 tries again.
    _retryLoginAt = Time::Now() + cLoginRetrySeconds;
}

void NetworkLoadingController::Update() {
    if (!_retryLoginAt || Time::Now() < *_retryLoginAt)
        return;
    // Cleared before the login, so later frames don't send it again and a new failure can set the
    // next time without having it wiped.
    _retryLoginAt.reset();
    // The loop ends when connectivity is lost; the chain goes on logged out.
    if (HasConnectivity())
        Login();
    else
        NewPlayerStep();
}

// An answer without a session takes the same path as a failed request, so it is retried as well.
// Otherwise the ids, the account info and the records are stored before the chain moves on,
// because the next steps read them.
void NetworkLoadingController::OnLoginSuccess(const Json& result) {
    // An answer that opens no session has logged nobody in, whatever its status said.
    if (!result["SessionTicket"].IsString() || !result["PlayFabId"].IsString()) {
        Log::Error("Error logging into playfab: the answer holds no session");
        return OnLoginFailed();
    }
    // A missing or non-bool field counts as an existing account.
    _newPlayfabAccount = result["NewlyCreated"].IsBool() && result["NewlyCreated"].AsBool();
    Log::Filtered("Network", "Successfully logged into playfab as {} user",
                  _newPlayfabAccount ? "NEW" : "EXISTING");
    ServiceHub::Get().ConnectMessagingToSession();
    const Json& entity = result["EntityToken"]["Entity"];
    // Must come before the entity steps, which put the title player id from here into their
    // requests.
    ClientPlayerInfo::SetPlayerIDsFromRemote(
        result["PlayFabId"].IsString() ? std::optional(result["PlayFabId"].AsString())
                                       : std::nullopt,
        entity["Id"].IsString() ? std::optional(entity["Id"].AsString()) : std::nullopt);
    // Kept as a member because the Google step needs it long after this callback has returned.
    _accountInfo = result["InfoResultPayload"]["AccountInfo"];
    _linkedToFacebook = _accountInfo["FacebookInfo"].IsObject();
    bool initialised = false;
    // The flag is read after the payload is processed, so it is the backend's record that decides
    // and not an older local one. A new account skips this and is initialised in any case.
    if (!_newPlayfabAccount) {
        ProcessCombinedInfo(result["InfoResultPayload"]);
        if (ClientPlayerInfo* info = PlayerInfo())
            initialised = info->GetClientReadOnlyPlayerData().Data().InitizedRemotely;
    }
    // Sent without callbacks, as the chain doesn't depend on the answer. A returning player whose
    // record still says it was not initialised gets the request again at this login.
    if (!initialised)
        BackendCalls::CallServerFunction("NewPlayerInitialize",
                                         {{"titleDataVersion", TitleDataVersion()}},
                                         "AzureRequest: NewPlayerInitialize", nullptr, nullptr);
    NewPlayerStep();
}

void NetworkLoadingController::ProcessCombinedInfo(const Json& payload) {
    ClientPlayerInfo* info = PlayerInfo();
    if (!info || !payload.IsObject())
        return;
    // The records are taken in order, and an unreadable one stops the rest but undoes nothing. If
    // the player data reads and the read-only data throws, the new player data stays and the
    // currency is not refreshed.
    try {
        if (const auto data = UserDataValue(payload["UserData"], Consts::PLAYER_DATA_KEY)) {
            // The backend's copy replaces the local one without comparing times, unlike the entity
            // record. Parsing comes before the assignment, so a parse error leaves the old data
            // whole.
            info->GetClientPlayerData().Data() =
                ClientServerShared::PlayerData::CreateFromJson(*data);
            info->GetClientPlayerData().Save();
        }
        const Json& readOnly = payload["UserReadOnlyData"];
        if (const auto data = UserDataValue(readOnly, Consts::READONLY_PLAYER_DATA_KEY)) {
            info->GetClientReadOnlyPlayerData().RefreshFromJSON(*data);
        } else if (!readOnly[Consts::READONLY_PLAYER_DATA_KEY].IsObject()) {
            // Reached only when the record itself is absent. A record that exists with an empty
            // value matches neither branch and leaves the local data alone. With no record, the
            // local one is reset to its defaults, so old data can't pass for the backend's.
            Log::Info("No ReadOnlyPlayerData with key {} was found, probably a new player",
                      Consts::READONLY_PLAYER_DATA_KEY);
            info->GetClientReadOnlyPlayerData().Data() = {};
            info->GetClientReadOnlyPlayerData().SaveLocally();
        }
        // The backend keeps hard currency only; soft currency stays the entity record's.
        const Json& currencies = payload["UserVirtualCurrency"];
        const Ref<CurrencyService> currency = Service<CurrencyService>::Get();
        if (currencies.IsObject() && currency) {
            std::map<std::string, int> balances;
            for (const Json::Member& member : currencies.Members())
                if (member.value.IsNumber())
                    balances[member.key] = member.value.AsInt();
            // Adds the soft balance only if the answer has no entry for it. With 250 soft currency
            // held here and an answer that lists just 40 of another currency, Refresh gets both 40
            // and 250, so the soft balance comes through unchanged.
            balances.try_emplace(std::string(Consts::PLAYFAB_SOFT_CURRENCY_KEY),
                                 currency->SoftCurrency());
            currency->Refresh(balances);
        }
    } catch (const JsonError& error) {
        // What the game had stays.
        Log::Error("The player's records from the backend are not read: {}", error.what());
    }
}

void NetworkLoadingController::NewPlayerStep() {
    // Both conditions matter: the account flag is from the last login, while the session may not
    // be open now.
    if (!IsLoggedIn() || !_newPlayfabAccount) {
        if (IsLoggedIn())
            Log::Info("Not a new account, so not running contents of PlayfabNewUserRoutine()");
        return SyncEntity();
    }
    Log::Info("Brand new account, updating display name to somthing user friendly");
    const std::string name = "Player";
    BackendCalls::CallPlayFab(
        "Client/UpdateUserTitleDisplayName", {{"DisplayName", name}},
        "PlayfabRequest: UpdateUserTitleDisplayNameRequest",
        {this,
         [this](const Json& reply) {
             // Passes on the name from the backend's reply instead of the one sent, so both sides
             // hold the same text. A failure of either call is only logged, and all three endings
             // go on to SyncEntity once.
             BackendCalls::CallServerFunction(
                 "UpdateDisplayName", {{"newDisplayName", reply["DisplayName"]}},
                 "AzureRequest: UpdateDisplayName", {this, [this] { SyncEntity(); }},
                 {this, [this](const ErrorCodes::VorlanError& error) {
                      Log::Error("Error setting DisplayName '{}' for NEW player. Errorcode = '{}'",
                                 "Player", error.ToString());
                      SyncEntity();
                  }});
         }},
        {this, [this](const PlayFab::Error& error) {
             Log::Error("Error setting DisplayName '{}' for NEW player. Errorcode = '{}'", "Player",
                        ErrorCodes::VorlanError(error).ToString());
             SyncEntity();
         }});
}

/// The step sends its request and the chain goes on; the answer is handled when it comes.
void NetworkLoadingController::SyncEntity() {
    // The condition covers the request alone; the clan check follows either way. DataAsObject is
    // false so that the records arrive as escaped strings, the form ProcessEntityProfile reads.
    // There is no error callback: a failed fetch leaves the local record as it is.
    if (IsLoggedIn())
        BackendCalls::CallPlayFab(
            "Profile/GetProfile",
            {{"Entity",
              {{"Id", ClientPlayerInfo::TitlePlayerID()}, {"Type", "title_player_account"}}},
             {"DataAsObject", false}},
            "PlayfabRequest: GetEntityProfileRequest",
            {this, [this](const Json& reply) { ProcessEntityProfile(reply["Profile"]); }}, nullptr);
    ClanCheck();
}

/// A returning player's clan is found before the Facebook check; the chain waits for it.
void NetworkLoadingController::ClanCheck() {
    const Ref<PipelineClans> clans = Service<PipelineClans>::Get();
    if (!HasConnectivity() || !IsLoggedIn() || !clans)
        return CheckForFacebookLogin();
    // An account made by this login can't have joined a clan yet, so the lookup is spared.
    if (_newPlayfabAccount) {
        Log::Info("Player is not in a clan, so not precaching any clan.");
        return CheckForFacebookLogin();
    }
    // From here the chain goes on only through this callback.
    clans->FindClanForLocalPlayer({this, &NetworkLoadingController::CheckForFacebookLogin});
}

/// A linked account also logs in with Facebook, which the chain does not wait for.
void NetworkLoadingController::CheckForFacebookLogin() {
    // Needs the link flag from the login's account info, so it can only run after OnLoginSuccess
    // has set it.
    if (HasConnectivity() && IsLoggedIn() && !_newPlayfabAccount) {
        const Ref<FacebookManager> facebook = Service<FacebookManager>::Get();
        if (_linkedToFacebook && facebook) {
            Log::Info("Found Facebook Info.. logging in");
            facebook->LoginWithPlayFabUsingFacebook();
        } else {
            Log::Info("No Facebook login details for this player on playfab");
        }
    }
    // Run as a routine because the catalog fetch spans several frames; an exception from it ends
    // in OnStepFailed.
    StartRoutine(CatalogStep(), {this, &NetworkLoadingController::OnStepFailed});
}

/// The economy's fetch ends also after a failed request; without a session it only fails.
Routine NetworkLoadingController::CatalogStep() {
    const Ref<EconomyService> economy = Service<EconomyService>::Get();
    if (economy && HasConnectivity() && IsLoggedIn()) {
        Routine fetch = economy->FetchItemsRoutine();
        // The title data is requested only after this wait. Without a connection or session the
        // fetch is skipped and the chain moves straight on.
        co_await fetch;
    }
    FetchTitleData();
}

// The one ending that answers false. The load-complete flag is not set here, so it keeps the value
// it had.
void NetworkLoadingController::OnStepFailed(const std::exception& error) {
    Log::Error("{}", error.what());
    _running = false;
    _onComplete(false);
}

/// The newer of the two entity records wins; a tie changes nothing.
void NetworkLoadingController::ProcessEntityProfile(const Json& profile) {
    ClientPlayerInfo* info = PlayerInfo();
    if (!info)
        return;
    const Json& objects = profile["Objects"];
    if (!objects.IsObject())
        return Log::Error("No entity objects found");
    ClientEntityData& entity = info->GetClientEntityData();
    try {
        const Json& data = objects[ClientServerShared::ProfileEntityData::PLAYFAB_KEY];
        // The backend has no record yet, so the local one is uploaded as the first.
        if (!data["EscapedDataObject"].IsString()) {
            Log::Error("No entity object found with key '{}'",
                       ClientServerShared::ProfileEntityData::PLAYFAB_KEY);
            UploadEntity();
        } else {
            const auto remote = ClientServerShared::ProfileEntityData::FromJson(
                data["EscapedDataObject"].AsString());
            const Vorlan::DateTime local = entity.Data().LastUpdated;
            // With a local time of 10:00, a remote 10:05 replaces the local record, a remote 9:55
            // causes an upload, and a remote 10:00 does neither.
            if (remote.LastUpdated == local) {
                Log::Info("Entity Data is in sync");
            } else if (remote.LastUpdated < local) {
                Log::Info("Local entity data '{}' is more up to date than remote '{}', "
                          "uploading..",
                          local.ToString(), remote.LastUpdated.ToString());
                UploadEntity();
            } else {
                Log::Info("Remote entity data '{}' is more up to date than local '{}', using "
                          "remote data instead of local",
                          remote.LastUpdated.ToString(), local.ToString());
                entity.Data() = remote;
                entity.SaveLocally();
            }
        }
        // This record has no contest of times: the backend's copy is taken whenever it is there,
        // and UploadEntity doesn't send it. If it is missing, the local copy stays.
        const Json& readOnly = objects[ClientServerShared::ReadOnlyEntityData::PLAYFAB_KEY];
        if (readOnly["EscapedDataObject"].IsString()) {
            entity.ReadOnlyData() = ClientServerShared::ReadOnlyEntityData::FromJson(
                readOnly["EscapedDataObject"].AsString());
            entity.SaveLocally();
        } else {
            Log::Error("No entity object found with key '{}'",
                       ClientServerShared::ReadOnlyEntityData::PLAYFAB_KEY);
        }
        // Comes last so that the cached profile carries the record that won above. A parse error
        // jumps past it, and then the cache is not touched.
        CacheOwnProfile(profile);
    } catch (const JsonError& error) {
        Log::Error("The entity records from the backend are not read: {}", error.what());
    }
}

/// The cache gets the body with the record as it now stands here, and that profile becomes the
/// local player's.
void NetworkLoadingController::CacheOwnProfile(Json profile) {
    const Ref<ProfileService> service = Service<ProfileService>::Get();
    ProfileCache* cache = service ? service->GetProfileCache() : nullptr;
    if (!cache)
        return;
    // The only caller has already checked that Objects is an object and that the player info
    // exists, so neither is tested again. A new caller must do the same.
    Json* objects = profile.Find("Objects");
    Json data = {{"ObjectName", ClientServerShared::ProfileEntityData::PLAYFAB_KEY},
                 {"EscapedDataObject", PlayerInfo()->GetClientEntityData().Data().ToJson()}};
    // When the local record was newer, the fetched body still holds the older one; this overwrites
    // it in this method's own copy of the profile.
    objects->Set(ClientServerShared::ProfileEntityData::PLAYFAB_KEY, std::move(data));
    service->SetLocalProfile(cache->AddEntityProfileToCache(profile));
}

void NetworkLoadingController::UploadEntity() {
    ClientPlayerInfo* info = PlayerInfo();
    if (!info)
        return;
    // Sends the whole record and changes nothing locally. After a failure the local time is still
    // the newer one, so the next sync finds the same difference and uploads again.
    BackendCalls::CallPlayFab(
        "Object/SetObjects",
        {{"Entity", {{"Id", ClientPlayerInfo::TitlePlayerID()}, {"Type", "title_player_account"}}},
         {"Objects",
          Json::Array({{{"ObjectName", ClientServerShared::ProfileEntityData::PLAYFAB_KEY},
                        {"EscapedDataObject", info->GetClientEntityData().Data().ToJson()}}})}},
        "PlayfabRequest: SetObjectsRequest",
        {this, [](const Json&) { Log::Info("Successfully uploaded ClientEntityData to playfab"); }},
        {this, [](const PlayFab::Error& error) {
             Log::Error("ClientEntityData.RefreshFromRemote error: {}", error.errorMessage);
         }});
}

void NetworkLoadingController::FetchTitleData() {
    // Every way out of this step that brings no new title data leads to GameServicesLogin, and the
    // rest of the chain then works with the title data already in place.
    if (!HasConnectivity())
        return GameServicesLogin();
    if (!IsLoggedIn()) {
        Log::Info("Not fetching title data as we are not logged in");
        return GameServicesLogin();
    }
    Log::Info("Attempting fetch of TitleData from playfab..");
    BackendCalls::CallPlayFab(
        "Client/GetTitleData", Json::Object(), "PlayfabRequest: GetTitleData",
        {this, [this](const Json& reply) { ProcessTitleData(reply["Data"]); }},
        {this,
         [this](const PlayFab::Error& error) {
             Log::Error("Error getting titleData:");
             Log::Error("{}", error.GenerateErrorReport());
             GameServicesLogin();
         }},
        false);
}

/// Takes the title data of this game's version from the fetched key-value data, and checks its
/// content files; the current title data stays when the version has none or it does not read.
void NetworkLoadingController::ProcessTitleData(const Json& rawData) {
    if (!rawData.IsObject() || rawData.Members().empty()) {
        Log::Error("No Title Data Found!");
        return GameServicesLogin();
    }
    // The fetched data is keyed by version, so one title can serve several game versions and each
    // picks its own entry.
    const Json& value = rawData[TitleDataVersion()];
    if (!value.IsString()) {
        Log::Error("ERROR: No TitleData found for version '{}'", TitleDataVersion());
        return GameServicesLogin();
    }
    try {
        // Must come before the file check and the later steps, which read the current title data.
        // Parsing happens first, so a bad value throws before anything is replaced.
        TitleDataService::SetCurrentTitleData(
            ClientServerShared::VorlanTitleData::CreateFromJson(value.AsString()));
    } catch (const JsonError& error) {
        Log::Error("The title data is not read, keeping the current one: {}", error.what());
        return GameServicesLogin();
    }
    Log::Info("Got title data: {}", value.AsString());
    // Made once, at the first title data that reads, and reused by later runs.
    if (!_files)
        _files = std::make_unique<TitleDataFiles>(FileStore::Downloads());
    _files->CheckForFileUpdates(TitleDataService::CurrentTitleData(),
                                {this, [this] { GameServicesLogin(); }});
}

/// The chain does not wait for the Play Games sign-in to answer.
void NetworkLoadingController::GameServicesLogin() {
    const Ref<GoogleManager> google = Service<GoogleManager>::Get();
    // The sign-in state is read from the title data, so this step has to follow the fetch to use
    // the newest value.
    if (google && HasConnectivity() && IsLoggedIn())
        google->Init(
            TitleDataService::CurrentTitleData().Features.LoginFeatures.GooglePlaySocialLogin.State,
            _accountInfo);
    RefreshFriends();
}

/// The friends list comes last, and only while the social feature is live.
void NetworkLoadingController::RefreshFriends() {
    const Ref<Social::ClientPlayerFriends> friends = Service<Social::ClientPlayerFriends>::Get();
    const auto social = TitleDataService::CurrentTitleData().Features.MajorFeatures.Social.State;
    if (!friends || !HasConnectivity() ||
        social != ClientServerShared::TDFeatureState::FeatureState::Live)
        return Finish();
    // Success and failure both finish the chain: a missing friends list doesn't make the start-up
    // fail.
    friends->Refresh(true, {this, &NetworkLoadingController::Finish},
                     {this, [this](const ErrorCodes::VorlanError&) { Finish(); }});
}

void NetworkLoadingController::Finish() {
    _running = false;
    // Set before the callback, so code that runs from it already sees the load as complete. The
    // true it passes on means that the chain reached its end, not that the player is logged in.
    _initialNetworkLoadComplete = true;
    Log::Info("Connected to all services complete!");
    _onComplete(true);
}

// Needs a service hub and an open session, since the ids come straight from the client.
void NetworkLoadingController::RefreshPotentialMissedData(Callback<> onComplete) {
    // The session may have come from elsewhere than this pipeline: its ids are the ones to use.
    PlayFab::Client& client = ServiceHub::Get().PlayFab();
    ClientPlayerInfo::SetPlayerIDsFromRemote(client.PlayFabId(), client.Entity().id);
    BackendCalls::CallPlayFab(
        "Client/GetPlayerCombinedInfo",
        {{"PlayFabId", client.PlayFabId()},
         {"InfoRequestParameters", PlayfabUtils::PlayerCombinedInfoRequestParams()}},
        "PlayfabRequest: GetPlayerCombinedInfoRequest",
        {this,
         [this, onComplete](const Json& reply) {
             // The records are in place before the caller is told. It is also told after a failed
             // request, so the callback means that the attempt is over, not that new data came.
             ProcessCombinedInfo(reply["InfoResultPayload"]);
             onComplete();
         }},
        {this, [onComplete](const PlayFab::Error&) { onComplete(); }});
}

} // namespace Vorlan
