#include "engine/content/TemplateExpansion.h"

namespace Vorlan {

Json ExpandTemplate(const Json& object) {
    if (object.Has("template"))
        throw JsonError("templates cannot be used yet");
    return object;
}

} // namespace Vorlan
