#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "ads/RewardedVideoFlow.h"
#include "app/GameHost.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "platform/ads/SimulatedAdsPlatform.h"
#include "platform/store/TestEnv.h"
#include "reliability/PressEverything.h"
#include "support/GameFixture.h"

namespace lv {

// A screen that offers a video for a reward, as every rewarded screen of the game does: it
// counts what the flow grants.
class ChaosRewardScreen : public Component {
    LV_COMPONENT(ChaosRewardScreen)
public:
    static RewardedVideoFlow::PrimaryKind kind;
    RewardedVideoFlow flow{RewardedVideoFlow::Config{.primary = kind}};
    std::string TempString;
    int earned = 0;
    int finished = 0;

    void awake() override {
        flow.bind(*this, TempString,
                  {.earned = [this] { ++earned; }, .fallbackFinished = [this] { ++finished; }});
        flow.prepare();
        if (kind == RewardedVideoFlow::PrimaryKind::SharedRewardBasedVideo)
            flow.CreateAndLoadRewardedAd();
    }
    void CreateAndLoadRewardedAd() { flow.CreateAndLoadRewardedAd(); }
    void RequestRewardBasedVideo() { flow.CreateAndLoadRewardedAd(); }
};

RewardedVideoFlow::PrimaryKind ChaosRewardScreen::kind =
    RewardedVideoFlow::PrimaryKind::OwnRewardedAd;

LV_REFLECT(ChaosRewardScreen)
void ChaosRewardScreen::reflect(TypeBuilder<ChaosRewardScreen>& t) {
    t.op("CreateAndLoadRewardedAd", &ChaosRewardScreen::CreateAndLoadRewardedAd)
        .op("RequestRewardBasedVideo", &ChaosRewardScreen::RequestRewardBasedVideo);
}

namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::size_t countContaining(const std::vector<std::string>& entries, const std::string& part) {
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(),
                      [&](const std::string& e) { return e.find(part) != std::string::npos; }));
}

struct ChaosServices : test::GameServices {
    explicit ChaosServices(unsigned seed) {
        settings.set("ads.chaos", "true");
        settings.set("ads.chaos.seed", std::to_string(seed));
    }
    // Built after the settings hold the seed, which the simulators read when they are made.
    SimulatedAdsPlatform ads{settings, journal, 0.5};
};

struct ChaosFixture : ChaosServices, test::EngineFixture {
    explicit ChaosFixture(unsigned seed) : ChaosServices(seed) {
        platform.ads = &ads;
        platform.provideTo(engine);
        ads.primary().Initialize("chaos-app");
        ads.fallback().Initialize("chaos-game", true);
    }
    void step() {
        ads.frame(kFrame);
        engine.frame(kFrame);
        notices.update(kFrame);
    }
};

struct ChaosCase {
    const char* name;
    RewardedVideoFlow::PrimaryKind kind;
};

class AdsChaos : public ::testing::TestWithParam<ChaosCase> {};

// A hurried player asks for videos and closes them early while the simulators fill at random,
// answer late and send their events in any order. However they come, the screen grants one
// reward per earned event (primary) or finished result (fallback), none without one, and once
// the player stops, no ad is left on screen.
TEST_P(AdsChaos, EveryRewardMatchesOneEarnedEvent) {
    ChaosRewardScreen::kind = GetParam().kind;
    int rewards = 0, shows = 0, rounds = 0;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ChaosFixture f(seed);
        ChaosRewardScreen* screen = nullptr;
        f.open([&](Scene& s) {
            screen = &s.createObject("RewardScreen").addComponent<ChaosRewardScreen>();
        });
        std::mt19937 player(seed * 7919u);
        for (int frame = 0; frame < 900; ++frame) {
            if (player() % 25 == 0) {
                screen->flow.ShowRewardedWithFallback();
                ++shows;
            }
            if (player() % 90 == 0) f.ads.closeFullScreen();
            f.step();
        }
        // The player waits: whatever the SDKs still owe arrives, and the screen frees up.
        for (int frame = 0; frame < 600; ++frame) f.step();
        EXPECT_FALSE(f.ads.screen().busy()) << "an ad is stuck on screen";

        const auto& sdk = f.journal.all("sdk");
        EXPECT_EQ(static_cast<std::size_t>(screen->earned),
                  countContaining(sdk, " event earned-reward"));
        EXPECT_EQ(static_cast<std::size_t>(screen->finished),
                  countContaining(sdk, "result rewardedVideo Finished"));
        rewards += screen->earned + screen->finished;
        ++rounds;
    }
    // Chaos that never rewarded, or never refused, would leave half of the promise untested.
    EXPECT_GT(rewards, 0);
    EXPECT_LT(rewards, shows);
    std::printf("[ figures ] %s: %d runs, %d videos asked for, %d rewards granted\n",
                GetParam().name, rounds, shows, rewards);
}

INSTANTIATE_TEST_SUITE_P(
    Flows, AdsChaos,
    ::testing::Values(ChaosCase{"OwnRewardedAd", RewardedVideoFlow::PrimaryKind::OwnRewardedAd},
                      ChaosCase{"SharedVideo",
                                RewardedVideoFlow::PrimaryKind::SharedRewardBasedVideo}),
    [](const ::testing::TestParamInfo<ChaosCase>& info) { return std::string(info.param.name); });

// The whole game with chaotic ads: every screen opened, every button pressed while videos fill,
// fail and end out of order. No screen may crash, and once the player stops no ad stays up and
// the screen left showing still has a button to press.
TEST(AdsChaosGame, EveryScreenCopesAndNoAdStaysUp) {
    test::ScratchDir dir;
    HostOptions options;
    options.dataDir = dir.path().string();
    options.headless = true;
    GameHost host(options);
    host.settings().set("ads.chaos", "true");
    auto* ads = dynamic_cast<SimulatedAdsPlatform*>(host.platform().ads);
    ASSERT_NE(ads, nullptr);

    int clicks = 0;
    for (const std::string& scene : host.engine().sceneRegistry().names()) {
        SCOPED_TRACE("scene " + scene);
        ASSERT_TRUE(host.open(scene));
        clicks += test::pressEverything(host, 4, 40, 1);
        for (int i = 0; i < 600; ++i) host.frame(kFrame);
        EXPECT_FALSE(ads->screen().busy()) << "an ad is stuck on screen";
        {
            // Panels: whatever screen the presses led to still answers the player.
            std::vector<Button*> shown;
            host.engine().findObjectsOfType<Button>(shown);
            int active = 0, usable = 0;
            for (Button* b : shown) {
                if (!b->gameObject().activeInHierarchy()) continue;
                ++active;
                if (b->interactable) ++usable;
            }
            // A screen that waits for a reward which never came must not leave the player with
            // nothing to press.
            if (active > 0) {
                EXPECT_GT(usable, 0)
                    << "every button on " << host.engine().activeSceneName() << " is disabled";
            }
        }
    }
    EXPECT_GT(clicks, 0);
    std::printf("[ figures ] chaos over every scene: %d buttons pressed\n", clicks);
}

}  // namespace
}  // namespace lv
