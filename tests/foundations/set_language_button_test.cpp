/*
 * Checks how the language panel takes up the current language when created, changes it on request,
 * and turns on the matching one of nine marks. The shared fixture sets the language, builds the
 * panel with its marks and reports the active ones as a list of indices. A name outside the nine
 * acts differently on the two paths: creation leaves the marks alone, while SetLanguageNow clears
 * them.
 */
#include <gtest/gtest.h>

#include "foundations/SetLanguageButton.h"
#include "platform/localization/LanguageNames.h"
#include "support/GameFixture.h"

using lv::test::GameFixture;

namespace {

struct LanguagePanel : GameFixture {
    lv::SetLanguageButton* panel = nullptr;
    std::vector<lv::GameObject*> marks;

    void build(const std::string& language) {
        // Must come before open, since the panel takes its language from here when it is created.
        localization.setCurrentLanguage(language);
        open([this](lv::Scene& s) {
            auto& o = s.createObject("LanguagePanel");
            panel = &o.addComponent<lv::SetLanguageButton>();
            for (int i = 0; i < 9; ++i) {
                auto& mark = s.createObject("mark" + std::to_string(i), &o);
                // The scene may leave any mark on; only a known language refreshes them.
                mark.setActive(i == 2);
                // Marks are only appended, so build is for one call per fixture.
                marks.push_back(&mark);
            }
            panel->toggleLanguage = marks;
        });
    }
    std::vector<int> activeMarks() const {
        std::vector<int> on;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            if (marks[i]->activeSelf()) on.push_back(static_cast<int>(i));
        }
        return on;
    }
};

}  // namespace

TEST(SetLanguageButton, CreationRefreshesTheMarksOnlyForOneOfTheNine) {
    struct Case {
        std::string language;
        std::vector<int> marks;
    };
    // Names are matched by exact case: japanese is mark 7, while Japanese is unknown and leaves
    // the preset mark 2 on.
    for (const Case& c : {Case{"Hindi", {5}}, Case{"japanese", {7}}, Case{"Arabic", {8}},
                          Case{"Chinese", {1}}, Case{"Japanese", {2}}, Case{"Klingon", {2}}}) {
        LanguagePanel f;
        f.build(c.language);
        EXPECT_EQ(f.panel->Language, c.language);
        EXPECT_EQ(f.activeMarks(), c.marks) << c.language;
    }
}

TEST(SetLanguageButton, SetLanguageNowMakesTheLanguageCurrentAndMarksIt) {
    LanguagePanel f;
    f.build("English");
    f.panel->SetLanguageNow("Hindi");
    EXPECT_EQ(f.localization.currentLanguage(), "Hindi");
    EXPECT_EQ(f.activeMarks(), std::vector<int>{5});
    // A name outside the nine is still handed on, and leaves no mark on.
    f.panel->SetLanguageNow("Japanese");
    EXPECT_EQ(f.localization.currentLanguage(), "Japanese");
    EXPECT_TRUE(f.activeMarks().empty());
}

TEST(SetLanguageButton, MissingMarksAreSkipped) {
    LanguagePanel f;
    f.build("English");
    // Covers two ways to be missing: after the resize Arabic's index 8 lies past the end, and
    // Chinese's index 1 holds null.
    f.panel->toggleLanguage.resize(3);
    f.panel->toggleLanguage[1] = nullptr;
    f.panel->SetLanguageNow("Arabic");  // mark 8 is missing: logged, nothing else happens
    EXPECT_EQ(f.localization.currentLanguage(), "Arabic");
    f.panel->SetLanguageNow("Chinese");
    EXPECT_EQ(f.localization.currentLanguage(), "Chinese");
}
