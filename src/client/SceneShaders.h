/*
 * Draws lit meshes, the sun's shadow map and the sky, with one vertex and fragment pair for each.
 * The depth pair lays down distances as seen from the light, and the lit pair then compares its
 * own light-space position against them, so the shadow map has to be filled first and with the
 * same uLightViewProj. The lit text is shaped by SURFACE, SHADOWS, LOCAL_LIGHTS, FOG and LEAN;
 * both its stages need the same SHADOWS, since vLight passes between them. Lighting is summed in
 * linear light and tone mapped, while fog and mirrored sky are mixed in afterwards, so their
 * colours are screen colours like the sky pass's own.
 */
#pragma once

// GLSL of the 3D passes. Kept as strings in the binary so the client needs no files to draw.
// Each is written in what GLSL 3.30 and GLSL ES 3.00 share; ShaderProgram puts the version line
// (and the precisions ES asks for) in front.
namespace lv::shaders {

// The model matrix comes in as an attribute and, being a mat4, fills locations 4 to 7, which other
// attributes must leave free. The normal shortcut holds while the matrix's three columns are
// perpendicular; a sheared matrix would tilt the shading. With a scale of 2 along x, the normal
// (1, 1, 0) is first multiplied by (0.25, 1, 1) and then by the matrix, giving (0.5, 1, 0): it
// leans away from the stretched axis, as it must. The 1e-10 floor keeps an axis scaled to zero
// from dividing by zero. The result isn't unit length, so the fragment stage normalizes it.
inline constexpr const char* litVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform vec4 uTexST;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
#if SHADOWS
out vec4 vLight;
#endif
out vec4 vColor;
void main() {
    vColor = aColor;
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    // The inverse transpose of a rotation and scale is the matrix itself over the squared
    // scales: no inverse per vertex.
    mat3 m = mat3(aModel);
    vec3 inv = vec3(1.0 / max(dot(m[0], m[0]), 1e-10), 1.0 / max(dot(m[1], m[1]), 1e-10),
                    1.0 / max(dot(m[2], m[2]), 1e-10));
    vNormal = m * (aNormal * inv);
    vUv = aUv * uTexST.xy + uTexST.zw;
#if SHADOWS
    vLight = uLightViewProj * world;
#endif
    gl_Position = uViewProj * world;
}
)";

