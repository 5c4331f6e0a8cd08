#include "client/WheelFireworks.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/ParticleSystem.h"

namespace lv {

namespace {

// Bright shell colours: gold, red, green, blue, pink, white.
constexpr float kShells[][3] = {{1.0f, 0.82f, 0.25f}, {1.0f, 0.35f, 0.3f}, {0.45f, 1.0f, 0.45f},
                                {0.4f, 0.75f, 1.0f},  {1.0f, 0.45f, 0.9f}, {1.0f, 1.0f, 0.95f}};
constexpr float kGravity = 260.0f;  // reference pixels a second squared
constexpr float kDrag = 1.6f;       // share of the speed lost a second

}  // namespace

float WheelFireworks::random(float lo, float hi) {
    // xorshift: the client's own little generator, so the game's draws stay the game's.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    return lo + (hi - lo) * static_cast<float>(seed_ & 0xffffffu) / static_cast<float>(0xffffffu);
}

std::size_t WheelFireworks::live() const {
    return static_cast<std::size_t>(std::count_if(sparks_.begin(), sparks_.end(),
                                                  [](const Spark& s) { return s.age < s.life; }));
}

void WheelFireworks::update(const ParticleSystem& effect, const Rect& area, float screenHeight,
                            float scale, float dt) {
    if (&effect != effect_ || effect.clearCount() != clearCount_) {
        effect_ = &effect;
        clearCount_ = effect.clearCount();
        for (Spark& s : sparks_) s.age = s.life = 0.0f;
        untilBurst_ = 0.0f;  // the first burst goes up at once
    }
    step(dt, scale);
    if (!effect.isPlaying() || !effect.enabled()) return;
    untilBurst_ -= dt;
    if (untilBurst_ <= 0.0f) {
        untilBurst_ = random(0.35f, 0.75f);
        burst(area, screenHeight, scale);
    }
}

void WheelFireworks::step(float dt, float scale) {
    const float keep = std::max(0.0f, 1.0f - kDrag * dt);
    for (Spark& s : sparks_) {
        if (s.age >= s.life) continue;
        s.age += dt;
        s.vy += kGravity * scale * dt;
        s.vx *= keep;
        s.vy *= keep;
        s.x += s.vx * dt;
        s.y += s.vy * dt;
    }
}

void WheelFireworks::burst(const Rect& area, float screenHeight, float scale) {
    // Up the two sides of the screen, where the falling sparks have room and leave the middle,
    // where the prize shows, clear.
    const float top = area.topLeftY(screenHeight);
    leftNext_ = !leftNext_;  // the sides take turns
    const float side = leftNext_ ? random(0.03f, 0.19f) : random(0.81f, 0.97f);
    const float cx = area.x + area.width * side;
    const float cy = top + area.height * random(0.15f, 0.55f);
    const auto& shell = kShells[static_cast<std::size_t>(random(0.0f, 5.999f))];
    const float speed = random(240.0f, 340.0f) * scale;
    int made = 0;
    for (Spark& s : sparks_) {
        if (made == kSparksPerBurst) break;
        if (s.age < s.life) continue;
        // Evenly round the circle with a little scatter, so the shell reads as a ring.
        const float angle = 2.0f * std::numbers::pi_v<float> *
                            (static_cast<float>(made) + random(0.0f, 0.6f)) /
                            static_cast<float>(kSparksPerBurst);
        const float v = speed * random(0.75f, 1.0f);
        s.x = cx;
        s.y = cy;
        s.vx = std::cos(angle) * v;
        s.vy = std::sin(angle) * v;
        s.age = 0.0f;
        s.life = random(0.9f, 1.4f);
        const float tint = random(0.85f, 1.0f);
        s.r = shell[0] * tint;
        s.g = shell[1] * tint;
        s.b = shell[2] * tint;
        s.size = scale;
        ++made;
    }
}

void WheelFireworks::draw(ImDrawList& list) const {
    for (const Spark& s : sparks_) {
        if (s.age >= s.life) continue;
        const float left = 1.0f - s.age / s.life;
        const float alpha = std::min(1.0f, left * 1.6f);
        const ImU32 colour = ImGui::ColorConvertFloat4ToU32({s.r, s.g, s.b, alpha});
        const ImU32 glow = ImGui::ColorConvertFloat4ToU32({s.r, s.g, s.b, alpha * 0.35f});
        // A streak behind the spark along its flight, and its bright head.
        const ImVec2 head{s.x, s.y};
        const ImVec2 tail{s.x - s.vx * 0.09f, s.y - s.vy * 0.09f};
        const float width = (1.5f + 2.5f * left) * s.size;
        list.AddLine(tail, head, glow, width * 2.5f);
        list.AddLine(tail, head, colour, width);
        list.AddCircleFilled(head, width * 1.1f, colour, 8);
    }
}

}  // namespace lv
