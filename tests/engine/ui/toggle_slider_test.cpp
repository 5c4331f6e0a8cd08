/*
 * Checks the state rules of toggles and sliders and when their change actions fire. A receiver
 * records each notified value, so its lists show both how many notifications were sent and what
 * they carried. Code setters and user input notify on a change, whereas writing through the
 * reflected field updates the state silently.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/TypeInfo.h"
#include "engine/ui/Receiver.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/EngineFixture.h"

using lv::test::EngineFixture;
using lv::test::Receiver;

TEST(Toggle, ChangeActionsRunOnlyWhenTheStateChanges) {
    EngineFixture f;
    lv::Toggle* toggle = nullptr;
    Receiver* r = nullptr;
    f.open([&](lv::Scene& s) {
        toggle = &s.createObject("SoundToggle").addComponent<lv::Toggle>();
        r = &s.createObject("Settings").addComponent<Receiver>();
    });
    toggle->onValueChanged.add(r->gameObject(), "Receiver", "SetFlag");
    // A new toggle starts on, so the setIsOn(true) that follows is no change; only the first false
    // and the last true are recorded.
    ASSERT_TRUE(toggle->isOn());
    toggle->setIsOn(true);
    toggle->setIsOn(false);
    toggle->setIsOn(false);
    toggle->setIsOn(true);
    EXPECT_EQ(r->flags, (std::vector<bool>{false, true}));

    // Restoring a saved state, by code or by the driver's `set`, runs nothing.
    toggle->setIsOnWithoutNotify(false);
    ASSERT_TRUE(toggle->type().findField("isOn")->set(*toggle, lv::Value(true)));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(r->flags.size(), 2u);

    // The silent restore left it on, so this click turns it off and adds the third flag.
    EXPECT_TRUE(toggle->click());
    EXPECT_EQ(r->flags, (std::vector<bool>{false, true, false}));
    toggle->interactable = false;
    EXPECT_FALSE(toggle->click());
    // A refused click must leave the state alone: it was already off, and a flip would have turned
    // it on.
    EXPECT_FALSE(toggle->isOn());
}

TEST(Slider, ValueIsClampedToTheRangeAndRoundedWhenWhole) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    // Whole-number cases round as well as clamp: 2.4 gives 2, 2.6 gives 3, and the halfway 2.5
    // goes to 2, not 3. A value of 9 in 1..5 stops at 5.
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, -3, 0},    {0, 1, false, 7, 1},
        {1, 5, true, 2.4f, 2},       {1, 5, true, 2.6f, 3},   {1, 5, true, 2.5f, 2},
        {1, 5, true, 9.0f, 5},       {0, 10, true, -0.4f, 0},
    };
    EngineFixture f;
    lv::Slider* slider = nullptr;
    f.open([&](lv::Scene& s) { slider = &s.createObject("Volume").addComponent<lv::Slider>(); });
    for (const Case& c : cases) {
        // The range and rounding mode go in before the value, which is judged against them.
        slider->minValue = c.min;
        slider->maxValue = c.max;
        slider->wholeNumbers = c.whole;
        slider->setValue(c.set);
        EXPECT_EQ(slider->value(), c.expected) << c.set << " in " << c.min << ".." << c.max;
    }
    // Narrowing the range afterwards still reads within it.
    slider->wholeNumbers = false;
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->setValue(8);
    // No setValue follows, so the 8 set earlier must be limited on reading: it reads 4, and (4 -
    // 0) / (4 - 0) gives a normalized 1.
    slider->maxValue = 4;
    EXPECT_EQ(slider->value(), 4);
    EXPECT_EQ(slider->normalizedValue(), 1.0f);
}

TEST(Slider, ChangeActionsGetTheNewValueOnlyOnChange) {
    EngineFixture f;
    lv::Slider* slider = nullptr;
    Receiver* r = nullptr;
    f.open([&](lv::Scene& s) {
        slider = &s.createObject("Music").addComponent<lv::Slider>();
        r = &s.createObject("Settings").addComponent<Receiver>();
    });
    slider->onValueChanged.add(r->gameObject(), "Receiver", "SetLevel");
    slider->setValue(0.5f);
    slider->setValue(0.5f);
    slider->setValue(3.0f);  // clamps to 1
    slider->setValue(1.0f);  // already 1
    slider->setValue(NAN);   // ignored
    // Five calls yield two notifications: 0.5, then 3.0 reported as the clamped 1.0, not as the
    // requested number.
    EXPECT_EQ(r->levels, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(slider->value(), 1.0f);
    ASSERT_TRUE(slider->type().findField("value")->set(*slider, lv::Value(0.2f)));
    EXPECT_EQ(r->levels.size(), 2u);
    // slideTo takes the user's path and does notify, unlike the field write just before it.
    EXPECT_TRUE(slider->slideTo(0.7f));
    EXPECT_EQ(r->levels.back(), 0.7f);
}
