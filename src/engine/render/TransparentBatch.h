#pragma once

#include "engine/render/Model.h"

#include <functional>

namespace Vorlan {

class Camera;
struct RenderStats;

/// The particles and trails that one camera sees, gathered into two meshes each frame: one lit,
/// one that glows. They draw after everything solid, with blending.
class TransparentBatch {
public:
    /// With `blobShadows`, things that move get a soft dark disc on the ground under them, for
    /// levels that draw no real shadows.
    void Build(const Camera& camera, Vector3 eye, bool blobShadows);
    /// `prepare` sets the shader up for a lit or a glowing mesh before each draw.
    void Draw(const std::function<void(bool unlit)>& prepare, RenderStats& stats);

private:
    Mesh _lit, _glowing;
};

} // namespace Vorlan
