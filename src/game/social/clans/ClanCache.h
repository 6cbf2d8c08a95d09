#pragma once

#include "game/online/VorlanError.h"
#include "game/social/clans/VorlanClan.h"

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

#include <map>
#include <string>

namespace Vorlan::Social {

/// The clans met so far, by group id. Entries are replaced when a clan is read again, and never
/// dropped: a clan's name and badge change too rarely to matter within one run.
class ClanCache : public Tracked {
public:
    using OnFailure = Callback<const ErrorCodes::VorlanError&>;

    /// True when the clan was known (and `onSuccess` ran at once); false while it is fetched.
    /// Two look-ups of the same missing clan each fetch it.
    bool GetClanFromCache(const std::string& clanID, Callback<const VorlanClan&> onSuccess,
                          OnFailure onFailure);
    /// Reads the clan's group record and keeps the clan built from it.
    void GetClanFromServer(const std::string& clanID, Callback<const VorlanClan&> onComplete,
                           OnFailure onFailure);
    /// Builds the clan of a group record with the description and badge of its shared data, or
    /// from the bare record when that cannot be read, and keeps it.
    void ReadClan(const Json& group, Callback<const VorlanClan&> onRead);
    void Keep(const VorlanClan& clan) { _cache[clan.ClanID()] = clan; }

private:
    std::map<std::string, VorlanClan> _cache;
};

} // namespace Vorlan::Social
