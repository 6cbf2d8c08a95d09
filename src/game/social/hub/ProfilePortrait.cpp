#include "game/social/hub/ProfilePortrait.h"

#include "game/social/chat/PlayerPortrait.h"

#include "engine/ui/Image.h"
#include "game/social/avatars/AvatarDisplay.h"

#include <numeric>

namespace Vorlan {

VORLAN_COMPONENT(ProfilePortrait);

void ProfilePortrait::Describe(Fields& fields) {
    fields("backdrops", _backdrops);
    fields("face", _face);
    fields("backdrop", _backdrop);
    fields("avatar", _avatar);
}

void ProfilePortrait::Init(const VorlanProfilePtr& profile) {
    if (!profile)
        return;
    // A sum of the id's characters is stable across runs and machines, unlike std::hash.
    const std::string& id = profile->MasterPlayerID();
    const size_t seed = std::accumulate(id.begin(), id.end(), size_t(0), [](size_t sum, char c) {
        return sum * 31 + static_cast<unsigned char>(c);
    });
    Social::ShowPlayerPortrait(_face.Get(), profile->TitlePlayerID());
    if (_backdrop && !_backdrops.empty())
        _backdrop->SetColor(_backdrops[(seed / 7) % _backdrops.size()]);
    // The rendered avatar takes the sprite face's place; the backdrop rims it.
    if (_avatar) {
        if (_face)
            _face->Object().SetActive(false);
        _avatar->Init(profile);
    }
}

} // namespace Vorlan
