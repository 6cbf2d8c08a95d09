/*
 * Turns a title player id into a picture through a chain of callbacks. A request is answered from
 * the cache, made to wait for a render already under way, or sent through profile lookup, a render
 * of the default type and, if that fails, one of the fallback type. The set of ids being processed
 * keeps ordinary requests for the same player from starting a second render, and `Finish` closes
 * the chain by clearing the id and storing the result. A failed lookup also clears the id but
 * stores nothing, so the next request tries again.
 */
#include "game/social/avatars/AvatarService.h"

#include "engine/base/Log.h"
#include "engine/render/Picture.h"
#include "game/core/Service.h"
#include "game/online/ProfileService.h"
#include "game/online/profile/ProfileCache.h"
#include "game/social/avatars/AvatarGenerator.h"
#include "services/ServiceHub.h"
#include "services/http/ConnectivityProbe.h"
#include "services/http/HttpRequest.h"
#include "shared/SharedGameConsts.h"

namespace Vorlan {

VORLAN_COMPONENT(AvatarService);

using ClientServerShared::AvatarType;

void AvatarService::Describe(Fields&) {}

void AvatarService::OnCreate() { Service<AvatarService>::Register(this); }

void AvatarService::OnDestroy() { Service<AvatarService>::Unregister(this, true); }

void AvatarService::OnStart() { _profileService = Service<ProfileService>::Get(); }

void AvatarService::RegisterGenerator(AvatarGenerator* generator) { _avatarGenerator = generator; }

// There are two kinds of null here: a null return means no entry, while a pointer to a null
// texture means the default avatar was cached as this player's finished result.
const AvatarTexture* AvatarService::Cached(const std::string& titlePlayerID) const {
    const auto found = _avatarCache.find(titlePlayerID);
    return found == _avatarCache.end() ? nullptr : &found->second;
}

// The processing check comes before the cache, so a caller who asks while a cached avatar is being
// made again waits for the new picture instead of getting the old one.
bool AvatarService::GetAvatarForPlayer(const std::string& playerTitleID, OnReady onReady) {
    if (IsProcessing(playerTitleID)) {
        StartRoutine(WaitForAvatarProcessing(playerTitleID, std::move(onReady)));
        return false;
    }
    if (const AvatarTexture* cached = Cached(playerTitleID)) {
        onReady(*cached);
        return true;
    }
    ForceRenderOfAvatar(playerTitleID, std::move(onReady));
    return false;
}

// Both parameters are taken by value because they must live in the routine across frames; the
// lambda's reference to the id points at that copy. If the render it waited for failed at the
// lookup, asking again starts a new attempt.
Routine AvatarService::WaitForAvatarProcessing(std::string playerTitleID, OnReady onReady) {
    co_await WaitWhile([&] { return IsProcessing(playerTitleID); });
    GetAvatarForPlayer(playerTitleID, std::move(onReady));
}

void AvatarService::ForceRenderOfAvatar(const std::string& titlePlayerID, OnReady onReady) {
    // Marked before the lookup starts, so that requests arriving from here on wait for this one.
    _avatarsProcessing.insert(titlePlayerID);
    // Covers a request that comes before `OnStart`, or after an `OnStart` that found no service.
    if (!_profileService)
        _profileService = Service<ProfileService>::Get();
    ProfileCache* cache = _profileService ? _profileService->GetProfileCache() : nullptr;
    // Captures copies, since the cache may call it after this function has returned.
    const auto failed = [this, titlePlayerID, onReady] {
        Log::Error("Error getting player from the cache so returning default avatar");
        _avatarsProcessing.erase(titlePlayerID);
        onReady(_defaultAvatar);
    };
    if (!cache || titlePlayerID.empty()) {
        failed();
        return;
    }
    cache->GetPlayerFromCache(
        titlePlayerID,
        {this,
         [this, onReady](const VorlanProfilePtr& profile) {
             RenderAvatarForType(
                 ClientServerShared::SharedGameConsts::DEFAULT_AVATAR_TYPE, profile,
                 {this, [this, profile, onReady](bool success, const AvatarTexture& texture) {
                      DefaultAvatarTypeRendered(profile, success, texture, onReady);
                  }});
         }},
        {this, [failed](const ErrorCodes::VorlanError&) { failed(); }});
}

void AvatarService::RenderAvatarForType(AvatarType type, VorlanProfilePtr profile,
                                        OnRendered onReady) {
    switch (type) {
    case AvatarType::FBProfilePic: RenderFBAvatar(std::move(profile), std::move(onReady)); return;
    case AvatarType::Generated:
        RenderGeneratedAvatar(std::move(profile), std::move(onReady));
        return;
    case AvatarType::None: onReady(true, _defaultAvatar); return;
    }
    // Each named type returns from the switch, so only a value outside the enum gets here.
    Log::Error("Unknown avatar type '{}'", int(type));
    onReady(false, _defaultAvatar);
}

void AvatarService::RenderFBAvatar(VorlanProfilePtr profile, OnRendered onReady) {
    const std::string url = profile ? profile->AvatarURL() : std::string();
    // An address of three characters or fewer counts as none: "abc" reports failure at once, which
    // lets the caller go on to the fallback type.
    if (url.size() > 3)
        GetAvatarFromURL(url, std::move(onReady));
    else
        onReady(false, _defaultAvatar);
}

void AvatarService::GetAvatarFromURL(const std::string& url, OnRendered observer) {
    // Only the address goes to the log: a query may carry a token.
    Log::Filtered("Network", "Downloading avatar {}", Http::AddressForLog(url));
    if (!ServiceHub::Exists()) {
        observer(false, nullptr);
        return;
    }
    ServiceHub::Get().Fetcher().Fetch(
        url, cMaxDownloadBytes,
        {this,
         [observer](const std::string& bytes) {
             std::optional<Picture> picture = DecodePicture(bytes, 1024);
             if (!picture) {
                 Log::Error("An avatar download is no picture");
                 observer(false, nullptr);
                 return;
             }
             observer(true, std::make_shared<const Picture>(std::move(*picture)));
         }},
        {this,
         [observer](const std::string& error) {
             Log::Error("Avatar download failed: {}", error);
             observer(false, nullptr);
         }},
        cDownloadTimeoutSeconds);
}

void AvatarService::RenderGeneratedAvatar(VorlanProfilePtr profile, OnRendered onReady) {
    if (!_avatarGenerator) {
        // Before the generator's scene has loaded there is no stage to draw on.
        Log::Error("No avatar generator to render a portrait with");
        // Reported as a success, so `DefaultAvatarTypeRendered` tries no fallback and the default
        // is cached like a finished portrait.
        onReady(true, _defaultAvatar);
        return;
    }
    _avatarGenerator->AddToRenderQueue(
        std::move(profile),
        {this, [onReady](const AvatarTexture& texture) { onReady(true, texture); }});
}

void AvatarService::DefaultAvatarTypeRendered(VorlanProfilePtr profile, bool success,
                                              AvatarTexture texture, OnReady onReady) {
    const std::string id = profile ? profile->TitlePlayerID() : std::string();
    if (success) {
        Finish(id, texture, onReady);
        return;
    }
    // The second try ignores its success flag: whatever picture it reports is final. If both types
    // fail, the null default is cached, and later requests get it at once without another download
    // or render.
    RenderAvatarForType(ClientServerShared::SharedGameConsts::FALLBACK_AVATAR_TYPE, profile,
                        {this, [this, id, onReady](bool, const AvatarTexture& portrait) {
                             Finish(id, portrait, onReady);
                         }});
}

// The id is cleared and the cache written before anyone is told, so a listener that asks again
// from its callback finds the finished picture instead of waiting.
void AvatarService::Finish(const std::string& titlePlayerID, const AvatarTexture& texture,
                           const OnReady& onReady) {
    _avatarsProcessing.erase(titlePlayerID);
    // Checked before the assignment, which creates the entry. A player's first picture therefore
    // raises no event and reaches only those who asked for it.
    const bool replaced = _avatarCache.contains(titlePlayerID);
    _avatarCache[titlePlayerID] = texture;
    if (replaced)
        OnAvatarUpdated.Raise(titlePlayerID, texture);
    onReady(texture);
}

} // namespace Vorlan
