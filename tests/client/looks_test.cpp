// The look of each kind of scene against a stored picture. An unintended change of look fails
// here; an intended one is approved by regenerating the pictures (scripts/approve-looks, which
// runs these tests with LOAMVALE_APPROVE_LOOKS=1).
//
// The frames are compared at a quarter of the window's size, block by block, so a few pixels of
// antialiasing or a particle drawn a little elsewhere pass while a model, a colour or a light
// that changed does not.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <stdlib.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "client/Client.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/GameLogic.h"
#include "menus/MainMenuController.h"
#include "platform/Platform.h"
#include "platform/settings/Settings.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"
#include "support/TempDir.h"

namespace lv {
namespace {

constexpr int kScale = 4;             // reference pictures are a quarter of the window each way
constexpr int kBlock = 4;             // compared in blocks of 4 x 4 of those pixels
constexpr double kMeanLimit = 6.0;    // average difference per channel, of 255
constexpr double kBlockLimit = 60.0;  // a block differs when its channels differ this much
constexpr double kBlockShareLimit = 0.03;  // share of blocks that may differ

struct Look {
    const char* name;
    const char* scene;
    int frames;
    // What the player did before the scene opened (the store's progress), and on it (the
    // window or panel the picture is of); either may be null.
    void (*before)(GameHost&) = nullptr;
    void (*on)(GameHost&) = nullptr;
    // Share of blocks that may differ: more where the picture holds an effect drawn at random
    // (the clear screen's confetti lands elsewhere when a build rounds a float differently).
    double blockShareLimit = kBlockShareLimit;
};

void openWheel(GameHost& host) {
    if (auto* menu = host.engine().findObjectOfType<MainMenuController>()) menu->SpinWheelOpen();
}
void openDailyRewards(GameHost& host) {
    if (auto* menu = host.engine().findObjectOfType<MainMenuController>())
        menu->DailyRewardCanvasOpen();
}
void clearedLevel12(GameHost& host) {
    ProgressStore& store = *host.platform().store;
    store.setInt(ProgressKeys::LevelReal, 12);
    store.setInt(ProgressKeys::Level, 12);
    store.setInt(ProgressKeys::clear, 12);
    // no full-screen ad over the screen the picture is of
    host.settings().set("ads.primary.fill", "never");
    host.settings().set("ads.fallback.ready", "false");
}
void showClear(GameHost& host) {
    if (auto* logic = host.engine().findObjectOfType<GameLogic>()) {
        if (logic->DamageImage) logic->DamageImage->setFillAmount(0.1f);
        logic->ClearCanvasShow();
    }
}
void firstTractorLevel(GameHost& host) {
    ProgressStore& store = *host.platform().store;
    store.setInt(ProgressKeys::LevelReal, 2);
    store.setInt(ProgressKeys::OtherThanAttach, 2);
    store.setInt(ProgressKeys::clear, 2);
}

void PrintTo(const Look& look, std::ostream* os) {
    *os << look.name << " (scene " << look.scene << ")";
}

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
    const std::uint8_t* at(int x, int y) const {
        return &rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(x)) *
                    3];
    }
};

Picture shrink(const std::vector<std::uint8_t>& rgba, int width, int height) {
    Picture p;
    p.width = width / kScale;
    p.height = height / kScale;
    p.rgb.resize(static_cast<std::size_t>(p.width * p.height * 3));
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = 0; dy < kScale; ++dy) {
                    for (int dx = 0; dx < kScale; ++dx) {
                        const std::size_t i = (static_cast<std::size_t>(y * kScale + dy) *
                                                   static_cast<std::size_t>(width) +
                                               static_cast<std::size_t>(x * kScale + dx)) *
                                              4;
                        sum += rgba[i + static_cast<std::size_t>(c)];
                    }
                }
                p.rgb[(static_cast<std::size_t>(y * p.width + x)) * 3 +
                      static_cast<std::size_t>(c)] =
                    static_cast<std::uint8_t>(sum / (kScale * kScale));
            }
        }
    }
    return p;
}

bool load(const std::filesystem::path& file, Picture& out) {
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load(file.c_str(), &w, &h, &n, 3);
    if (!data) return false;
    out.width = w;
    out.height = h;
    out.rgb.assign(data, data + static_cast<std::size_t>(w * h * 3));
    stbi_image_free(data);
    return true;
}

bool save(const std::filesystem::path& file, const Picture& p) {
    std::filesystem::create_directories(file.parent_path());
    return stbi_write_png(file.c_str(), p.width, p.height, 3, p.rgb.data(), p.width * 3) != 0;
}

struct Difference {
    double mean = 0.0;        // per channel
    double blockShare = 0.0;  // of blocks differing
};