// Built in variants (LitPrograms), each with only the work it needs: a software renderer runs
// both sides of a branch on a uniform, so one shader branching on what a batch is would pay for
// every kind of surface, shadows and lights on every pixel.
// SURFACE: 0 plain; land: 1 grass or a track (its repeat broken up by a second, turned copy),
// 2 a field in rows, 3 an untextured ground; 4 water. SHADOWS: receives the sun's shadow, 2 with
// soft edges, 1 with one tap (cheaper, for a slow renderer), 0 not.
// LOCAL_LIGHTS 1: lit by point and spot lights too. FOG: 0 none, 1 linear, 2 exp, 3 exp2.
// LEAN 1: the lower quality steps of a slow renderer, where what the pixel costs counts more
// than its last shade: gamma 2 in place of 2.2 (a product and a square root instead of two
// powers), no sheen, the land's texture without its turned copy and fine grain, water stirred
// by one set of ripples.
inline constexpr const char* litFragment = R"(in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
#if SHADOWS
in vec4 vLight;
#endif
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadow;
uniform sampler2D uVariation;
uniform float uTime;
uniform vec3 uSkyZenith;
uniform vec3 uSkyHorizon;
uniform vec3 uToLight;
uniform vec3 uLightColor;
// The sun's colour and the ambient light in linear light, as the lighting sums need them.
uniform vec3 uLightLinear;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform vec4 uFog;
uniform vec3 uFogColor;
// Point and spot lights near the object: xyz position, w range; rgb colour, a the cosine of
// the spot's full-strength cone; xyz spot direction, w the cosine of its outer edge (a point
// light sends -1 and -2: every direction is inside).
uniform int uLocalCount;
uniform vec4 uLocalPosition[8];
uniform vec4 uLocalColour[8];
uniform vec4 uLocalSpot[8];
out vec4 fragColor;
#if LEAN
vec3 toLinear(vec3 c) { return c * c; }
#else
vec3 toLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }
#endif
// A filmic curve (Narkowicz's fit of ACES) and back to sRGB for the screen.
vec3 toneMap(vec3 c) {
    c *= 0.8;
    c = clamp((c * (2.51 * c + 0.03)) / (c * (2.43 * c + 0.59) + 0.14), 0.0, 1.0);
#if LEAN
    return sqrt(c);
#else
    return pow(c, vec3(1.0 / 2.2));
#endif
}
#if LOCAL_LIGHTS
vec3 localLight(vec3 n) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < uLocalCount; ++i) {
        vec3 d = uLocalPosition[i].xyz - vWorld;
        float dist = length(d);
        vec3 l = d / max(dist, 0.0001);
        // Smoothly to nothing at the range: no ring where the light stops.
        float x = clamp(dist / uLocalPosition[i].w, 0.0, 1.0);
        float fade = (1.0 - x * x) * (1.0 - x * x);
        float cone = smoothstep(uLocalSpot[i].w, uLocalColour[i].a, dot(-l, uLocalSpot[i].xyz));
        sum += uLocalColour[i].rgb * (max(dot(n, l), 0.0) * fade * cone);
    }
    return sum;
}
#endif
#if SHADOWS
float shadowFactor(vec3 n) {
    vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
    if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
    float bias = 0.0015 + 0.003 * (1.0 - max(dot(n, uToLight), 0.0));
    float z = p.z - bias;
#if SHADOWS == 1
    // The cheap kind: one filtered tap, a narrow soft edge.
    return texture(uShadow, vec3(p.xy, z));
#else
    vec2 texel = 1.6 / vec2(textureSize(uShadow, 0));
    // Soft edges: filtered taps on a turned square first; where all four agree the point is
    // wholly lit or wholly shaded, and only the edges pay for four more further out.
    float lit = texture(uShadow, vec3(p.xy + vec2(-1.5, -0.5) * texel, z)) +
                texture(uShadow, vec3(p.xy + vec2(0.5, -1.5) * texel, z)) +
                texture(uShadow, vec3(p.xy + vec2(1.5, 0.5) * texel, z)) +
                texture(uShadow, vec3(p.xy + vec2(-0.5, 1.5) * texel, z));
    if (lit < 0.001 || lit > 3.999) return lit * 0.25;
    lit += texture(uShadow, vec3(p.xy + vec2(-2.5, 1.0) * texel, z)) +
           texture(uShadow, vec3(p.xy + vec2(1.0, 2.5) * texel, z)) +
           texture(uShadow, vec3(p.xy + vec2(2.5, -1.0) * texel, z)) +
           texture(uShadow, vec3(p.xy + vec2(-1.0, -2.5) * texel, z));
    return lit * 0.125;
#endif
}
#endif
#if SURFACE >= 1 && SURFACE <= 3
// The land's own texture, its repeat hidden: broad patches of light and shade over hundreds of
// metres and a fine grain, from a noise texture laid in world space.
vec4 landTexture() {
    vec4 t = texture(uTexture, vUv);
    vec4 broad = texture(uVariation, vWorld.xz * 0.0045);
#if LEAN
    const vec4 fine = vec4(0.5);
#else
    vec4 fine = texture(uVariation, vWorld.xz * 0.21);
#endif
#if SURFACE == 1 && !LEAN
    {
        vec4 other = texture(uTexture, mat2(0.8, -0.6, 0.6, 0.8) * vUv * 0.43 + vec2(0.37, 0.11));
        t = mix(t, other, smoothstep(0.35, 0.65, broad.g));
    }
#endif
#if SURFACE == 3
    t.rgb *= (0.84 + 0.32 * broad.r) * (0.8 + 0.4 * fine.b);
    // A plain colour laid as ground is toned down towards grey, as the painted land is.
    t.rgb = mix(vec3(dot(t.rgb * uColor.rgb, vec3(0.3, 0.59, 0.11))) / max(uColor.rgb, vec3(0.01)),
                t.rgb, 0.75);
#else
    t.rgb *= (0.84 + 0.32 * broad.r) * (0.9 + 0.2 * fine.a);
#endif
    return t;
}
#endif
void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    // The vertex's own colour, taking as much of the material's tint as it asks for (paint
    // all of it, tyres and steel none).
    vec3 tint = mix(vec3(1.0), uColor.rgb, vColor.a);
