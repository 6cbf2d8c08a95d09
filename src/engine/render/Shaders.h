#pragma once

namespace Vorlan::Shaders {

/// Lit, vertex-coloured meshes: a warm sun with soft shadows, a sky and ground hemisphere, fog.
extern const char* const litVertex;
extern const char* const litFragment;
/// Depth only, into a shadow map.
extern const char* const shadowVertex;
extern const char* const shadowFragment;
/// The gradient sky, on one triangle that covers the screen behind everything.
extern const char* const skyVertex;
extern const char* const skyFragment;

} // namespace Vorlan::Shaders
