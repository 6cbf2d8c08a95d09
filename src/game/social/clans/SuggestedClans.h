#pragma once

#include "game/online/VorlanError.h"
#include "game/social/clans/VorlanClan.h"

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

#include <vector>

namespace Vorlan::Social {

class ClanCache;

/// Asks the backend for clans that suit the player: near them, in their language, with room.
class SuggestedClans : public Tracked {
public:
    using OnFailure = Callback<const ErrorCodes::VorlanError&>;

    /// The suggestions are kept in the cache too, since they know a clan's description and
    /// badge, which its group record lacks.
    explicit SuggestedClans(ClanCache& clanCache) : _clanCache(clanCache) {}

    /// A reply that holds no list of clans fails with `NoSuggestedClansFound`.
    void GetSuggestedClans(Callback<const std::vector<VorlanClan>&> onSuccess, OnFailure onFailure);

    /// The player's place from the local profile, and the language being shown.
    static Json PlaceArguments();

private:
    ClanCache& _clanCache;
};

} // namespace Vorlan::Social
