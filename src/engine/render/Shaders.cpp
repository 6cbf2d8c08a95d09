#include "engine/render/Shaders.h"

namespace Vorlan::Shaders {

const char* const litVertex = R"(#version 300 es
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
out vec3 vShadow;
out float vAlong;

void main() {
    vAlong = aPosition.z;
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = normalize(uNormalMatrix * aNormal);
    // A slot that the renderer does not colour keeps the model's colour (its alpha is below 0).
    vec4 slot = uSlots[min(aSlot, 7u)];
    vec4 color = (aSlot == 0u || slot.a < 0.0 ? aColor : slot) * uTint;
    // Lighting adds up in linear light; squaring is close enough to sRGB and costs nothing.
    vColor = vec4(color.rgb * color.rgb, color.a);
    vShadow = (uShadowMatrix * vec4(world.xyz + vNormal * uShadowNormalOffset, 1.0)).xyz;
    gl_Position = uViewProjection * world;
}
)";

const char* const litFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;

in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec3 vShadow;
in float vAlong;

uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform float uShadowStrength;
uniform int uShadowTaps;
uniform float uShadowTexel;
uniform sampler2DShadow uShadowMap;
uniform vec3 uCamera;
uniform vec4 uFog;          // start, end, on, sky-coloured
uniform vec3 uFogColor;
uniform vec4 uHeightFog;    // start height, distance, gradient centre, gradient on
uniform vec3 uFogHigh;
uniform vec3 uFogLow;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyBottom;
uniform vec2 uScreenHeight; // viewport bottom and height, in pixels
uniform float uUnlit;
uniform vec2 uStripes;      // on, scrolled metres

out vec4 fragColor;

float Lit() {
    if (uShadowTaps == 0 || any(greaterThan(abs(vShadow.xy - 0.5), vec2(0.5))) ||
        vShadow.z >= 1.0)
        return 1.0;
    // Each tap is a hardware 2x2 comparison, so four taps soften over a 3x3 texel patch.
    float sum = 0.0;
    if (uShadowTaps == 1) {
        sum = texture(uShadowMap, vShadow);
    } else if (uShadowTaps == 4) {
        float o = uShadowTexel * 0.75;
        sum += texture(uShadowMap, vShadow + vec3(-o, -o, 0.0));
        sum += texture(uShadowMap, vShadow + vec3(o, -o, 0.0));
        sum += texture(uShadowMap, vShadow + vec3(-o, o, 0.0));
        sum += texture(uShadowMap, vShadow + vec3(o, o, 0.0));
        sum *= 0.25;
    } else {
        for (int y = -1; y <= 1; ++y)
            for (int x = -1; x <= 1; ++x)
                sum += texture(uShadowMap, vShadow + vec3(float(x), float(y), 0.0) * uShadowTexel);
        sum /= 9.0;
    }
    return sum;
}

vec3 Sky(vec3 direction) {
    float y = direction.y;
    vec3 low = mix(uSkyHorizon, uSkyBottom, smoothstep(0.0, -0.4, y));
    return mix(low, uSkyTop, smoothstep(0.0, 0.6, y));
}

void main() {
    vec3 albedo = vColor.rgb;
    // Half-metre bands, as on a belt, moving along the object's +z.
    if (uStripes.x > 0.5 && fract((vAlong - uStripes.y) * 2.0) < 0.5)
        albedo *= 0.6;
    vec3 color;
    if (uUnlit > 0.5) {
        color = albedo;
    } else {
        vec3 n = normalize(vNormal);
        // Wrapped diffuse keeps the shaded sides of toys soft rather than black.
        float facing = dot(n, uToSun);
        float diffuse = clamp(facing * 0.8 + 0.2, 0.0, 1.0);
        float shadow = facing > 0.0 ? Lit() : 0.0;
        float sun = diffuse * mix(1.0 - uShadowStrength, 1.0, shadow);
        vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
        // A faint rim of sky light lifts silhouettes off the floor.
        vec3 view = normalize(uCamera - vWorld);
        float rim = pow(1.0 - max(dot(n, view), 0.0), 3.0) * 0.25;
        color = albedo * (ambient + uSunColor * sun) + uAmbientSky * albedo * rim;
    }
    if (uFog.z > 0.5) {
        float distance = length(vWorld - uCamera);
        float amount = clamp((distance - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
        if (uHeightFog.y > 0.0)
            amount = max(amount, clamp((uHeightFog.x - vWorld.y) / uHeightFog.y, 0.0, 1.0));
        vec3 fog = uFogColor;
        if (uFog.w > 0.5) {
            fog = Sky(normalize(vWorld - uCamera));
        } else if (uHeightFog.w > 0.5) {
            float up = (gl_FragCoord.y - uScreenHeight.x) / uScreenHeight.y;
            fog = mix(uFogLow, uFogHigh, smoothstep(uHeightFog.z - 0.5, uHeightFog.z + 0.5, up));
        }
        color = mix(color, fog * fog, amount);
    }
    // Light beyond the knee rolls off instead of clipping, so a bright sun on cream stays cream.
    vec3 over = max(color - 0.7, vec3(0.0));
    color = min(color, vec3(0.7)) + over / (1.0 + over * 3.3);
    fragColor = vec4(sqrt(max(color, vec3(0.0))), vColor.a);
}
)";

const char* const shadowVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0); }
)";

const char* const shadowFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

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
