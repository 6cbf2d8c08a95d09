#pragma once

#include "game/online/VorlanError.h"

#include "engine/base/Callback.h"

#include <string>

namespace Vorlan {

class ProfileService;

/// The account requests that screens start: a new display name or avatar, reporting and blocking
/// another player, and deleting the account. Each answers through its callbacks.
class ProfileRemote {
public:
    using OnFailure = Callback<const ErrorCodes::VorlanError&>;

    explicit ProfileRemote(ProfileService& profileService) : _profileService(profileService) {}

    /// The backend takes the name first, then the server function confirms it. The local
    /// read-only record is the caller's to change on success.
    void UpdateDisplayNameRemote(const std::string& newName, Callback<> onSuccess,
                                 OnFailure onFailure);
    /// On success the read-only entity record holds the new address, and is saved.
    void UpdateAvatar(const std::string& newAvatarURL, Callback<> onSuccess, OnFailure onFailure);
    /// Only a deletion that the backend confirms wipes the stored preferences and the session;
    /// any failure leaves the account, its device link and the local data as they were.
    void DeleteAccount(const std::string& playerID, Callback<> onSuccess, OnFailure onFailure);
    void ReportPlayer(const std::string& userComment, const std::string& playerID,
                      Callback<> onSuccess, Callback<PlayFab::ErrorCode> onFailure);
    void BlockPlayer(const std::string& playerID, Callback<> onSuccess, OnFailure onFailure);

private:
    ProfileService& _profileService;
};

} // namespace Vorlan
