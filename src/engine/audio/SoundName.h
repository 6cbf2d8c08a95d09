#pragma once

#include "engine/base/Json.h"

#include <string>

namespace Vorlan {

struct ReadContext;

/// A field that names a sound group of `content/sounds/`, such as "GenericClick". Content that
/// names a group with no recipe fails to load, naming the field.
class SoundName {
public:
    SoundName() = default;
    /// Not checked: code names its groups where it plays them.
    explicit SoundName(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    bool IsEmpty() const { return _name.empty(); }

    /// Does nothing when empty.
    void Play(float pitch = 1, float delay = 0) const;

    /// Throws `JsonError` for a group that has no recipe.
    void Read(const Json& json, const ReadContext& context);
    Json Write() const { return _name; }

    bool operator==(const SoundName&) const = default;

private:
    std::string _name;
};

} // namespace Vorlan
