/*
 * Holds the GLSL ES sources for lit meshes, shadow depth and the sky. The lit shader is kept as
 * two bodies that become whole only when a prefix of switches, made from a `LitFeatures`, is put
 * in front; the preprocessor then drops what that build does not use. Both halves of a program
 * need the same features, since `vShadow` and `vAlong` are declared in each stage only under their
 * switches. The shadow and sky shaders have no variants and are complete as they stand.
 */
#include "engine/render/Shaders.h"

#include <string>

namespace Vorlan::Shaders {

namespace {

// The lit shader's two halves, without their first line: `LitSource` puts the version and the
// features' switches there.
const char* const litVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in uint aSlot;

uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform vec4 uTint;
uniform vec4 uSlots[8];
uniform float uShadowNormalOffset;

out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
#if SHADOW_TAPS > 0
out vec3 vShadow;
#endif
#if STRIPES
out float vAlong;
#endif

void main() {
#if STRIPES
    vAlong = aPosition.z;
#endif
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = normalize(uNormalMatrix * aNormal);
    // A slot that the renderer does not colour keeps the model's colour (its alpha is below 0).
    vec4 slot = uSlots[min(aSlot, 7u)];
    vec4 color = (aSlot == 0u || slot.a < 0.0 ? aColor : slot) * uTint;
    // Lighting adds up in linear light; squaring is close enough to sRGB and costs nothing.
    vColor = vec4(color.rgb * color.rgb, color.a);
#if SHADOW_TAPS > 0
    vShadow = (uShadowMatrix * vec4(world.xyz + vNormal * uShadowNormalOffset, 1.0)).xyz;
#endif
    gl_Position = uViewProjection * world;
}
)";

const char* const litFragment = R"(
precision highp float;
precision highp sampler2DShadow;

in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
#if SHADOW_TAPS > 0
in vec3 vShadow;
#endif
#if STRIPES
in float vAlong;
#endif

uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform float uShadowStrength;
uniform float uShadowTexel;
uniform sampler2DShadow uShadowMap;
uniform vec3 uCamera;
uniform vec2 uFog;          // start, end
uniform vec3 uFogColor;
uniform vec4 uHeightFog;    // start height, distance, gradient centre
uniform vec3 uFogHigh;
uniform vec3 uFogLow;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyBottom;
uniform vec2 uScreenHeight; // viewport bottom and height, in pixels
uniform float uStripes;     // scrolled metres

out vec4 fragColor;

#if SHADOW_TAPS > 0
float Lit() {
    // Each tap is a hardware 2x2 comparison, so four taps soften over a 3x3 texel patch.
#if SHADOW_TAPS == 1
    float sum = texture(uShadowMap, vShadow);
#elif SHADOW_TAPS == 4
    float o = uShadowTexel * 0.75;
    float sum = texture(uShadowMap, vShadow + vec3(-o, -o, 0.0));
    sum += texture(uShadowMap, vShadow + vec3(o, -o, 0.0));
    sum += texture(uShadowMap, vShadow + vec3(-o, o, 0.0));
    sum += texture(uShadowMap, vShadow + vec3(o, o, 0.0));
    sum *= 0.25;
#else
    float sum = 0.0;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x)
            sum += texture(uShadowMap, vShadow + vec3(float(x), float(y), 0.0) * uShadowTexel);
    sum /= 9.0;
#endif
    // Beyond the map there is no shadow. Chosen rather than branched on: every pixel of a block
    // runs both sides of a branch anyway.
    bool outside = any(greaterThan(abs(vShadow.xy - 0.5), vec2(0.5))) || vShadow.z >= 1.0;
    return outside ? 1.0 : sum;
}
#endif

#if FOG == FOG_SKY
vec3 Sky(vec3 direction) {
    float y = direction.y;
    vec3 low = mix(uSkyHorizon, uSkyBottom, smoothstep(0.0, -0.4, y));
    return mix(low, uSkyTop, smoothstep(0.0, 0.6, y));
}
#endif

