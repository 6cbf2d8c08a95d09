#pragma once

#include "engine/render/Model.h"

namespace Vorlan {

/// Appends the triangles of one primitive part (any shape but "model") to `mesh`, in the part's
/// pose. Throws `JsonError` for a shape that does not exist.
void AddPrimitive(Mesh& mesh, const ModelPart& part, uint32_t slot, Facets facets);

} // namespace Vorlan
