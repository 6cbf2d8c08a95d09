/*
 * Fills an avatar widget from a profile. `Init` shows the spinner, flag and level and asks the
 * avatar service for the picture; `OnAvatarReady` takes the answer, hides the spinner and shows
 * the picture or the default avatar. Later updates come through the service's event while the
 * widget is enabled, and end in the same method once the title id matches. The backdrop's colour
 * and the badge are also set there, so they wait for the answer.
 */
#include "game/social/avatars/AvatarDisplay.h"

#include "engine/audio/AudioSystem.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Service.h"
#include "game/online/ProfileService.h"
#include "game/online/profile/PlayerFriend.h"
#include "game/shell/FlagsConfig.h"
#include "game/social/friends/ClientPlayerFriends.h"
#include "game/social/profile/ProfileViewModel.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"

#include <cmath>
#include <random>

namespace Vorlan {

VORLAN_COMPONENT(AvatarDisplay);

namespace {

Color FromHsv(float hue, float saturation, float value) {
    const float h = (hue - std::floor(hue)) * 6;
    const float c = value * saturation;
    const float x = c * (1 - std::abs(std::fmod(h, 2.f) - 1));
    const float m = value - c;
    const int sector = int(h) % 6;
    const float rgb[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    return {rgb[sector][0] + m, rgb[sector][1] + m, rgb[sector][2] + m, 1};
}

} // namespace

void AvatarDisplay::Describe(Fields& fields) {
    fields("playerAvatarImage", _playerAvatarImage);
    fields("avatarBG", _avatarBG);
    fields("loadingSpinner", _loadingSpinner);
    fields("socialConnectImage", _socialConnectImage);
    fields("playerAvatarFlag", _playerAvatarFlag);
    fields("levelText", _levelText);
    fields("defaultAvatar", _defaultAvatar);
    fields.Operation("OnPressed", this, &AvatarDisplay::OnPressed);
}

void AvatarDisplay::OnCreate() {
    _uiManager = Service<UIService>::Get();
    _avatarService = Service<AvatarService>::Get();
    ShowSpinner(!_avatarReady);
}

void AvatarDisplay::OnEnable() {
    if (_avatarService)
        _avatarService->OnAvatarUpdated.Subscribe(this, &AvatarDisplay::OnAvatarUpdated);
}

void AvatarDisplay::OnDisable() {
    if (_avatarService)
        _avatarService->OnAvatarUpdated.Unsubscribe(this);
}

void AvatarDisplay::ShowSpinner(bool shown) {
    if (_loadingSpinner)
        _loadingSpinner->SetActive(shown);
}

float AvatarDisplay::BackgroundHue(const std::string& masterPlayerID) {
    // Ids shorter than eight characters take their last one in place of the eighth.
    const size_t eighth =
        std::min<size_t>(7, masterPlayerID.empty() ? 0 : masterPlayerID.size() - 1);
    // The seed is a plain sum: "12345678" gives 49 + 56 = 105, and so does an id with those two
    // characters swapped. The casts to unsigned char keep bytes above 127 from counting as
    // negative.
    const unsigned seed = masterPlayerID.empty()
                              ? 0
                              : unsigned(static_cast<unsigned char>(masterPlayerID[0])) +
                                    static_cast<unsigned char>(masterPlayerID[eighth]);
    std::mt19937 random(seed);
    // Keeps the top 24 of 32 bits, which a float holds exactly, so the result can't round up to 1.
    // The standard fixes this generator's output, so a player's hue is the same on every platform.
    return float(random() >> 8) / float(1u << 24);
}

void AvatarDisplay::Init(const VorlanProfilePtr& profile) {
    _vorlanProfile = profile;
    // The service may not have existed yet in `OnCreate`, and then `OnEnable` subscribed to
    // nothing. An active widget catches up here; an inactive one subscribes when it is next
    // enabled.
    if (!_avatarService) {
        _avatarService = Service<AvatarService>::Get();
        if (_avatarService && Object().IsActive())
            OnEnable();
    }
    // The null profile is already stored by now: the old picture stays up, but updates no longer
    // match and a press opens no profile.
    if (!profile)
        return;
    // An empty picture would draw as a white square over the backdrop and the spinner.
    if (_playerAvatarImage) {
        _playerAvatarImage->SetTexture(0);
        _playerAvatarImage->Object().SetActive(false);
    }
    if (_defaultAvatar)
        _defaultAvatar->SetActive(false);
    ShowSpinner(true);
    // Reset before the request, as is the spinner: if the service answers within the call, doing
    // it afterwards would undo `OnAvatarReady`.
    _avatarReady = false;
    if (_avatarService)
        _avatarService->GetAvatarForPlayer(profile->TitlePlayerID(),
                                           {this, &AvatarDisplay::OnAvatarReady});
    if (_playerAvatarFlag)
        if (const FlagsConfig* flags = FlagsConfig::Find())
            _playerAvatarFlag->SetText(flags->GetFlag(NameOf(profile->CountryCode())));
    if (_levelText)
        _levelText->SetText(std::to_string(profile->Level()));
}

void AvatarDisplay::OnAvatarUpdated(const std::string& titlePlayerID,
                                    const AvatarTexture& texture) {
    // The event names the player it is for, so updates for other players are dropped here.
    if (_vorlanProfile && _vorlanProfile->TitlePlayerID() == titlePlayerID)
        OnAvatarReady(texture);
}

void AvatarDisplay::OnAvatarReady(const AvatarTexture& texture) {
    ShowSpinner(false);
    if (_playerAvatarImage) {
        if (texture && !texture->rgba.empty())
            _playerAvatarImage->SetPixels(texture->width, texture->height, texture->rgba);
        else
            _playerAvatarImage->SetTexture(0);
        _playerAvatarImage->Object().SetActive(texture != nullptr);
    }
    if (_defaultAvatar)
        _defaultAvatar->SetActive(texture == nullptr);
    // Set for a null texture too: it tells that an answer came, not that there is a picture.
    _avatarReady = true;
    if (_avatarBG && _vorlanProfile)
        _avatarBG->SetColor(FromHsv(BackgroundHue(_vorlanProfile->MasterPlayerID()), 1, 1));
    if (_socialConnectImage) {
        const PlayerFriend* record = _vorlanProfile ? _vorlanProfile->GetPlayerFriend() : nullptr;
        const bool facebook = record && record->FriendInfo().Has("FacebookInfo");
        // The badge needs both a Facebook entry in the friend record and a current place in the
        // local player's friends list.
        _socialConnectImage->Object().SetActive(CheckProfileConnection() && facebook);
    }
}

// The player's own profile never counts as a friend, and without the friends service nobody does.
bool AvatarDisplay::CheckProfileConnection() {
    if (!_vorlanProfile || _vorlanProfile->IsOurProfile())
        return false;
    const Social::ClientPlayerFriends* friends = Service<Social::ClientPlayerFriends>::Get();
    return friends && friends->Friends().contains(_vorlanProfile->TitlePlayerID());
}

void AvatarDisplay::OnPressed() {
    if (!_uiManager)
        _uiManager = Service<UIService>::Get();
    const Ref<ViewStack> stack = _uiManager ? _uiManager->ViewStack() : nullptr;
    if (ProfileViewModel* popup =
            stack && _vorlanProfile ? stack->GetViewModelAndPushToTop<ProfileViewModel>() : nullptr)
        popup->Show(_vorlanProfile);
    // Played on each press, even when there is no profile or view stack and so nothing opens.
    Audio::Play("GenericWhoosh");
}

} // namespace Vorlan
