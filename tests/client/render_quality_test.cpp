#include <gtest/gtest.h>

#include <limits>

#include "client/RenderQuality.h"

namespace lv {
namespace {

// What the page asks for comes from an address a player can type: every value ends within what
// the renderer can draw, and a scaled scene asks the window for no samples it would waste.
TEST(RenderQuality, WhatIsAskedForIsKeptWithinWhatTheRendererDraws) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        RenderQuality asked, kept;
    };
    const Case cases[] = {
        {{2048, 4, 1.0f}, {2048, 4, 1.0f}},  // the desktop's tier as it is
        {{0, 0, 0.44f}, {0, 0, 0.44f}},      // software WebGL's
        {{-5, 0, 1.0f}, {0, 0, 1.0f}},       // no shadows
        {{100, 0, 1.0f}, {256, 0, 1.0f}},
        {{9000, 0, 1.0f}, {4096, 0, 1.0f}},
        {{1024, -1, 1.0f}, {1024, 0, 1.0f}},
        {{1024, 16, 1.0f}, {1024, 8, 1.0f}},
        {{1024, 0, 0.1f}, {1024, 0, 0.25f}},
        {{1024, 0, 3.0f}, {1024, 0, 1.0f}},
        {{1024, 0, nan}, {1024, 0, 1.0f}},
        {{1024, 4, 0.5f}, {1024, 0, 0.5f}},  // a scaled scene is copied onto the window
    };
    for (const Case& c : cases) {
        const RenderQuality q = RenderQuality::clamped(c.asked);
        SCOPED_TRACE(testing::Message() << c.asked.shadowMapSize << " " << c.asked.samples << " "
                                        << c.asked.sceneScale);
        EXPECT_EQ(q.shadowMapSize, c.kept.shadowMapSize);
        EXPECT_EQ(q.samples, c.kept.samples);
        EXPECT_FLOAT_EQ(q.sceneScale, c.kept.sceneScale);
    }
    const RenderQuality& desktop = RenderQuality::current();
    EXPECT_EQ(desktop.shadowMapSize, 2048);
    EXPECT_EQ(desktop.samples, 4);
    EXPECT_FLOAT_EQ(desktop.sceneScale, 1.0f);
    EXPECT_FALSE(desktop.lean);
}

TEST(RenderQuality, ATierNamedInTextKeepsTheDesktopsValuesForWhatItDoesNotSay) {
    struct Case {
        const char* text;
        RenderQuality read;
    };
    const Case cases[] = {
        {"0 0 0.42 1", {0, 0, 0.42f, true}}, {"1024 2 0.5", {1024, 2, 0.5f, false}},
        {"", {2048, 4, 1.0f, false}},  // set but empty: the desktop's tier, not the smallest
        {"512", {512, 4, 1.0f, false}},      {"high", {2048, 4, 1.0f, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const RenderQuality q = RenderQuality::fromText(c.text);
        EXPECT_EQ(q.shadowMapSize, c.read.shadowMapSize);
        EXPECT_EQ(q.samples, c.read.samples);
        EXPECT_FLOAT_EQ(q.sceneScale, c.read.sceneScale);
        EXPECT_EQ(q.lean, c.read.lean);
    }
}

}  // namespace
}  // namespace lv
