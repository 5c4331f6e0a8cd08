#pragma once

#include <array>
#include <cstdint>

#include "engine/ui/Rect.h"

struct ImDrawList;

namespace lv {

class ParticleSystem;

// Fireworks drawn flat over a screen of the UI (the prize wheel's win): bursts of sparks that
// fly out, fall, trail a short streak and fade, at random points up the two sides of the
// rectangle, clear of its middle. The sparks live in a fixed pool, so a frame of fireworks
// allocates nothing; a burst that finds the pool full sends out fewer sparks.
class WheelFireworks {
public:
    static constexpr std::size_t kSparks = 384;
    static constexpr int kSparksPerBurst = 56;

    // Advances the fireworks of `effect` over `area` (screen pixels, y up, as the layout gives
    // them; `screenHeight` turns them to the drawing's y down; `scale` is the canvas's pixels
    // per reference pixel). While the effect plays, a burst goes up every half second or so; a
    // restarted effect, or another one, starts afresh.
    void update(const ParticleSystem& effect, const Rect& area, float screenHeight, float scale,
                float dt);
    // Draws the sparks in the air.
    void draw(ImDrawList& list) const;

    // Sparks in the air now.
    std::size_t live() const;

private:
    struct Spark {
        float x = 0, y = 0;    // screen pixels, y down
        float vx = 0, vy = 0;  // pixels a second
        float age = 0, life = 0;
        float r = 1, g = 1, b = 1;
        float size = 1;  // the canvas's scale when it went up
    };

    void step(float dt, float scale);
    void burst(const Rect& area, float screenHeight, float scale);
    float random(float lo, float hi);

    std::array<Spark, kSparks> sparks_{};
    unsigned clearCount_ = ~0u;
    const ParticleSystem* effect_ = nullptr;
    float untilBurst_ = 0.0f;
    bool leftNext_ = false;
    std::uint32_t seed_ = 0x9e3779b9u;
};

}  // namespace lv
