/*
 * Opens every registered screen of a headless game on a progress store full of wrong numbers and
 * wrong texts, then presses its buttons. A Profile holds a seed and a few pinned values; fill()
 * draws a value or none for each key from gameKeys(), then writes the pinned ones on top. The
 * store is emptied and refilled before each screen, so each starts from the same bad values.
 * Passing means that the process lives, each scene opens and some button was pressed; no stored
 * value is checked afterwards.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"
#include "platform/store/TestEnv.h"
#include "reliability/PressEverything.h"

namespace lv {
namespace {

namespace K = ProgressKeys;

constexpr float kFrame = 1.0f / 60.0f;

// Every key the game reads, the numbered ones over the numbers a player can reach and past them.
std::vector<std::string> gameKeys() {
    // The order of this list is part of the test: fill() draws from one generator as it walks the
    // keys, so a key added in the middle can change what the later ones receive under the same
    // seed.
    std::vector<std::string> keys = {K::coins,         K::LevelReal,
                                     K::Level,         K::LevelScene,
                                     K::clear,         K::OtherThanAttach,
                                     K::car,           K::droneindex,
                                     K::cardrone,      K::RecomendedIndex,
                                     K::UnlockAllCars, K::UnlockAllCarsdrone,
                                     K::Sound,         K::MusicOnOff,
                                     K::Rate_us,       K::toshop,
                                     K::firsttime,     K::HELLO,
                                     K::TutorialPref,  K::TutorialPrefdRONE,
                                     K::Respawn,       K::CurrentIndex,
                                     K::SceneNum,      K::Fuel,
                                     K::WatchAgain,    K::WatchTutorialAgain,
                                     K::checkpoint};
    // 54 numbers for each of 7 prefixes make 378 keys, from one below zero to one past the 51 that
    // a profile pins.
    for (int n = -1; n <= 52; ++n) {
        for (const char* prefix : {K::gadi, K::gadidrone, K::RespawnPref, K::AttachDettach,
                                   K::AutoPArk, K::ProgressBooster, K::level}) {
            keys.push_back(numberedKey(prefix, n));
        }
    }
    return keys;
}

// Values a damaged or edited store may hold: the ends of the integer range, the numbers just
// past every list the game indexes, and texts where numbers belong.
int wildInt(std::mt19937& gen) {
    static constexpr int kEdges[] = {0,    -1,    1,       2,       8,           9,          10, 11,
                                     12,   13,    20,      49,      50,          51,         52, 99,
                                     1000, -1000, INT_MAX, INT_MIN, INT_MAX - 1, INT_MIN + 1};
    // About one draw in three is any 32-bit pattern, negative ones included. The others come from
    // the table, since plain random numbers would hardly ever land on a small index such as 12 or
    // 51.
    if (gen() % 3 == 0) return static_cast<int>(gen());
    return kEdges[gen() % std::size(kEdges)];
}

std::string wildText(std::mt19937& gen) {
    // 2147483648 is one more than INT_MAX, and 02/30/2026 has the shape of a date but names no day
    // of the calendar.
    static const char* kTexts[] = {"",
                                   "0",
                                   "-1",
                                   "2147483648",
                                   "abc",
                                   "12/23/8844 18:05:09",
                                   "99/99/9999 99:99:99",
                                   "02/30/2026 10:00:00",
                                   "3/4/2025 9:15:00 PM",
                                   "12/23/2026 18:05:09",
                                   "\xff\xfe\x80",
                                   "لا"};
    // One text in four is 0 to 39 random bytes, which may include NUL characters and invalid
    // UTF-8.
    if (gen() % 4 == 0) {
        std::string bytes(gen() % 40, '\0');
        for (char& c : bytes) c = static_cast<char>(gen());
        return bytes;
    }
    return kTexts[gen() % std::size(kTexts)];
}

struct Profile {
    // Becomes the suffix of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    unsigned seed;
    // Applied after the random fill: the values each screen must survive for sure.
    std::vector<std::pair<std::string, int>> ints;
    std::vector<std::pair<std::string, std::string>> texts;
};

// Seeds its own generator, so each call with the same profile writes the same values and a failure
// can be repeated. About a quarter of the keys are skipped, a quarter get a text and half a
// number, whatever type the game expects there. A skipped key keeps what it held, so the caller
// must empty the store first. Texts are pinned after numbers and win when a key is in both lists.
void fill(ProgressStore& store, const Profile& profile) {
    std::mt19937 gen(profile.seed);
    for (const std::string& key : gameKeys()) {
        switch (gen() % 4) {
            case 0:
                break;  // absent
            case 1:
                store.setString(key, wildText(gen));
                break;
            default:
                store.setInt(key, wildInt(gen));
                break;
        }
    }
    for (const auto& [key, value] : profile.ints) store.setInt(key, value);
    for (const auto& [key, value] : profile.texts) store.setString(key, value);
}

void frames(GameHost& host, int n) {
    for (int i = 0; i < n; ++i) host.frame(kFrame);
}

class BadStoredValues : public ::testing::TestWithParam<Profile> {};

TEST_P(BadStoredValues, EveryScreenSurvivesThem) {
    test::ScratchDir dir;
    HostOptions options;
    options.dataDir = dir.path().string();
    options.headless = true;
    // Launched on an empty folder before the first fill, so the bad values are met by the screens
    // and not by the launch.
    GameHost host(options);
    const std::vector<std::string> scenes = host.engine().sceneRegistry().names();
    ASSERT_FALSE(scenes.empty());

    int clicks = 0;
    for (const std::string& scene : scenes) {
        SCOPED_TRACE("scene " + scene);
        // Filled anew for each screen: the one before may have repaired or replaced values.
        host.platform().store->deleteAll();
        fill(*host.platform().store, GetParam());
        ASSERT_TRUE(host.open(scene));
        frames(host, 30);
        clicks += test::pressEverything(host, 3, 12);
        frames(host, 30);
    }
    // Pressing nothing would prove nothing about the buttons.
    EXPECT_GT(clicks, 0);
    std::printf("[ figures ] %s: %zu scenes opened, %d buttons pressed\n", GetParam().name,
                scenes.size(), clicks);
}

// The pinned keys give each profile its theme, such as LevelReal at 51 with car at 12, while the
// seed scatters different values over the rest. TextsEverywhere pins no number: LevelReal and car
// get digits stored as text, and coins a word.
INSTANTIATE_TEST_SUITE_P(
    Profiles, BadStoredValues,
    ::testing::Values(
        Profile{"LevelZero",
                1,
                {{K::LevelReal, 0}, {K::car, 99}, {K::droneindex, 99}, {K::clear, 1000}},
                {{K::HELLO, "garbage"}}},
        Profile{"LevelMinusOne",
                2,
                {{K::LevelReal, -1},
                 {K::car, -1},
                 {K::droneindex, -1},
                 {K::clear, -1},
                 {K::RecomendedIndex, -1}},
                {{K::HELLO, "12/23/8844 18:05:09"}}},
        Profile{"LevelPastTheLast",
                3,
                {{K::LevelReal, 51},
                 {K::car, 12},
                 {K::droneindex, 12},
                 {K::clear, 51},
                 {K::RecomendedIndex, 51}},
                {{K::HELLO, "99/99/9999 99:99:99"}}},
        Profile{"LargestIntegers",
                4,
                {{K::LevelReal, INT_MAX},
                 {K::car, INT_MAX},
                 {K::droneindex, INT_MAX},
                 {K::clear, INT_MAX},
                 {K::coins, INT_MAX},
                 {K::RecomendedIndex, INT_MAX}},
                {{K::HELLO, ""}}},
        Profile{"SmallestIntegers",
                5,
                {{K::LevelReal, INT_MIN},
                 {K::car, INT_MIN},
                 {K::droneindex, INT_MIN},
                 {K::clear, INT_MIN},
                 {K::coins, INT_MIN},
                 {K::RecomendedIndex, INT_MIN}},
                {{K::HELLO, "\xff\xfe"}}},
        Profile{
            "TextsEverywhere", 6, {}, {{K::LevelReal, "5"}, {K::car, "1"}, {K::coins, "lots"}}}),
    [](const ::testing::TestParamInfo<Profile>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lv
