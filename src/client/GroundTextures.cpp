/*
 * Computes texture pixels on the CPU from repeatable noise. For each pixel make() turns its column
 * and row into u and v, lets colourOf() pick a painter by name, and stores the colour as opaque
 * RGBA bytes. The painters layer noise(), fbm() and ridges(), then blend a few fixed colours and
 * vary the brightness. The helpers keep no state, so a pixel depends only on its position and the
 * seeds written in the code, and changing a seed changes the picture. variation() skips the
 * painters and puts raw noise in the four channels.
 */
#include "client/GroundTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace lv {

namespace {

constexpr float kTau = 6.2831853f;

struct Rgb {
    float r, g, b;
};

Rgb mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb times(Rgb a, float k) {
    return {a.r * k, a.g * k, a.b * k};
}

// Gives a lattice point a repeatable value in 0..1. The coordinates are first reduced into
// 0..period-1, negatives included: with period 32, x = 32 gives the value of x = 0 and x = -1 that
// of x = 31. The mixing is done in unsigned arithmetic, where overflow wraps by definition. period
// must be above zero.
float hash(int x, int y, int period, std::uint32_t seed) {
    const int px = ((x % period) + period) % period, py = ((y % period) + period) % period;
    std::uint32_t h = static_cast<std::uint32_t>(px) * 374761393u +
                      static_cast<std::uint32_t>(py) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

// Value noise on a lattice of `period` cells across the tile, so it wraps at the tile's edges.
float noise(float u, float v, int period, std::uint32_t seed) {
    const float fx = u * static_cast<float>(period), fy = v * static_cast<float>(period);
    const float x0 = std::floor(fx), y0 = std::floor(fy);
    const int ix = static_cast<int>(x0), iy = static_cast<int>(y0);
    float tx = fx - x0, ty = fy - y0;
    // Eases the blend so its slope is zero at the lattice points, which hides the creases straight
    // interpolation would leave there: 0.25 becomes 0.156, while 0, 0.5 and 1 stay put.
    tx = tx * tx * (3.0f - 2.0f * tx);
    ty = ty * ty * (3.0f - 2.0f * ty);
    const float a = hash(ix, iy, period, seed), b = hash(ix + 1, iy, period, seed);
    const float c = hash(ix, iy + 1, period, seed), d = hash(ix + 1, iy + 1, period, seed);
    return (a + (b - a) * tx) * (1.0f - ty) + (c + (d - c) * tx) * ty;
}

// Octaves of noise, each twice as fine and half as strong; 0..1.
float fbm(float u, float v, int period, int octaves, std::uint32_t seed) {
    float sum = 0.0f, weight = 0.5f, total = 0.0f;
    for (int o = 0; o < octaves; ++o) {
        // Doubling the period keeps it a whole number of cells, so finer octaves wrap as the first
        // does. The shifted seed stops them repeating the same pattern.
        sum += weight * noise(u, v, period << o, seed + static_cast<std::uint32_t>(o) * 17u);
        total += weight;
        weight *= 0.5f;
    }
    // Dividing by the summed weights brings the result back to 0..1: three octaves weigh 0.5 +
    // 0.25 + 0.125 = 0.875. octaves must be at least 1, or this is 0 / 0.
    return sum / total;
}

// Rows of ridges across u: 1 on a ridge's crest, 0 in the furrow between two.
float ridges(float u, int rows, float wobble) {
    // wobble is measured in rows, so 0.5 would move a crest into the furrow. Crests lie where the
    // phase is whole; a whole number of rows lets the pattern meet itself at u = 1.
    const float phase = u * static_cast<float>(rows) + wobble;
    return 0.5f + 0.5f * std::cos(phase * kTau);
}

Rgb grass(float u, float v) {
    const float broad = fbm(u, v, 3, 3, 1);
    const float blades = fbm(u, v, 32, 3, 2);
    const float fine = noise(u, v, 128, 3);
    const Rgb deep{0.27f, 0.38f, 0.17f}, fresh{0.42f, 0.53f, 0.25f}, dry{0.55f, 0.55f, 0.32f};
    // Stretches the contrast of the noise: below about 0.12 the grass is fully deep, above about
    // 0.88 fully fresh, and 0.5 stays 0.5.
    Rgb c = mix(deep, fresh, std::clamp(blades * 1.3f - 0.15f, 0.0f, 1.0f));
    // Patches where the grass is drier and paler.
    c = mix(c, dry, std::clamp((broad - 0.55f) * 2.5f, 0.0f, 0.6f));
    return times(c, 0.85f + 0.3f * fine);
}

Rgb soil(float u, float v) {
    // Furrows run along v, the way the implement went; each ridge wanders a little.
    const float wobble = 0.12f * (fbm(u, v, 4, 2, 11) - 0.5f);
    const float ridge = ridges(u, 6, wobble);
    const float clods = fbm(u, v, 24, 3, 12);
    const float grain = noise(u, v, 128, 13);
    const Rgb furrow{0.17f, 0.12f, 0.08f}, crest{0.36f, 0.26f, 0.18f};
    // A power below 1 lifts the middle of the slope, 0.5 to about 0.62, which makes the crests
    // broad and the furrows narrow.
    Rgb c = mix(furrow, crest, std::pow(ridge, 0.7f));
    c = times(c, 0.75f + 0.45f * clods);
    return times(c, 0.9f + 0.2f * grain);
}

Rgb stubble(float u, float v) {
    const float ground = fbm(u, v, 8, 3, 21);
    Rgb c = mix(Rgb{0.36f, 0.29f, 0.18f}, Rgb{0.50f, 0.42f, 0.26f}, ground);
    // Cut stalks stand in the drill rows: short pale strokes along v.
    const float row = ridges(u, 12, 0.0f);
    const float stalk = noise(u * 0.5f, v, 96, 22);
    // The row mask rises from 0 at 0.7 to full at 0.95, leaving bare ground between rows. Where
    // the stalk noise is 0.45 or less the row keeps 30% of its strength, so it thins out without
    // breaking off.
    const float on = std::clamp((row - 0.7f) * 4.0f, 0.0f, 1.0f) * (stalk > 0.45f ? 1.0f : 0.3f);
    c = mix(c, Rgb{0.80f, 0.70f, 0.42f}, on * 0.8f);
    // Loose straw lying across the rows.
    const float straw = noise(u, v * 0.25f, 64, 23);
    c = mix(c, Rgb{0.72f, 0.62f, 0.36f}, std::clamp((straw - 0.72f) * 4.0f, 0.0f, 0.7f));
    return times(c, 0.9f + 0.2f * noise(u, v, 128, 24));
}

Rgb crop(float u, float v) {
    const float row = ridges(u, 16, 0.0f);
    const float ears = fbm(u, v, 32, 2, 31);
    Rgb c = mix(Rgb{0.62f, 0.48f, 0.20f}, Rgb{0.86f, 0.72f, 0.36f}, ears);
    return times(c, 0.8f + 0.25f * row);
}

Rgb lushCrop(float u, float v) {
    // A young crop, well watered: dense dark-green rows with bright leaf tips.
    const float row = ridges(u, 12, 0.05f * (noise(u, v, 4, 41) - 0.5f));
    const float leaves = fbm(u, v, 32, 3, 42);
    const Rgb shade{0.06f, 0.24f, 0.07f}, leaf{0.15f, 0.48f, 0.13f}, tip{0.32f, 0.64f, 0.22f};
    // Row and leaf noise add up, so leaves also show faintly between rows: with leaves at 0.5, a
    // crest gives 0.85 and a furrow 0.25.
    Rgb c = mix(shade, leaf, std::clamp(row * 0.6f + leaves * 0.7f - 0.1f, 0.0f, 1.0f));
    c = mix(c, tip, std::clamp((leaves - 0.62f) * 3.0f, 0.0f, 1.0f));
    return times(c, 0.9f + 0.2f * noise(u, v, 128, 43));
}

Rgb track(float u, float v) {
    const float dirt = fbm(u, v, 6, 3, 51);
    Rgb c = mix(Rgb{0.40f, 0.34f, 0.26f}, Rgb{0.56f, 0.50f, 0.40f}, dirt);
    // Pebbles: small light and dark stones.
    const float stones = noise(u, v, 96, 52);
    // Neither pebble blend needs a clamp: the noise stays in 0..1, so the shares reach at most
    // 0.88 here and 0.8 for the dark stones.
    if (stones > 0.78f) c = mix(c, Rgb{0.70f, 0.67f, 0.60f}, (stones - 0.78f) * 4.0f);
    if (stones < 0.16f) c = mix(c, Rgb{0.26f, 0.23f, 0.20f}, (0.16f - stones) * 5.0f);
    return times(c, 0.9f + 0.2f * noise(u, v, 128, 53));
}

Rgb water(float u, float v) {
    // Ripples: two sets of soft waves crossing, light on their crests.
    const float a = std::sin((u * 6.0f + 0.3f * fbm(u, v, 4, 2, 61)) * kTau);
    const float b = std::sin((v * 5.0f + u * 2.0f + 0.3f * fbm(u, v, 4, 2, 62)) * kTau);
    // a and b each lie in -1..1, so the sum maps to exactly 0..1.
    const float ripple = 0.5f + 0.25f * (a + b);
    return mix(Rgb{0.10f, 0.24f, 0.30f}, Rgb{0.26f, 0.44f, 0.50f}, ripple);
}

Rgb road(float u, float v) {
    const float grit = noise(u, v, 128, 71);
    const float wear = fbm(u, v, 4, 2, 72);
    // Grey runs from 0.26 to 0.42, with wear and grit having equal weight.
    const float k = 0.26f + 0.08f * wear + 0.08f * grit;
    return {k, k, k * 1.03f};
}

Rgb wood(float u, float v) {
    const float ring = 0.5f + 0.5f * std::sin((u * 10.0f + 0.6f * fbm(u, v, 4, 3, 81)) * kTau);
    return mix(Rgb{0.36f, 0.24f, 0.13f}, Rgb{0.56f, 0.40f, 0.22f}, ring);
}

Rgb grain(float u, float v) {
    const float k = 0.85f + 0.15f * fbm(u, v, 8, 2, 91);
    return {k, k, k};
}

Rgb colourOf(std::string_view kind, float u, float v) {
    if (kind == "grass") return grass(u, v);
    if (kind == "soil") return soil(u, v);
    if (kind == "stubble") return stubble(u, v);
    if (kind == "crop") return crop(u, v);
    if (kind == "lush") return lushCrop(u, v);
    if (kind == "track") return track(u, v);
    if (kind == "water") return water(u, v);
    if (kind == "road") return road(u, v);
    if (kind == "wood") return wood(u, v);
    return grain(u, v);
}

// Clamping before the scaling keeps an out-of-range colour from wrapping when narrowed to 8 bits.
// Rounding is to the nearest step, so 0.5 becomes 128.
unsigned char byte(float x) {
    return static_cast<unsigned char>(std::lround(std::clamp(x, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::vector<unsigned char> GroundTextures::make(std::string_view kind, int size) {
    // A zero or negative size becomes a single pixel, which also keeps the division below valid.
    size = std::max(size, 1);
    std::vector<unsigned char> px(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) *
                                  4);
    // Samples fall at x / size, so u = 1 is never painted: at size 256 the last column is 255/256,
    // and the next tile's column 0 follows it.
    const float step = 1.0f / static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Rgb c =
                colourOf(kind, static_cast<float>(x) * step, static_cast<float>(y) * step);
            unsigned char* p = &px[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size) +
                                    static_cast<std::size_t>(x)) *
                                   4];
            p[0] = byte(c.r);
            p[1] = byte(c.g);
            p[2] = byte(c.b);
            p[3] = 255;
        }
    }
    return px;
}

std::vector<unsigned char> GroundTextures::variation(int size) {
    size = std::max(size, 1);
    std::vector<unsigned char> px(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) *
                                  4);
    const float step = 1.0f / static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float u = static_cast<float>(x) * step, v = static_cast<float>(y) * step;
            unsigned char* p = &px[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size) +
                                    static_cast<std::size_t>(x)) *
                                   4];
            // Separate seeds keep the four channels unrelated; their lattices run from 3 cells
            // across the tile to 96.
            p[0] = byte(fbm(u, v, 3, 3, 101));
            p[1] = byte(fbm(u, v, 12, 2, 102));
            p[2] = byte(fbm(u, v, 48, 2, 103));
            p[3] = byte(noise(u, v, 96, 104));
        }
    }
    return px;
}

}  // namespace lv
