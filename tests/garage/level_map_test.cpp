/*
 * Opens the level map on the menu fixture and checks what it reads from and writes to the store,
 * and which scene each level leads to. The stored clear value decides which levels are open; a
 * click stores the level, shows the loading panel and loads a scene after a delay. Twelve rows
 * repeat over fifty levels: rows 1 to 7 lead to the garage and the others go straight to their
 * scene. The last tests cover the strip view, its flag, stars and sliding. Levels count from 1
 * while buttons, stops and stars count from 0.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "garage/LevelMapStops.h"
#include "garage/MapScroll.h"
#include "garage/StartsLogicSimple.h"
#include "garage/levelSelect.h"
#include "garage/levenew.h"
#include "menus/MenuFixture.h"

using lv::test::MenuFixture;

namespace {

// Forwards to the fixture's store and notes, at each write of OtherThanAttach, whether a scene
// load had already been asked for.
class LoadOrderStore final : public lv::ProgressStore {
public:
    LoadOrderStore(lv::ProgressStore& inner, lv::Engine& engine) : inner_(inner), engine_(engine) {}
    std::vector<bool> loadPendingAtWrite;

    int getInt(const std::string& k) override { return inner_.getInt(k); }
    int getInt(const std::string& k, int d) override { return inner_.getInt(k, d); }
    void setInt(const std::string& k, int v) override {
        // The pending state is read before the write is passed on, so the recorded value tells
        // which came first, the load request or the write.
        if (k == "OtherThanAttach") loadPendingAtWrite.push_back(engine_.loadPending());
        inner_.setInt(k, v);
    }
    std::string getString(const std::string& k) override { return inner_.getString(k); }
    std::string getString(const std::string& k, const std::string& d) override {
        return inner_.getString(k, d);
    }
    void setString(const std::string& k, const std::string& v) override { inner_.setString(k, v); }
    bool hasKey(const std::string& k) override { return inner_.hasKey(k); }
    void deleteAll() override { inner_.deleteAll(); }
    std::optional<lv::StoredValue> peek(const std::string& k) override { return inner_.peek(k); }
    void checkpoint() override {}

private:
    lv::ProgressStore& inner_;
    lv::Engine& engine_;
};

struct LevelMap : MenuFixture {
    LevelMap() {
        for (const char* s : {"CarSelection", "MainMenu", "1", "4", "8", "10", "12", "13"}) stub(s);
    }
    lv::levenew& map() { return only<lv::levenew>(); }
    // Level 1 is at index 0 of btn.
    bool enabled(int level) { return map().btn[static_cast<std::size_t>(level - 1)]->interactable; }
    bool locked(int level) {
        // Level 1 has no lock picture, so the first entry of img belongs to level 2. Calling this
        // with level 1 would index out of range.
        return map().img[static_cast<std::size_t>(level - 2)]->gameObject().activeSelf();
    }
};

}  // namespace

TEST(LevelMap, AFreshStoreOpensOnlyLevelOne) {
    LevelMap f;
    f.open("LevelSelect");
    EXPECT_EQ(f.store.getInt("clear"), 1);
    EXPECT_EQ(f.store.getInt("toshop"), 1);
    EXPECT_TRUE(f.enabled(1));
    for (int level = 2; level <= 50; ++level) {
        EXPECT_FALSE(f.enabled(level)) << level;
        EXPECT_TRUE(f.locked(level)) << level;
    }
}

// The number of open levels is held between 1 and 50: a clear of 80 opens 50 and a clear of 0
// still opens level 1. Clearupto keeps the stored number as it is, unclamped.
TEST(LevelMap, LevelsUnlockUpToClearAndLabelsGainTheirNumbers) {
    struct Case {
        int clear;
        int lastOpen;
    };
    for (const Case c : {Case{12, 12}, Case{2, 2}, Case{50, 50}, Case{80, 50}, Case{0, 1}}) {
        LevelMap f;
        f.store.setInt("clear", c.clear);
        f.store.setInt("coins", 1234);
        f.open("LevelSelect");
        EXPECT_EQ(f.map().Clearupto, c.clear);
        for (int level = 2; level <= 50; ++level) {
            EXPECT_EQ(f.enabled(level), level <= c.lastOpen)
                << "clear " << c.clear << " level " << level;
            EXPECT_EQ(f.locked(level), level > c.lastOpen)
                << "clear " << c.clear << " level " << level;
        }
        EXPECT_EQ(f.map().Coinss->text, "1234");
    }
    LevelMap f;
    f.open("LevelSelect");
    lv::Text* label = f.map().btn[4]->gameObject().child(0)->getComponent<lv::Text>();
    EXPECT_EQ(label->text, "Level 5");
}

// The row is (level - 1) % 12 + 1. Level 44 is row 8 and shares scene 8 with level 20; level 48 is
// row 12 and shares scene 13 with level 12; level 49 is row 1 again and goes to the garage.
TEST(LevelMap, EachLevelGoesToItsScreenAfterTenPointSixSeconds) {
    struct Case {
        int level;
        const char* scene;
        int otherThanAttach;
    };
    const Case cases[] = {{1, "CarSelection", 1},
                          {2, "CarSelection", 2},
                          {3, "CarSelection", 1},
                          {4, "CarSelection", 2},
                          {49, "CarSelection", 1},
                          {50, "CarSelection", 2},
                          {9, "10", 1},
                          {48, "13", 1},
                          {44, "8", 1},
                          {12, "13", 1},
                          {20, "8", 1}};
    for (const Case& c : cases) {
        LevelMap f;
        f.store.setInt("clear", 50);
        // 7 is not a value the map writes in these cases, so finding it still there after 10.5
        // seconds proves that the kind is written with the load and not at the click.
        f.store.setInt("OtherThanAttach", 7);
        f.open("LevelSelect");
        ASSERT_TRUE(f.map().btn[static_cast<std::size_t>(c.level - 1)]->click()) << c.level;
        EXPECT_TRUE(f.map().LoadingObj->activeSelf());
        EXPECT_EQ(f.store.getInt("LevelReal"), c.level);
        EXPECT_EQ(f.store.getInt("Level"), c.level);
        EXPECT_EQ(f.store.getInt("LevelScene"), c.level);
        EXPECT_EQ(f.map().LevelName, std::to_string(c.level));
        EXPECT_EQ(f.map().tempValOfClick, c.level);
        f.run(10.5f);
        EXPECT_EQ(f.engine.activeSceneName(), "LevelSelect") << c.level;
        EXPECT_EQ(f.store.getInt("OtherThanAttach"), 7)
            << "nothing written before the load, level " << c.level;
        f.run(0.2f);
        EXPECT_EQ(f.engine.activeSceneName(), c.scene) << c.level;
        EXPECT_EQ(f.store.getInt("OtherThanAttach"), c.otherThanAttach) << c.level;
    }
}

// The order of the two steps differs by route. A direct level asks for the load and then writes
// OtherThanAttach, so the spy records true; a garage level writes first and records false.
TEST(LevelMap, ADirectLevelWritesItsKindOnlyOnceTheLoadHasStarted) {
    LevelMap f;
    LoadOrderStore spy(f.store, f.engine);
    // Puts the spy in front of the fixture's store before the scene opens, so that the map's
    // writes pass through it. Writes made on f.store go around it.
    f.platform.store = &spy;
    f.store.setInt("clear", 9);
    f.open("LevelSelect");
    f.map().levelclickall(9);
    f.run(10.7f);
    EXPECT_EQ(f.engine.activeSceneName(), "10");
    EXPECT_EQ(spy.loadPendingAtWrite, std::vector<bool>{true});
    // The garage levels write theirs first.
    LevelMap g;
    LoadOrderStore spy2(g.store, g.engine);
    g.platform.store = &spy2;
    g.open("LevelSelect");
    g.map().levelclickall(1);
    g.run(10.7f);
    EXPECT_EQ(spy2.loadPendingAtWrite, std::vector<bool>{false});
}

// A number without a row is still stored as the chosen level; it simply leads nowhere.
// levelclickallNew also stores the level and shows the panel, but starts no load and leaves
// OtherThanAttach unwritten.
TEST(LevelMap, NumbersWithNoRowAndTheStayingChoiceLoadNothing) {
    for (int level : {0, 51, -3}) {
        LevelMap f;
        f.open("LevelSelect");
        f.map().levelclickall(level);
        f.run(11.0f);
        EXPECT_EQ(f.engine.activeSceneName(), "LevelSelect") << level;
        EXPECT_EQ(f.store.getInt("LevelReal"), level);
    }
    LevelMap f;
    f.open("LevelSelect");
    f.map().levelclickallNew(6);
    EXPECT_TRUE(f.map().LoadingObj->activeSelf());
    EXPECT_EQ(f.store.getInt("LevelScene"), 6);
    f.run(11.0f);
    EXPECT_EQ(f.engine.activeSceneName(), "LevelSelect");
    EXPECT_FALSE(f.store.hasKey("OtherThanAttach"));
}

TEST(LevelMap, BackReturnsToTheMenuAndTheSpareLoadsGoWhereTheyName) {
    LevelMap f;
    f.open("LevelSelect");
    f.map().back();
    f.step(2);
    EXPECT_EQ(f.engine.activeSceneName(), "MainMenu");

    struct Case {
        const char* op;
        const char* scene;
    };
    for (const Case c :
         {Case{"SceneDelay3", "4"}, Case{"SceneDelay4", "12"}, Case{"SceneDelay5", "13"}}) {
        LevelMap g;
        // Level 4 is even and would give 2 through the garage route, yet these loads write 1.
        g.store.setInt("LevelScene", 4);
        g.open("LevelSelect");
        ASSERT_TRUE(g.map().call(c.op));
        g.step(2);
        EXPECT_EQ(g.engine.activeSceneName(), c.scene) << c.op;
        EXPECT_EQ(g.store.getInt("OtherThanAttach"), 1) << c.op;
    }
}

TEST(LevelMap, RowPicturesAndStars) {
    LevelMap f;
    f.open("LevelSelect");
    auto picture = [&](int k) {
        return f.map()
            .btn[static_cast<std::size_t>(k)]
            ->gameObject()
            .getComponent<lv::Image>()
            ->sprite;
    };
    // Button 0 is left out of the numbering, so button k takes row (k - 1) % 12 + 1: 12 gives row
    // 12, and 13 and 49 both give row 1.
    const std::string first = picture(0);
    f.map().SettingLevelSprite();
    EXPECT_EQ(picture(0), first) << "button 0 keeps its picture";
    EXPECT_EQ(picture(1), "levels/row_1");
    EXPECT_EQ(picture(12), "levels/row_12");
    EXPECT_EQ(picture(13), "levels/row_1");
    EXPECT_EQ(picture(49), "levels/row_1");

    auto& stars = f.only<lv::StartsLogicSimple>();
    ASSERT_EQ(stars.allImages.size(), 50u);
    // The star keys start at level0, matching the image index. Even indexes hold three stars and
    // odd ones hold one.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(f.store.getInt("level" + std::to_string(i)), i % 2 == 0 ? 3 : 1) << i;
        EXPECT_EQ(stars.allImages[static_cast<std::size_t>(i)]->sprite,
                  i % 2 == 0 ? "ui/stars_3" : "ui/stars_1")
            << i;
    }
}

TEST(OlderLevelMap, ButtonsWriteTheirLevelAndNextOpensTheOlderGarage) {
    MenuFixture f;
    f.stub("garage");
    lv::levelSelect* map = nullptr;
    // The builder hands out the component through map, which is null until openScene has run it.
    f.engine.sceneRegistry().add("Older", [&](lv::Scene& s) {
        map = &s.createObject("Map").addComponent<lv::levelSelect>();
    });
    f.engine.openScene("Older");
    f.step();
    EXPECT_EQ(f.store.getInt("level"), 1);
    map->level7();
    EXPECT_EQ(f.store.getInt("level"), 7);
    map->next();
    f.step();
    EXPECT_EQ(f.engine.activeSceneName(), "garage");
}

// Sound 2 means full volume and 3 means silence. With no stored value, or with another number such
// as 7, the source keeps the volume it had.
TEST(LevelMap, OpeningAppliesTheSoundSettingAndResumesTheAudio) {
    struct Case {
        std::optional<int> sound;
        float volume;
    };
    for (const Case c : {Case{2, 1.0f}, Case{3, 0.0f}, Case{std::nullopt, 0.4f}, Case{7, 0.4f}}) {
        LevelMap f;
        if (c.sound) f.store.setInt("Sound", *c.sound);
        lv::AudioListener::setPause(f.engine, true);
        f.engine.openScene("LevelSelect");
        // Set after the scene is built but before its first frame, so a result of 0.4 shows that
        // opening left the volume alone.
        f.map().AudioSrce->setVolume(0.4f);  // as the scene left it
        f.step();
        EXPECT_FLOAT_EQ(f.map().AudioSrce->volume(), c.volume);
        EXPECT_FALSE(lv::AudioListener::paused(f.engine));
        // Fails if the key exists in the case where the test stored none.
        EXPECT_FALSE(f.store.hasKey("Sound") && !c.sound) << "the map writes no default";
    }
}

// The map's own look: it opens slid to the next level to play, flagged, and a locked stop shows
// its lock and none of the stars the star display gave it (their stored counts untouched).
TEST(LevelMapView, OpensAtTheNextLevelWithItsFlagAndLockedStopsShowNoStars) {
    for (const int clear : {1, 14, 30, 50}) {
        SCOPED_TRACE("clear " + std::to_string(clear));
        LevelMap f;
        f.store.setInt("clear", clear);
        f.open("LevelSelect");
        f.step();
        auto& looks = f.only<lv::LevelMapStops>();
        auto& scroll = f.only<lv::MapScroll>();
        EXPECT_EQ(looks.nextLevel, clear);
        ASSERT_TRUE(looks.nextMarker && looks.nextMarker->activeSelf());
        const lv::Vec2 screen{1280, 720};
        const lv::Rect stop = looks.stops[static_cast<std::size_t>(clear - 1)]
                                  ->getComponent<lv::RectLayout>()
                                  ->worldRect(screen);
        // The whole width of the stop must be on screen, at both ends of the strip as well as in
        // the middle.
        EXPECT_GE(stop.x, 0.0f);
        EXPECT_LE(stop.x + stop.width, screen.x);
        const lv::Rect flag = looks.nextMarker->getComponent<lv::RectLayout>()->worldRect(screen);
        // The flag is anchored a fifth of the way across its own width, and that point must sit
        // over the middle of the stop.
        EXPECT_NEAR(flag.x + flag.width * 0.2f, stop.x + stop.width * 0.5f, 1.0f)
            << "the flag stands at its stop";
        EXPECT_GE(scroll.offset, 0.0f);
        EXPECT_LE(scroll.offset, scroll.maxOffset());
        for (int level = 1; level <= 50; ++level) {
            const bool locked = level > clear;
            EXPECT_EQ(looks.stars[static_cast<std::size_t>(level - 1)]->activeSelf(), !locked)
                << level;
        }
        for (int i = 0; i < 50; ++i)
            EXPECT_EQ(f.store.getInt("level" + std::to_string(i)), i % 2 == 0 ? 3 : 1) << i;
    }
}

// A drag that starts off the stops carries the strip along with the finger, the wheel turns it a
// step a notch, and it stops at either end.
TEST(LevelMapView, SlidesByDragAndWheelAndStopsAtItsEnds) {
    LevelMap f;
    // Clearing 20 levels starts the strip away from both ends, so the first slides below are not
    // cut short by a limit.
    f.store.setInt("clear", 20);
    f.open("LevelSelect");
    auto& scroll = f.only<lv::MapScroll>();
    ASSERT_GT(scroll.maxOffset(), 2000.0f) << "fifty stops make a strip far wider than a screen";
    const float start = scroll.offset;
    const float x0 = scroll.content->anchoredPosition.x;

    lv::Touch drag;
    drag.phase = lv::TouchPhase::Moved;
    drag.deltaPosition = {-120.0f, 0.0f};  // the finger moves left: on to later levels
    f.engine.input().setTouches({drag});
    f.step();
    // The touch is taken away after one frame; left in place, it would move the strip again on the
    // next step.
    f.engine.input().setTouches({});
    EXPECT_FLOAT_EQ(scroll.offset, start + 120.0f);
    EXPECT_FLOAT_EQ(scroll.content->anchoredPosition.x, x0 - 120.0f) << "the strip moved with it";

    // On a bigger screen a finger's pixels are fewer reference pixels.
    scroll.pixelsPerUnit = 2.0f;
    f.engine.input().setTouches({drag});
    f.step();
    f.engine.input().setTouches({});
    EXPECT_FLOAT_EQ(scroll.offset, start + 180.0f);

    f.engine.input().addScroll(-2.0f);  // two notches towards the player
    f.step();
    EXPECT_FLOAT_EQ(scroll.offset, start + 180.0f + 2.0f * scroll.wheelStep);

    // A positive scroll moves back towards level 1 and a negative one towards level 50. Both
    // amounts far exceed the strip, so the offset must be held at 0 and at maxOffset.
    f.engine.input().addScroll(1000.0f);
    f.step();
    EXPECT_FLOAT_EQ(scroll.offset, 0.0f) << "stops at the first level";
    f.engine.input().addScroll(-1000.0f);
    f.step();
    EXPECT_FLOAT_EQ(scroll.offset, scroll.maxOffset()) << "stops at the last level";
}
