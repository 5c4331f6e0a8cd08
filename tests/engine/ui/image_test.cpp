/*
 * Checks that an image's fill amount is held between 0 and 1, whether set by the setter or by the
 * reflected field, and that adding small amounts ends exactly at full.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/TypeInfo.h"
#include "support/EngineFixture.h"

using lv::Image;

TEST(Image, FillAmountStaysWithinZeroAndOne) {
    struct Case {
        float set;
        float expected;
    };
    // NaN needs its own case because it compares false with both bounds, so a plain min/max clamp
    // could let it through; it must become 0.
    const Case cases[] = {{-1.0f, 0.0f}, {0.5f, 0.5f}, {2.0f, 1.0f}, {NAN, 0.0f}, {INFINITY, 1.0f}};
    lv::test::EngineFixture f;
    Image* image = nullptr;
    f.open([&](lv::Scene& s) { image = &s.createObject("Gauge").addComponent<Image>(); });
    const lv::FieldInfo* field = image->type().findField("fillAmount");
    ASSERT_NE(field, nullptr);
    for (const Case& c : cases) {
        image->setFillAmount(c.set);
        EXPECT_EQ(image->fillAmount(), c.expected) << "set " << c.set;
        // Moves off the expected value, so a field setter that did nothing would be noticed.
        image->setFillAmount(0.25f);
        ASSERT_TRUE(field->set(*image, lv::Value(c.set)));
        EXPECT_EQ(std::get<float>(field->get(*image)), c.expected) << "driver set " << c.set;
    }
}

TEST(Image, RepeatedIncrementsStopAtFull) {
    lv::test::EngineFixture f;
    Image* image = nullptr;
    f.open([&](lv::Scene& s) { image = &s.createObject("Damage").addComponent<Image>(); });
    image->setFillAmount(0.0f);
    int hitsToFull = 0;
    // The limit of 100 ends the loop should the value never reach 1.
    while (image->fillAmount() < 1.0f && hitsToFull < 100) {
        image->setFillAmount(image->fillAmount() + 0.03f);
        ++hitsToFull;
    }
    // 33 additions give about 0.99, still below 1; the 34th gives about 1.02, which is clamped to
    // 1.
    EXPECT_EQ(hitsToFull, 34);
    image->setFillAmount(image->fillAmount() + 0.03f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
}
