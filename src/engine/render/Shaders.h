#pragma once

#include <cstdint>
#include <string>

namespace Vorlan::Shaders {

/// What one build of the lit shader draws. Each build is compiled apart, so that a pixel pays
/// only for what its draw uses: a software renderer runs both sides of every branch, and a lit
/// shader that held every feature behind a switch cost a full-screen quad 27 ms on one core.
struct LitFeatures {
    enum class Fog : uint8_t { Off, Flat, Sky, Gradient };

    int shadowTaps = 0; ///< 0 for none, 1, 4 or 9.
    bool unlit = false; ///< Colour as it is, for what glows.
    bool stripes = false;
    Fog fog = Fog::Off; ///< Flat colour, the sky's colour that way, or a gradient up the screen.
    bool heightFog = false;

    /// Tells builds apart.
    uint32_t Key() const;
};

/// Lit, vertex-coloured meshes: a warm sun with soft shadows, a sky and ground hemisphere, fog.
std::string LitVertex(const LitFeatures& features);
std::string LitFragment(const LitFeatures& features);
/// Depth only, into a shadow map.
extern const char* const shadowVertex;
extern const char* const shadowFragment;
/// The gradient sky, on one triangle that covers the screen behind everything.
extern const char* const skyVertex;
extern const char* const skyFragment;

} // namespace Vorlan::Shaders
