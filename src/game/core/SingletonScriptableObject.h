#pragma once

#include "engine/base/Ref.h"
#include "engine/content/ConfigAsset.h"

namespace Vorlan {

namespace Detail {
/// The first config asset that `matches` accepts: the file named `preferredName` if it matches,
/// else the first in name order. Logs whether one was found under `typeName`.
ConfigAsset* FindConfig(std::string_view preferredName, const std::string& typeName,
                        bool (*matches)(ConfigAsset&));
} // namespace Detail

/// The base of a config asset of which the game ships exactly one, found by its type. The assets
/// load once and live as long as the engine, so the look-up is cheap to repeat; while none is
/// found it is repeated on every call.
template <class T> class SingletonScriptableObject : public ConfigAsset {
public:
    /// Null, after an error in the log, when no config of this type exists.
    static T* Instance() {
        const std::string typeName = TypeName(typeid(T));
        return static_cast<T*>(Detail::FindConfig(typeName, typeName, [](ConfigAsset& asset) {
            return dynamic_cast<T*>(&asset) != nullptr;
        }));
    }
};

} // namespace Vorlan