#if SURFACE >= 1 && SURFACE <= 3
    vec4 tex = landTexture();
#else
    vec4 tex = texture(uTexture, vUv);
#endif
#if SURFACE == 4
    // Water: the surface stirs, two sets of ripples drifting across each other.
    {
        vec2 w = vWorld.xz * 0.12;
        vec4 r1 = texture(uVariation, w + uTime * vec2(0.011, 0.007));
#if LEAN
        n = normalize(n + vec3(r1.b - 0.5, 0.0, r1.a - 0.5) * 0.5);
#else
        vec4 r2 = texture(uVariation, w * 1.7 - uTime * vec2(0.006, 0.013));
        n = normalize(n + vec3(r1.b + r2.a - 1.0, 0.0, r1.a + r2.b - 1.0) * 0.35);
#endif
    }
#endif
    vec4 base = vec4(vColor.rgb * tint, uColor.a) * tex;
    // Light adds up in linear light: colours come in as sRGB, and go back out through the tone
    // curve, so bright sun on pale paint rolls off instead of clipping.
    base.rgb = toLinear(base.rgb);
    float direct = max(dot(n, uToLight), 0.0);
#if SHADOWS
    if (direct > 0.0) direct *= shadowFactor(n);
#endif
    // Sky light from above, bounce from the ground below: shapes read even in shade.
    // uAmbient and uLightLinear come in linear already: the same for every pixel, so the client
    // converts them once (pow(a * b) = pow(a) * pow(b) splits off the sky-to-ground share).
    float skyShare = mix(0.55, 1.25, 0.5 + 0.5 * n.y);
#if LEAN
    skyShare *= skyShare;
#else
    skyShare = pow(skyShare, 2.2);
#endif
    vec3 c = base.rgb * (uAmbient * (skyShare * 1.3) + uLightLinear * (1.6 * direct));
#if LOCAL_LIGHTS
    c += base.rgb * toLinear(localLight(n)) * 1.5;
#endif
#if !LEAN || SURFACE == 4
    vec3 v = normalize(uCameraPos - vWorld);
#endif
#if !LEAN
    // A little sheen towards the sun, stronger on fixed parts (glass, steel) than on paint.
    float sheen = pow(max(dot(n, normalize(uToLight + v)), 0.0), 48.0) * (direct > 0.0 ? 1.0 : 0.0);
    c += uLightLinear * sheen * mix(0.35, 0.12, vColor.a);
#endif
    c = toneMap(c);
#if SURFACE == 4
    {
        // The sky mirrored, more of it the flatter the view; the sun's glint on the ripples.
        vec3 r = reflect(-v, n);
        vec3 sky = mix(uSkyHorizon, uSkyZenith, clamp(r.y * 1.5, 0.0, 1.0));
        float fresnel = 0.12 + 0.88 * pow(1.0 - max(dot(n, v), 0.0), 4.0);
        c = mix(c, sky, fresnel);
        c += uLightColor * pow(max(dot(r, uToLight), 0.0), 180.0) * (direct > 0.0 ? 1.2 : 0.0);
        base.a = max(base.a, 0.55 + 0.45 * fresnel);
    }
#endif
#if FOG > 0
    {
        float d = length(vWorld - uCameraPos);
#if FOG == 1
        float f = clamp((uFog.z - d) / max(uFog.z - uFog.y, 0.001), 0.0, 1.0);
#elif FOG == 2
        float f = exp(-uFog.x * d);
#else
        float f = exp(-(uFog.x * d) * (uFog.x * d));
#endif
        c = mix(uFogColor, c, f);
    }
#endif
    fragColor = vec4(c, base.a);
}
)";

// Reads position and model matrix from the same locations, 0 and 4, as litVertex, so one vertex
// layout can feed both passes. The transform must also stay equal to the one behind vLight there:
// if either changed alone, shadows would slide off the objects casting them. shadowFactor maps
// this clip space to the map with p * 0.5 + 0.5, so x = -1 reads the left edge and x = 1 the
// right, and a point outside the sides or past the far end counts as lit. Its bias, 0.0015 facing
// the sun and 0.0045 edge-on, absorbs small depth differences that would otherwise speckle lit
// surfaces.
inline constexpr const char* depthVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * aModel * vec4(aPosition, 1.0); }
)";

