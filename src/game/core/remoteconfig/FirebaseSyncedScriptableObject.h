#pragma once

#include "engine/content/ConfigAsset.h"

#include <map>
#include <set>

namespace Vorlan {

/// The base of a config asset of which some fields are overwritten by remote config at start-up.
/// The remote keys are the fields' names.
class FirebaseSyncedScriptableObject : public ConfigAsset {
public:
    /// Lists the synced fields, by the same names as `Describe`. Numbers, bools and texts sync;
    /// a field of another type keeps its value.
    virtual void DescribeSynced(Fields& fields) = 0;

    /// Copies the remote values into the synced fields. `fieldsToCheck` collects the names synced
    /// in this pass, so that a name used twice is reported.
    void SyncWithFirebase(std::set<std::string>& fieldsToCheck,
                          const std::map<std::string, std::string>& remoteValues);
};

} // namespace Vorlan
