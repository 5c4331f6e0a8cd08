#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/physics/PhysicsTestKit.h"

// Counts the program's allocations through operator new. Weak, so that another suite's own
// replacement wins without a clash; the test then notices that nothing is counted and skips.
namespace {
std::atomic<long> gNews{0};
}

__attribute__((weak)) void* operator new(std::size_t n) {
    ++gNews;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
__attribute__((weak)) void* operator new[](std::size_t n) {
    ++gNews;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
__attribute__((weak)) void operator delete(void* p) noexcept {
    std::free(p);
}
__attribute__((weak)) void operator delete[](void* p) noexcept {
    std::free(p);
}
__attribute__((weak)) void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
__attribute__((weak)) void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using lv::test::PhysicsFixture;

TEST(Physics, ARunningSceneStepsWithoutAllocating) {
    {
        const long before = gNews.load();
        delete new int(1);
        if (gNews.load() == before) GTEST_SKIP() << "operator new is not ours to count";
    }
    PhysicsFixture f;
    f.open([&](lv::Scene& s) {
        lv::test::makeGround(s);
        for (int i = 0; i < 40; ++i) {
            lv::test::makeBox(
                s, "Crate",
                {static_cast<float>(i % 8) * 1.5f, 0.5f + static_cast<float>(i / 8), 0});
        }
        for (int i = 0; i < 60; ++i) {
            lv::test::makeTrigger(s, "Piece", {static_cast<float>(i) - 30.0f, 0.5f, 6},
                                  {0.9f, 1, 0.9f});
        }
        lv::GameObject& runner = lv::test::makeBox(s, "Runner", {-31, 0.5f, 6}, {0.5f, 0.5f, 0.5f});
        runner.getComponent<lv::Rigidbody>()->isKinematic = true;
        runner.addComponent<lv::test::ContactRecorder>().log.reserve(100000);
    });
    auto& runner = *f.engine.find("Runner")->getComponent<lv::Rigidbody>();
    auto run = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            // Back and forth along the row of triggers: pairs come and go every step.
            const float x =
                -31.0f + static_cast<float>((i % 400 < 200) ? i % 200 : 200 - i % 200) * 0.31f;
            runner.MovePosition({x, 0.5f, 6});
            f.world.step(lv::Time::fixedDeltaTime);
        }
    };
    run(800);  // the first laps size the buffers
    const long before = gNews.load();
    run(800);
    EXPECT_EQ(gNews.load() - before, 0);
}

}  // namespace
