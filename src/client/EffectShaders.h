/*
 * Two shader pairs as source strings: one for instanced particle quads, one for trail ribbons. The
 * particle vertex stage stretches a shared corner by look, turns it by aShape.x, scales it by half
 * of aCentre.w along the camera's right and up, and hands look and seed on in vShape; the fragment
 * stage draws the shape from formulas, without a texture. The ribbon pair passes colour and furrow
 * coordinates through and shades soil only when vFurrow.z is above 0.5. Attribute locations and
 * uniform names are a contract with the code that fills the buffers, so change both sides
 * together.
 */
#pragma once

// The effects' shaders, written in the common subset of GLSL 3.30 and GLSL ES 3.00; the client
// prepends the version line (and the precision line on GLES).
namespace lv::shaders {

// One camera-facing quad per particle, drawn instanced: the corner comes from a shared quad,
// the rest from the particle.
inline constexpr const char* particleVertex = R"(layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCentre;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uEye;
out vec4 vColor;
out vec2 vUv;
out vec3 vShape;
out float vDistance;
void main() {
    float look = aShape.y;
    vec2 stretch = vec2(1.0);
    // Flames are tongues, taller than wide; flakes are small strips that tumble as they turn.
    if (look > 1.5 && look < 2.5) stretch = vec2(0.75, 1.45);
    if (look > 3.5 && look < 4.5)
        stretch = vec2(1.0, 0.2 + 0.8 * abs(sin(aShape.x * 1.7 + aShape.z * 6.283)));
    float c = cos(aShape.x);
    float s = sin(aShape.x);
    vec2 q = aCorner * stretch;
    vec2 r = vec2(q.x * c - q.y * s, q.x * s + q.y * c);
    vec3 world = aCentre.xyz + (uRight * r.x + uUp * r.y) * (aCentre.w * 0.5);
    vColor = aColor;
    vUv = aCorner;
    vShape = aShape.yzw;
    vDistance = length(world - uEye);
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// The look arrives as an interpolated float, so it is rounded before the chain of tests picks a
// shape: 0 smoke, 1 cloud, 2 flame, 3 spark, 4 flake, above that mist. Smoke's edge wavers between
// 0.64 and 1.0, inside the quad, and its factor 5.0 must stay whole or a seam shows where atan
// jumps. uFog holds density, start and end: in mode 1 with start 10 and end 50, a distance of 30
// gives f = 20 / 40 = 0.5. Additive light fades to black, since mixing in the fog colour would
// brighten the scene behind it.
inline constexpr const char* particleFragment = R"(in vec4 vColor;
in vec2 vUv;
in vec3 vShape;
in float vDistance;
uniform int uFogMode;
uniform vec4 uFog;
uniform vec3 uFogColor;
uniform int uAdditive;
out vec4 fragColor;
float lobe(vec2 p, vec2 centre, float radius) {
    float d = clamp(1.0 - length(p - centre) / radius, 0.0, 1.0);
    return d * d * (3.0 - 2.0 * d);
}
void main() {
    float look = floor(vShape.x + 0.5);
    float seed = vShape.y;
    float r = length(vUv);
    vec3 c = vColor.rgb;
    float a = 0.0;
    if (look < 0.5) {
        // Smoke and dust: a round puff with a ragged edge of its own.
        float edge = 0.82 + 0.18 * sin(atan(vUv.y, vUv.x) * 5.0 + seed * 40.0);
        a = clamp(1.0 - r / edge, 0.0, 1.0);
        a = a * a * (3.0 - 2.0 * a);
    } else if (look < 1.5) {
        // A cloud: a heap of round lobes about a flat middle, shaded grey underneath.
        float turn = seed * 6.283;
        a = lobe(vUv, vec2(0.0, -0.1), 0.75);
        for (int i = 0; i < 4; ++i) {
            float ang = turn + float(i) * 1.9;
            vec2 o = vec2(cos(ang) * 0.45, sin(ang) * 0.3 + 0.05);
            a = max(a, lobe(vUv, o, 0.5 - 0.05 * float(i)));
        }
        a = smoothstep(0.0, 0.8, a);
        c *= mix(0.78, 1.04, clamp(vUv.y * 0.6 + 0.55, 0.0, 1.0));
    } else if (look < 2.5) {
        // A flame: broad at its root, narrowing to its tip, white-hot in the core.
        float h = clamp(vUv.y * 0.5 + 0.5, 0.0, 1.0);
        vec2 q = vec2(vUv.x / mix(1.0, 0.35, h), vUv.y);
        a = clamp(1.0 - length(q), 0.0, 1.0);
        c = c * (0.55 + 1.6 * a) + vec3(0.35, 0.25, 0.1) * a * a;
        a = a * a * (3.0 - 2.0 * a);
    } else if (look < 3.5) {
        // A spark: a hot point with a short glow.
        a = clamp(1.0 - r, 0.0, 1.0);
        a = a * a * a;
        c = mix(c, vec3(1.0, 0.95, 0.8), a * a);
    } else if (look < 4.5) {
        // A flake: a flat piece with crisp edges.
        a = clamp((1.0 - max(abs(vUv.x), abs(vUv.y))) * 5.0, 0.0, 1.0);
        c *= 0.82 + 0.3 * seed;
    } else {
        // Mist: fine droplets, thickest in the middle.
        a = clamp(1.0 - r, 0.0, 1.0);
        a = a * a;
    }
    if (uFogMode > 0) {
        float d = vDistance;
        float f = 1.0;
        if (uFogMode == 1) f = clamp((uFog.z - d) / max(uFog.z - uFog.y, 0.001), 0.0, 1.0);
        if (uFogMode == 2) f = exp(-uFog.x * d);
        if (uFogMode == 3) f = exp(-(uFog.x * d) * (uFog.x * d));
        // Light added in the fog fades with distance; a puff takes the fog's colour.
        c = uAdditive == 1 ? c * f : mix(uFogColor, c, f);
    }
    fragColor = vec4(c, vColor.a * a);
    if (fragColor.a < 0.004) discard;
}
)";

// Trails: ribbons of coloured vertices.
inline constexpr const char* ribbonVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec3 aFurrow;
uniform mat4 uViewProj;
out vec4 vColor;
out vec3 vFurrow;
void main() {
    vColor = aColor;
    vFurrow = aFurrow;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// A furrowed ribbon (vFurrow.z furrows across it) is shaded as ridges of turned soil: light
// crests, a sunlit and a shaded flank, dark troughs, clods broken along the length, and sides
// that fray into the ground instead of ending in a hard edge.
inline constexpr const char* ribbonFragment = R"(in vec4 vColor;
in vec3 vFurrow;
out vec4 fragColor;
void main() {
    fragColor = vColor;
    if (vFurrow.z > 0.5) {
        float across = vFurrow.x * vFurrow.z;
        float f = fract(across);
        float crest = sin(f * 3.14159265);
        float flank = cos(f * 3.14159265);
        float row = floor(across);
        float clod = sin(vFurrow.y * 7.3 + row * 2.1) * sin(vFurrow.y * 2.9 + f * 5.0 + row);
        float shade = 0.45 + 0.55 * crest * crest + 0.12 * flank + 0.07 * clod;
        fragColor.rgb *= shade;
        float edge = min(vFurrow.x, 1.0 - vFurrow.x) * vFurrow.z;
        fragColor.a *= smoothstep(0.0, 0.35 + 0.15 * clod, edge);
    }
    if (fragColor.a < 0.004) discard;
}
)";

}  // namespace lv::shaders
