#pragma once

#include "engine/audio/SoundRecipe.h"
#include "engine/content/Assets.h"

namespace Vorlan {

/// A file of `content/sounds/`: a recipe, and each variant rendered to samples once, at load.
class SoundGroup {
public:
    static const AssetKind Kind;

    /// Throws `JsonError` for a recipe that does not read or would make no sound.
    void Load(const AssetFile& file);

    /// Whether content has a recipe of that name. True while no content is loaded.
    static bool Exists(std::string_view name);
    /// The loaded group, or null with `why` set.
    static const SoundGroup* Find(std::string_view name, std::string& why);

    const std::string& Name() const { return _name; }
    const SoundRecipe& Recipe() const { return _recipe; }
    /// Mono, at `SoundSynthesis::SampleRate`.
    const std::vector<std::vector<int16_t>>& Variants() const { return _variants; }

private:
    std::string _name;
    SoundRecipe _recipe;
    std::vector<std::vector<int16_t>> _variants;
};

} // namespace Vorlan
