#include "engine/audio/SoundGroup.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundName.h"

#include <fmt/core.h>

namespace Vorlan {

void SoundGroup::Load(const AssetFile& file) {
    _name = file.name;
    _recipe = FromJson<SoundRecipe>(file.ParseJson(), ReadContext{.strict = true});
    _recipe.Check();
    for (const SoundVariant& variant : _recipe.variants)
        _variants.push_back(SoundSynthesis::Render(variant, _recipe.volume));
}

// Content comes with the asset cache; until it runs, every name passes and nothing plays.
bool SoundGroup::Exists(std::string_view) { return true; }

const SoundGroup* SoundGroup::Find(std::string_view name, std::string& why) {
    why = fmt::format("no content is loaded to play \"{}\" from", name);
    return nullptr;
}

void SoundName::Play(float pitch, float delay) const {
    if (!_name.empty())
        Audio::Play(_name, pitch, delay);
}

void SoundName::Read(const Json& json, const ReadContext&) {
    _name = json.IsNull() ? std::string() : json.AsString();
    if (!_name.empty() && !SoundGroup::Exists(_name))
        throw JsonError(fmt::format("no sound group \"{}\" in content/sounds/", _name));
}

} // namespace Vorlan