// The body is empty because the rasterizer writes depth by itself and the pass has no colour
// output. No texture is read and nothing is discarded, so a triangle casts the shadow of its whole
// area, whatever the alpha of its material.
inline constexpr const char* depthFragment = R"(void main() {}
)";

// A full-screen triangle; the gradient runs by the view ray's height.
inline constexpr const char* skyVertex = R"(out vec2 vNdc;
void main() {
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vNdc = p;
    // On the far plane: drawn after the land, it fills only what nothing covers.
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The view ray is the difference between the pixel's near and far points, so no camera position is
// needed. The test on h keeps pow away from negative numbers; at h = -0.15 the colour is halfway
// from horizon to ground. Adding 0.15 to h bounds the dome's coordinates near the horizon. Cloud
// noise weights sum to 1, so with uClouds at 0.4 cover starts at noise 0.6 and is full at 0.9.
// About 7 cells in 100 hold a star; its centre lies 0.2 to 0.8 across and its radius stays within
// 0.16, so no disc is cut at a cell edge.
inline constexpr const char* skyFragment = R"(in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uToSun;
uniform float uSunStrength;
uniform float uClouds;
uniform float uStars;
out vec4 fragColor;
float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash(i), hash(i + vec2(1, 0)), u.x), mix(hash(i + vec2(0, 1)), hash(i + vec2(1, 1)), u.x), u.y);
}
void main() {
    vec4 a = uInvViewProj * vec4(vNdc, -1.0, 1.0);
    vec4 b = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
    float h = dir.y;
    // Just below the horizon the haze goes on, where the land's far edge melts into it; the
    // ground's own colour only well below, where a scene without land shows nothing else.
    vec3 c = h >= 0.0 ? mix(uHorizon, uZenith, pow(h, 0.6))
                      : mix(uHorizon, uGround, smoothstep(0.0, 0.3, -h));
    float sun = max(dot(dir, uToSun), 0.0);
    c += uSunStrength * (pow(sun, 400.0) * vec3(1.0, 0.95, 0.8) + pow(sun, 12.0) * vec3(0.25, 0.2, 0.1));
    if (h > 0.02) {
        // Clouds and stars on a dome: the view ray's point on a plane above.
        vec2 p = dir.xz / (h + 0.15);
        if (uClouds > 0.0) {
            float n = noise(p * 3.0) * 0.6 + noise(p * 7.0) * 0.3 + noise(p * 15.0) * 0.1;
            float cover = smoothstep(1.0 - uClouds, 1.0 - uClouds + 0.3, n) * smoothstep(0.02, 0.2, h);
            c = mix(c, mix(uHorizon, vec3(1.0), 0.6), cover * 0.85);
        }
        if (uStars > 0.0) {
            // Round stars: one in some cells, at a spot of its own, a soft disc whatever the
            // cell's shape on screen.
            vec2 q = p * 40.0;
            vec2 cell = floor(q);
            float has = step(0.93, hash(cell));
            vec2 centre = cell + 0.2 + 0.6 * vec2(hash(cell + 3.1), hash(cell + 7.7));
            float size = 0.06 + 0.1 * hash(cell + 1.3);
            float star = has * (1.0 - smoothstep(size * 0.4, size, length(q - centre)));
            float twinkle = 0.6 + 0.4 * hash(cell + 9.0);
            c += uStars * star * twinkle * smoothstep(0.05, 0.3, h) * vec3(0.9, 0.92, 1.0);
            // The moon where the night's light comes from, with a faint halo.
            float m = dot(dir, uToSun);
            c += uStars * (smoothstep(0.9994, 0.9996, m) * vec3(0.95, 0.93, 0.85) +
                           pow(max(m, 0.0), 60.0) * vec3(0.08, 0.09, 0.12));
        }
    }
    fragColor = vec4(c, 1.0);
}
)";

// Particles and trails: camera-facing geometry built on the CPU, coloured per vertex. Particles
// are soft discs (uRound), trails plain ribbons.
}  // namespace lv::shaders
