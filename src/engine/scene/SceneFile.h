#pragma once

#include "engine/content/Assets.h"

namespace Vorlan {

/// A file of `content/scenes/` as written: `{"objects": [...]}`. Each load builds it anew.
class SceneFile {
public:
    static const AssetKind Kind;

    void Describe(Fields& fields) { fields("objects", objects); }

    std::vector<Json> objects;
};

} // namespace Vorlan
