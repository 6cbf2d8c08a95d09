/*
 * Turns the layer names in content into indices and bit masks. A name's place in the layer file is
 * its index, so reordering that file changes what each index means.
 */
#include "engine/scene/Layer.h"

#include "engine/base/Fields.h"
#include "engine/base/Files.h"
#include "engine/content/Assets.h"

#include <fmt/core.h>

namespace Vorlan {
namespace {

struct LayerNames {
    std::vector<std::string> layers;

    void Describe(Fields& fields) { fields("layers", layers); }
};

/// Read once per content set: the file is the same for every engine of a run.
const std::vector<std::string>& Names() {
    // Loaded on the first lookup. If loading throws, nothing is kept and the next call tries
    // again.
    static const std::vector<std::string> names = [] {
        LayerNames file;
        if (Assets::Exists()) {
            file = Assets::ReadSettings<LayerNames>("engine/layers.json");
        } else {
            const std::string path = Files::ContentDirectory() + "/engine/layers.json";
            const std::optional<std::string> bytes = Files::Read(path);
            if (!bytes)
                throw std::runtime_error("Cannot read " + path);
            ReadJson(file, Json::Parse(*bytes));
        }
        // A mask has 32 bits, and shifting by 32 or more is undefined.
        if (file.layers.empty() || file.layers.size() > 32)
            throw ContentError("engine/layers.json: layers: expected 1 to 32 names");
        return file.layers;
    }();
    return names;
}

} // namespace

Layer Layer::Named(std::string_view name) {
    const std::vector<std::string>& names = Names();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return {int(i)};
    throw JsonError(fmt::format("unknown layer '{}'", name));
}

void Layer::Read(const Json& json, const ReadContext&) { *this = Named(json.AsString()); }

// Starts from no layers, so an empty list selects nothing; layers 0 and 3 give 1 | 8 = 9.
// "Everything" counts only as a bare string: inside a list it is looked up as a layer name.
void LayerMask::Read(const Json& json, const ReadContext&) {
    bits = 0;
    if (json.IsString() && json.AsString() == "Everything") {
        *this = All();
        return;
    }
    for (const Json& name : json.Items())
        bits |= Named(name.AsString()).bits;
}

} // namespace Vorlan
