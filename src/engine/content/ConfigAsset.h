#pragma once

#include "engine/content/Assets.h"

namespace Vorlan {

/// The base of a record of tuning values in `content/config/`. The file's "type" member names the
/// class, whose source file says `VORLAN_CONFIG(Name);`. A field holds one as `Asset<GameConfig>`.
class ConfigAsset {
public:
    using AssetBase = ConfigAsset;
    static const AssetKind Kind;

    virtual ~ConfigAsset() = default;
    virtual void Describe(Fields& fields) = 0;

    /// The file's name within `content/config/`.
    const std::string& AssetName() const { return _assetName; }

private:
    static void Load(std::shared_ptr<void>& slot, const AssetFile& file);

    std::string _assetName;
};

using ConfigFactory = ConfigAsset* (*)();
bool RegisterConfig(const char* name, ConfigFactory create);

#define VORLAN_CONFIG(Type)                                                                        \
    [[maybe_unused]] static const bool registered##Type =                                          \
        ::Vorlan::RegisterConfig(#Type, []() -> ::Vorlan::ConfigAsset* { return new Type; })

} // namespace Vorlan
