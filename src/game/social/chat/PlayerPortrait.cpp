/*
 * Picks a player's face from a fixed set by hashing the id, and passes profile lookups to the
 * profile cache.
 */
#include "game/social/chat/PlayerPortrait.h"

#include "game/core/Service.h"
#include "game/online/ProfileService.h"

#include "engine/content/Assets.h"
#include "engine/ui/Image.h"

#include <array>

namespace Vorlan::Social {

Sprite* PlayerPortrait(std::string_view titlePlayerID) {
    // Order and count both decide who gets which face; changing either can give existing players a
    // different one.
    static constexpr std::array<std::string_view, 8> portraits = {
        "store/portraits/Ava", "store/portraits/Ben", "store/portraits/Kai",
        "store/portraits/Leo", "store/portraits/Mia", "store/portraits/Noor",
        "store/portraits/Sam", "store/portraits/Zoe"};
    // A hash of our own, so that every run and every machine picks the same face.
    uint32_t hash = 2166136261u;
    // FNV-1a in 32 bits, where overflow wraps. The cast makes bytes above 127 hash alike whether
    // char is signed or not. An empty id skips the loop, and 2166136261 % 8 = 5 picks Noor.
    for (const char c : titlePlayerID)
        hash = (hash ^ uint8_t(c)) * 16777619u;
    return &Assets::Load<Sprite>(portraits[hash % portraits.size()]);
}

void ShowPlayerPortrait(Image* image, std::string_view titlePlayerID) {
    if (image)
        image->SetSprite(PlayerPortrait(titlePlayerID));
}

void LookUpPlayer(const std::string& titlePlayerID, ProfileCache::OnProfile onFound) {
    const Ref<ProfileService> profiles = Service<ProfileService>::Get();
    ProfileCache* cache = profiles ? profiles->GetProfileCache() : nullptr;
    if (cache && !titlePlayerID.empty())
        cache->GetPlayerFromCache(titlePlayerID, std::move(onFound), nullptr);
}

} // namespace Vorlan::Social
