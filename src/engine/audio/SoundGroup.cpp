/*
 * Turns the JSON of a sound recipe into rendered samples and finds sound groups by name. Load
 * reads, checks and renders in one go, so a group that loaded has all its variants ready. Find
 * reports trouble as text, while SoundName::Read throws.
 */
#include "engine/audio/SoundGroup.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundName.h"

#include <fmt/core.h>

namespace Vorlan {

VORLAN_ASSET(SoundGroup, "sounds", ".json");

void SoundGroup::Load(const AssetFile& file) {
    _name = file.name;
    ReadJson(_recipe, file.ParseJson(), Assets::Context());
    // Must precede Render, which divides by each layer's length without testing it.
    _recipe.Check();
    for (const SoundVariant& variant : _recipe.variants)
        _variants.push_back(SoundSynthesis::Render(variant, _recipe.volume));
}

bool SoundGroup::Exists(std::string_view name) {
    return !Assets::Exists() || Assets::Has<SoundGroup>(name);
}

const SoundGroup* SoundGroup::Find(std::string_view name, std::string& why) {
    // Tested apart from a missing name, because Exists answers true when there is no content.
    if (!Assets::Exists()) {
        why = fmt::format("no content is loaded to play \"{}\" from", name);
        return nullptr;
    }
    if (!Assets::Has<SoundGroup>(name)) {
        why = fmt::format("no sound group \"{}\" in content/sounds/", name);
        return nullptr;
    }
    try {
        return &Assets::Load<SoundGroup>(name);
    } catch (const std::exception& error) {
        why = fmt::format("sound group \"{}\" does not load: {}", name, error.what());
        return nullptr;
    }
}

void SoundName::Play(float pitch, float delay) const {
    if (!_name.empty())
        Audio::Play(_name, pitch, delay);
}

void SoundName::Read(const Json& json, const ReadContext&) {
    // Null means no sound and skips the lookup.
    _name = json.IsNull() ? std::string() : json.AsString();
    if (!_name.empty() && !SoundGroup::Exists(_name))
        throw JsonError(fmt::format("no sound group \"{}\" in content/sounds/", _name));
}

} // namespace Vorlan