void main() {
    vec3 albedo = vColor.rgb;
#if STRIPES
    // Half-metre bands, as on a belt, moving along the object's +z.
    albedo *= fract((vAlong - uStripes) * 2.0) < 0.5 ? 0.6 : 1.0;
#endif
#if UNLIT
    vec3 color = albedo;
#else
    vec3 n = normalize(vNormal);
    // Wrapped diffuse keeps the shaded sides of toys soft rather than black.
    float facing = dot(n, uToSun);
    float diffuse = clamp(facing * 0.8 + 0.2, 0.0, 1.0);
#if SHADOW_TAPS > 0
    float shadow = facing > 0.0 ? Lit() : 0.0;
    float sun = diffuse * mix(1.0 - uShadowStrength, 1.0, shadow);
#else
    float sun = diffuse;
#endif
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    // A faint rim of sky light lifts silhouettes off the floor.
    vec3 view = normalize(uCamera - vWorld);
    float edge = 1.0 - max(dot(n, view), 0.0);
    float rim = edge * edge * edge * 0.25;
    vec3 color = albedo * (ambient + uSunColor * sun + uAmbientSky * rim);
#endif
#if FOG != FOG_OFF
    float distance = length(vWorld - uCamera);
    float amount = clamp((distance - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
#if HEIGHT_FOG
    amount = max(amount, clamp((uHeightFog.x - vWorld.y) / uHeightFog.y, 0.0, 1.0));
#endif
#if FOG == FOG_SKY
    vec3 fog = Sky((vWorld - uCamera) / max(distance, 0.0001));
#elif FOG == FOG_GRADIENT
    float up = (gl_FragCoord.y - uScreenHeight.x) / uScreenHeight.y;
    vec3 fog = mix(uFogLow, uFogHigh, smoothstep(uHeightFog.z - 0.5, uHeightFog.z + 0.5, up));
#else
    vec3 fog = uFogColor;
#endif
    color = mix(color, fog * fog, amount);
#endif
    // Light beyond the knee rolls off instead of clipping, so a bright sun on cream stays cream.
    vec3 over = max(color - 0.7, vec3(0.0));
    color = min(color, vec3(0.7)) + over / (1.0 + over * 3.3);
    fragColor = vec4(sqrt(max(color, vec3(0.0))), vColor.a);
}
)";

// Every switch is defined, even at 0, because GLSL ES rejects an undefined name in `#if` rather
// than reading it as 0.
std::string WithFeatures(const char* body, const LitFeatures& features) {
    // `#version` has to be the very first line. The fog numbers repeat the order of
    // `LitFeatures::Fog`, whose value is written as `FOG` below: `Sky` is 2, so it selects
    // `FOG_SKY`. Reorder both together.
    std::string source = "#version 300 es\n#define FOG_OFF 0\n#define FOG_FLAT 1\n"
                         "#define FOG_SKY 2\n#define FOG_GRADIENT 3\n";
    // A bool arrives as 0 or 1, and the line break ends the directive.
    const auto define = [&](const char* name, int value) {
        source.append("#define ").append(name).append(" ").append(std::to_string(value));
        source.append("\n");
    };
    define("SHADOW_TAPS", features.shadowTaps);
    define("UNLIT", features.unlit);
    define("STRIPES", features.stripes);
    define("FOG", int(features.fog));
    define("HEIGHT_FOG", features.heightFog);
    return source.append(body);
}

} // namespace

// Packs each feature into bits of its own: taps in 0 to 3, unlit 4, stripes 5, fog 6 and 7, height
// fog 8. Four taps with stripes, sky fog and height fog give 4 + 32 + 128 + 256 = 420. A fifth fog
// mode would spill into the height fog's bit, and taps above 15 into unlit's.
uint32_t LitFeatures::Key() const {
    return uint32_t(shadowTaps) | uint32_t(unlit) << 4 | uint32_t(stripes) << 5 |
           uint32_t(fog) << 6 | uint32_t(heightFog) << 8;
}

std::string LitVertex(const LitFeatures& features) { return WithFeatures(litVertex, features); }

std::string LitFragment(const LitFeatures& features) { return WithFeatures(litFragment, features); }

// Reads only the position, at the same location as the lit shader. The lit shader looks the depth
// up without dividing by w and takes 0..1 as the map, so its `uShadowMatrix` must describe the
// same view, and that view must be orthographic.
const char* const shadowVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0); }
)";

// Empty because depth is written without it, but a program in GLSL ES does not link without a
// fragment stage.
const char* const shadowFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Needs no vertex buffer: ids 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), which
// enclose the whole screen. Its depth is 1, so over a buffer cleared to 1 the depth test must let
// equal values pass.
const char* const skyVertex = R"(#version 300 es
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
    vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(corner, -1.0, 1.0);
    vDirection = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The direction is normalized per pixel, as interpolation does not keep its length. The gradient
// repeats `Sky` in the lit shader, so change both together or fogged objects stop matching the sky
// behind them.
const char* const skyFragment = R"(#version 300 es
precision highp float;
in vec3 vDirection;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyBottom;
out vec4 fragColor;
void main() {
    float y = normalize(vDirection).y;
    vec3 low = mix(uSkyHorizon, uSkyBottom, smoothstep(0.0, -0.4, y));
    fragColor = vec4(mix(low, uSkyTop, smoothstep(0.0, 0.6, y)), 1.0);
}
)";

} // namespace Vorlan::Shaders
