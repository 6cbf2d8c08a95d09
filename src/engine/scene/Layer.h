#pragma once

#include "engine/base/Json.h"

#include <cstdint>
#include <string_view>

namespace Vorlan {

struct ReadContext;

/// One of up to 32 groups of objects that cameras and physics select by.
/// `content/engine/layers.json` names them; the first is the default.
struct Layer {
    int index = 0;

    /// Throws `JsonError` for an unknown name.
    static Layer Named(std::string_view name);
    void Read(const Json& json, const ReadContext&);
    bool operator==(const Layer&) const = default;
};

/// A set of layers. In content, a list of their names.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static LayerMask Named(std::string_view name) { return {1u << Layer::Named(name).index}; }
    bool Contains(Layer layer) const { return (bits >> layer.index & 1) != 0; }
    void Read(const Json& json, const ReadContext&);
};

} // namespace Vorlan
