#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextTranslation.h"
#include "support/EngineFixture.h"

using lv::Rect;
using lv::RectLayout;
using lv::Vec2;
using lv::test::EngineFixture;

TEST(RectLayout, PlacesWidgetsThroughTheirParentsScaledFromTheReferenceResolution) {
    EngineFixture f;
    RectLayout* panel = nullptr;
    RectLayout* button = nullptr;
    RectLayout* label = nullptr;
    f.open([&](lv::Scene& s) {
        auto& canvas = s.createObject("Canvas");
        canvas.addComponent<lv::Canvas>();
        canvas.addComponent<RectLayout>();
        auto& p = s.createObject("Panel", &canvas);
        panel = &p.addComponent<RectLayout>();
        panel->stretch(20.0f);
        // An object without a layout passes its parent's rectangle through.
        auto& group = s.createObject("Group", &p);
        auto& b = s.createObject("Next", &group);
        button = &b.addComponent<RectLayout>();
        button->place(Vec2{1.0f, 0.0f}, Vec2{-10.0f, 10.0f}, Vec2{200.0f, 80.0f});
        label = &s.createObject("Label", &b).addComponent<RectLayout>();
        label->stretch();
    });
    // Twice the reference size in both directions: every reference pixel is two.
    const Vec2 screen{2560.0f, 1440.0f};
    EXPECT_EQ(panel->worldRect(screen), (Rect{40.0f, 40.0f, 2480.0f, 1360.0f}));
    // Bottom-right corner of the panel, pulled in by (10, 10) reference pixels.
    EXPECT_EQ(button->worldRect(screen), (Rect{2520.0f - 20.0f - 400.0f, 60.0f, 400.0f, 160.0f}));
    EXPECT_EQ(label->worldRect(screen), button->worldRect(screen));
    // At the reference size nothing scales.
    EXPECT_EQ(panel->worldRect(Vec2{1280.0f, 720.0f}), (Rect{20.0f, 20.0f, 1240.0f, 680.0f}));
}

TEST(Text, TermBoundLabelFollowsTheLanguage) {
    EngineFixture f;
    lv::Text* bound = nullptr;
    lv::Text* plain = nullptr;
    std::string language = "English";
    auto& tr = lv::TextTranslation::of(f.engine);
    tr.translate = [&](std::string_view term) -> std::string {
        if (term == "Play") return language == "French" ? "Jouer" : "Play";
        return {};
    };
    f.open([&](lv::Scene& s) {
        bound = &s.createObject("PlayLabel").addComponent<lv::Text>();
        bound->term = "Play";
        plain = &s.createObject("Score").addComponent<lv::Text>();
        plain->text = "120";
    });
    EXPECT_EQ(bound->text, "Play");
    language = "French";
    f.frames(1);
    EXPECT_EQ(bound->text, "Play");  // nobody said the language changed
    tr.languageChanged();
    f.frames(1);
    EXPECT_EQ(bound->text, "Jouer");
    EXPECT_EQ(plain->text, "120");
    // A term with no translation keeps what the label shows.
    bound->term = "Unknown";
    f.frames(1);
    EXPECT_EQ(bound->text, "Jouer");
    // A hidden label catches up as soon as it is shown again.
    bound->term = "Play";
    bound->gameObject().setActive(false);
    language = "English";
    tr.languageChanged();
    bound->gameObject().setActive(true);
    EXPECT_EQ(bound->text, "Play");
}
