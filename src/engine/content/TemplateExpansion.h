#pragma once

#include "engine/base/Json.h"

namespace Vorlan {

/// An object of a scene or template with its `"template"` merged in: the template's parameters
/// set from `"with"`, its root's keys overridden, its `"overrides"` applied to descendants, and
/// the object's own children added after the template's. Throws `JsonError` or `ContentError`.
Json ExpandTemplate(const Json& object);

} // namespace Vorlan
