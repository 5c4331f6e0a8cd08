/*
 * Checks how many sparks the fireworks keep alive while their particle effect is hidden, shown,
 * stopped and shown again. The fixture puts the effect on a switched-off object. Each test changes
 * that state, runs time forward and reads live().
 */
#include <gtest/gtest.h>

#include "client/WheelFireworks.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineFixture.h"

namespace lv {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
const Rect kScreen{0.0f, 0.0f, 1280.0f, 720.0f};

struct Fireworks : test::EngineFixture {
    ParticleSystem* effect = nullptr;
    WheelFireworks fireworks;

    Fireworks() {
        open([&](Scene& s) {
            auto& o = s.createObject("FireWorks");
            effect = &o.addComponent<ParticleSystem>();
            effect->kind = ParticleKind::Fireworks;
            o.setActive(false);
        });
        frames(1);
    }
    void run(float seconds) {
        // The engine frame comes first, so update sees the effect as that frame left it.
        // run(kFrame) makes exactly one step, since t then equals kFrame.
        for (float t = 0.0f; t < seconds; t += kFrame) {
            frames(1);
            fireworks.update(*effect, kScreen, 720.0f, 1.0f, kFrame);
        }
    }
};

TEST(WheelFireworks, BurstsWhileTheEffectPlaysAndFadesOutAfter) {
    Fireworks f;
    f.run(0.5f);
    EXPECT_EQ(f.fireworks.live(), 0u) << "nothing while the effect is off";
    f.effect->gameObject().setActive(true);
    f.run(kFrame);
    EXPECT_EQ(f.fireworks.live(), static_cast<std::size_t>(WheelFireworks::kSparksPerBurst))
        << "the first shell bursts at once";
    f.run(3.0f);
    EXPECT_GT(f.fireworks.live(), 0u);
    EXPECT_LE(f.fireworks.live(), WheelFireworks::kSparks);
    f.effect->Stop();
    f.run(1.5f);
    EXPECT_EQ(f.fireworks.live(), 0u) << "every spark burns out once the effect stops";
}

TEST(WheelFireworks, AShownAgainEffectStartsAfresh) {
    Fireworks f;
    f.effect->gameObject().setActive(true);
    f.run(1.0f);
    ASSERT_GT(f.fireworks.live(), 0u);
    // No frame runs between the two switches, so update never sees the object hidden. A count of
    // exactly one burst means the old sparks went too.
    f.effect->gameObject().setActive(false);
    f.effect->gameObject().setActive(true);  // the next prize
    f.run(kFrame);
    EXPECT_EQ(f.fireworks.live(), static_cast<std::size_t>(WheelFireworks::kSparksPerBurst));
}

}  // namespace
}  // namespace lv
