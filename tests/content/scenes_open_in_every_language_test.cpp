#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ContentFixture.h"
#include "platform/localization/LanguageNames.h"

namespace lv {
namespace {

using test::ContentHost;
using test::LogRecorder;
using test::StoreProfile;

struct Case {
    std::string language;
    StoreProfile profile;
};

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.language + (info.param.profile == StoreProfile::Fresh ? "Fresh" : "Seasoned");
}

std::vector<Case> cases() {
    std::vector<Case> all;
    for (std::string_view language : LanguageNames::all) {
        all.push_back({std::string(language), StoreProfile::Fresh});
        all.push_back({std::string(language), StoreProfile::Seasoned});
    }
    return all;
}

class SceneInEveryLanguage : public ::testing::TestWithParam<Case> {};

// A scene that names an object it was never given logs it and carries on; the player never
// sees the fault, so only the log tells. Each scene gets a game of its own, so that a line
// belongs to the scene that wrote it.
TEST_P(SceneInEveryLanguage, OpensRunsAndClosesWithoutAWarning) {
    const std::vector<std::string> scenes = test::registeredScenes();
    ASSERT_FALSE(scenes.empty());
    for (const std::string& scene : scenes) {
        SCOPED_TRACE("scene " + scene);
        ContentHost game(GetParam().language);
        game.arriveAt(scene, GetParam().profile);
        LogRecorder log;
        ASSERT_TRUE(game.host->open(scene));
        EXPECT_EQ(game.engine().activeSceneName(), scene);
        game.frames(45);
        game.engine().closeScene();
        const std::vector<std::string> lines = log.take();
        EXPECT_TRUE(lines.empty()) << lines.size() << " warnings:" << test::joinLines(lines);
    }
}

// The driver opens a scene on its own, with no launch before it and nothing ever chosen (no
// drone, no level): the kept ad manager must have started the ads SDK as the splash would, and a
// drone level flies the first drone without calling the empty choice a fault.
TEST(SceneOnItsOwn, OpensOnAFreshStoreWithoutAWarning) {
    for (const std::string& scene : test::registeredScenes()) {
        SCOPED_TRACE("scene " + scene);
        LogRecorder log;
        ContentHost game("English");
        ASSERT_TRUE(game.host->open(scene));
        game.frames(45);
        game.engine().closeScene();
        const std::vector<std::string> lines = log.take();
        EXPECT_TRUE(lines.empty()) << lines.size() << " warnings:" << test::joinLines(lines);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SceneInEveryLanguage, ::testing::ValuesIn(cases()), caseName);

}  // namespace
}  // namespace lv