Difference compare(const Picture& a, const Picture& b) {
    Difference d;
    double total = 0.0;
    int blocks = 0, differing = 0;
    for (int by = 0; by + kBlock <= a.height; by += kBlock) {
        for (int bx = 0; bx + kBlock <= a.width; bx += kBlock) {
            double channel[3] = {0, 0, 0};
            for (int y = by; y < by + kBlock; ++y) {
                for (int x = bx; x < bx + kBlock; ++x) {
                    for (int c = 0; c < 3; ++c) {
                        const int diff = std::abs(a.at(x, y)[c] - b.at(x, y)[c]);
                        total += diff;
                        channel[c] += a.at(x, y)[c] - b.at(x, y)[c];
                    }
                }
            }
            const double n = kBlock * kBlock;
            const double blockDiff =
                std::fabs(channel[0] / n) + std::fabs(channel[1] / n) + std::fabs(channel[2] / n);
            ++blocks;
            if (blockDiff > kBlockLimit) ++differing;
        }
    }
    d.mean = total / (static_cast<double>(a.width * a.height) * 3.0);
    d.blockShare = blocks ? static_cast<double>(differing) / blocks : 1.0;
    return d;
}

class Looks : public ::testing::TestWithParam<Look> {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        HostOptions o;
        o.dataDir = dir.path().string();
        o.headless = false;
        o.clockSeed = 1;
        host = std::make_unique<GameHost>(o);
        host->engine().random().seed(1);
        client = std::make_unique<Client>(*host);
        std::string error;
        if (!client->open(true, error)) GTEST_SKIP() << "no OpenGL here: " << error;
        client->keepFrames(true);
    }
    void TearDown() override {
        client.reset();
        host.reset();
    }

    test::TempDir dir;
    std::unique_ptr<GameHost> host;
    std::unique_ptr<Client> client;
};

TEST_P(Looks, MatchesItsApprovedPicture) {
    const Look& look = GetParam();
    if (look.before) look.before(*host);
    ASSERT_TRUE(host->open(look.scene)) << look.scene;
    for (int i = 0; i < 10; ++i) client->frame(1.0f / 60.0f);
    // A level opens under its objective panel; the player closes it to see the farm.
    if (GameObject* close = host->engine().find("ObjectiveClose")) {
        if (Button* b = close->getComponent<Button>()) b->click();
    }
    if (look.on) look.on(*host);
    for (int i = 0; i < look.frames; ++i) client->frame(1.0f / 60.0f);
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    ASSERT_TRUE(client->lastFrame(rgba, width, height));
    const Picture now = shrink(rgba, width, height);

    const std::filesystem::path reference = std::filesystem::path(LOAMVALE_SOURCE_DIR) /
                                            "tests/client/looks" /
                                            (std::string(look.name) + ".png");
    const char* approve = std::getenv("LOAMVALE_APPROVE_LOOKS");
    if (approve && std::string(approve) == "1") {
        ASSERT_TRUE(save(reference, now)) << reference;
        return;
    }
    Picture stored;
    ASSERT_TRUE(load(reference, stored))
        << reference << " is missing: run scripts/approve-looks once the look is right";
    ASSERT_EQ(stored.width, now.width) << "the window's size changed";
    ASSERT_EQ(stored.height, now.height) << "the window's size changed";
    const Difference d = compare(now, stored);
    if (d.mean > kMeanLimit || d.blockShare > look.blockShareLimit) {
        const std::filesystem::path actual = std::filesystem::temp_directory_path() /
                                             "loamvale-looks" / (std::string(look.name) + ".png");
        save(actual, now);
        ADD_FAILURE() << look.name << " looks different: mean difference " << d.mean
                      << " per channel (limit " << kMeanLimit << "), " << d.blockShare * 100.0
                      << " % of blocks differ (limit " << look.blockShareLimit * 100.0
                      << " %). This run's picture: " << actual
                      << "; if the change is meant, run scripts/approve-looks.";
    }
}

// One picture per kind of scene: the level kinds, the menu, the level map, the garage; and the
// screens over them: the prize wheel, the daily rewards, a cleared level, a tutorial step.
const Look kLooks[] = {
    {"menu", "MainMenu", 30},
    {"map", "LevelSelect", 30},
    {"garage", "garage", 30},
    {"cultivation", "1", 30},
    {"spraying", "4", 30},
    {"fire", "9", 30},
    {"harvest", "8", 30},
    {"forestry", "10", 30},
    {"delivery", "11", 30},
    {"night-delivery", "13", 30},
    {"wheel", "MainMenu", 30, nullptr, openWheel},
    {"daily-rewards", "MainMenu", 30, nullptr, openDailyRewards},
    // the screen comes up 1.3 s after the clear; its stars and coin figure settle a second later
    {"clear", "13", 150, clearedLevel12, showClear, 0.12},
    {"tutorial-step", "1", 30, firstTractorLevel},
};

INSTANTIATE_TEST_SUITE_P(EveryKindOfScene, Looks, ::testing::ValuesIn(kLooks),
                         [](const ::testing::TestParamInfo<Look>& info) {
                             std::string n = info.param.name;
                             for (char& c : n) {
                                 if (c == '-') c = '_';
                             }
                             return n;
                         });

}  // namespace
}  // namespace lv
