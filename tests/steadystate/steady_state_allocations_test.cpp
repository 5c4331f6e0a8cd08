// Once a scene has started, its frames allocate nothing: this binary counts every call of the
// global operator new (replaced below) and every block Bullet's memory takes from the system
// heap, over a stretch of play after the scene's start-up, and wants none. A new allocation in
// any per-frame or per-step path of these scenes fails here.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "client/AudioMixer.h"
#include "client/ParticleField.h"
#include "client/PlayEffects.h"
#include "client/SoundBank.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletHeap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/GameLogic.h"
#include "platform/store/ProgressStore.h"
#include "support/TempDir.h"

namespace {

std::atomic<std::uint64_t> newCalls{0};

void* counted(std::size_t size) {
    newCalls.fetch_add(1, std::memory_order_relaxed);
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

void* operator new(std::size_t size) {
    return counted(size);
}
void* operator new[](std::size_t size) {
    return counted(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace lv {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The objective panel's two seconds, then past the ad manager's start-up schedule (its last
// step, the rewarded video's first request, comes at 9 s and its answer right after).
constexpr int kOpeningFrames = 120;
constexpr int kWarmUpFrames = 600;
constexpr int kMeasuredFrames = 300;

struct Counts {
    std::uint64_t operatorNew = 0;
    std::uint64_t bulletHeap = 0;
    int framesAllocating = 0;
};

// Plays `scene` as the headless runner does, with the desktop's sound mixed after every frame
// (its update and a block of the audio callback) and its particles simulated; in a level the
// objective panel is closed and the vehicle driven on a circle at full throttle throughout.
Counts playAndCount(const std::string& scene) {
    test::TempDir dir;
    HostOptions options;
    options.dataDir = dir.path().string();
    options.headless = true;
    options.printNotices = false;
    options.journal = false;  // as the game is played: only scripts and tests keep one
    GameHost host(options);
    SoundBank sounds(dir.path());
    AudioMixer mixer(sounds);
    // A short block of sound a frame runs every path of the mix at a fraction of the cost.
    std::vector<float> sound(2 * 128);
    // The particles as the client simulates them, smoke, dust and sky included.
    ParticleField particles;
    PlayEffects play;
    auto frame = [&] {
        host.frame(kFrame);
        mixer.update(host.engine());
        mixer.mix(sound.data(), 128);
        const Time& t = host.engine().time();
        particles.simulate(host.engine(), t.deltaTime, t.unscaledDeltaTime);
        play.update(host.engine(), particles, t.deltaTime, t.unscaledDeltaTime);
    };
    host.engine().random().seed(7);
    EXPECT_TRUE(host.open(scene)) << scene;
    for (int i = 0; i < kOpeningFrames; ++i) frame();
    if (GameObject* close = host.engine().find("ObjectiveClose")) {
        if (auto* button = close->getComponent<Button>()) button->click();
    }
    if (host.driveVehicle) host.driveVehicle(1.0f, 0.3f);
    for (int i = 0; i < kWarmUpFrames; ++i) frame();

    Counts c;
    for (int i = 0; i < kMeasuredFrames; ++i) {
        const std::uint64_t news = newCalls.load();
        const std::uint64_t blocks = BulletHeap::systemAllocations();
        frame();
        const std::uint64_t dn = newCalls.load() - news;
        const std::uint64_t db = BulletHeap::systemAllocations() - blocks;
        c.operatorNew += dn;
        c.bulletHeap += db;
        if (dn + db > 0) ++c.framesAllocating;
    }
    return c;
}

TEST(SteadyStateAllocations, ScenesOnceStartedAllocateNothing) {
    // Every level with its vehicle working (the two tutorial levels held at their first hint,
    // which stops scaled time) and the screens a player goes through.
    for (const char* scene :
         {"1", "2", "3", "4", "7", "8", "9", "10", "11", "12", "13", "15", "MainMenu", "garage",
          "CarSelection", "LevelSelect", "RecomendedScene"}) {
        const Counts c = playAndCount(scene);
        EXPECT_EQ(c.operatorNew, 0u) << scene << ": operator new in " << c.framesAllocating
                                     << " of " << kMeasuredFrames << " frames";
        EXPECT_EQ(c.bulletHeap, 0u) << scene << ": Bullet took blocks from the system heap";
    }
}

// The clear screen's entrance (stars popping in, the coin figure counting up) runs frame by
// frame too: once the screen is up, its frames allocate nothing.
TEST(SteadyStateAllocations, TheClearScreensEntranceAllocatesNothing) {
    test::TempDir dir;
    HostOptions options;
    options.dataDir = dir.path().string();
    options.headless = true;
    options.printNotices = false;
    options.journal = false;
    GameHost host(options);
    host.engine().random().seed(7);
    host.platform().store->setInt("LevelReal", 4);
    ASSERT_TRUE(host.open("2"));
    for (int i = 0; i < kOpeningFrames + kWarmUpFrames; ++i) host.frame(kFrame);
    auto* logic = host.engine().findObjectOfType<GameLogic>();
    ASSERT_NE(logic, nullptr);
    logic->ClearCanvasShow();
    for (int i = 0; i < 200 && !logic->ClearCanvas->activeSelf(); ++i) host.frame(kFrame);
    ASSERT_TRUE(logic->ClearCanvas->activeSelf());
    host.frame(kFrame);
    ASSERT_TRUE(logic->CoinCounter->gameObject().activeSelf()) << "the figure is counting";
    const std::uint64_t news = newCalls.load();
    for (int i = 0; i < 45; ++i) host.frame(kFrame);
    EXPECT_EQ(newCalls.load() - news, 0u);
}

// The counter itself: a frame that does allocate is seen.
std::string* volatile kept = nullptr;  // keeps the compiler from leaving the allocation out

TEST(SteadyStateAllocations, TheCounterSeesAnAllocation) {
    const std::uint64_t before = newCalls.load();
    kept = new std::string(64, 'x');
    EXPECT_GT(newCalls.load(), before);
    delete kept;
}

}  // namespace
}  // namespace lv
