#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/core/Engine.h"
#include "menus/MainMenuController.h"
#include "menus/SpinWheel.h"
#include "support/ClientFixture.h"

namespace lv {
namespace {

class PrizeWheelDrawTest : public test::ClientFixture {
protected:
    // The share of the disc's square whose colour moved by more than a little between frames.
    static double changed(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                          int width, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const std::size_t i =
                    (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(x)) *
                    4;
                const int d = std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) +
                              std::abs(a[i + 2] - b[i + 2]);
                if (d > 60) ++n;
            }
        return static_cast<double>(n) / static_cast<double>((x1 - x0) * (y1 - y0));
    }
};

// The wheel turns on screen while it spins: its slices move under a still pointer, frame to
// frame, and it comes to rest.
TEST_F(PrizeWheelDrawTest, TheWheelsPixelsChangeWhileItSpinsAndSettleWhenItStops) {
    ASSERT_TRUE(host->open("MainMenu"));
    for (int i = 0; i < 5; ++i) client->frame(1.0f / 60.0f);
    auto* menu = host->engine().findObjectOfType<MainMenuController>();
    ASSERT_NE(menu, nullptr);
    menu->SpinWheelOpen();
    draw(30);
    auto* wheel = host->engine().findObjectOfType<SpinWheel>();
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(wheel->gameObject().activeInHierarchy());
    // The disc's square on a 1280 x 720 window, inside the rim.
    const int x0 = 520 - 180, x1 = 520 + 180, y0 = 380 - 180, y1 = 380 + 180;
    const std::vector<std::uint8_t> still = rgba;
    wheel->SpinTheWheel();
    ASSERT_TRUE(wheel->spinning);
    draw(12);
    const std::vector<std::uint8_t> early = rgba;
    draw(12);
    const std::vector<std::uint8_t> later = rgba;
    EXPECT_GT(changed(still, early, width, x0, y0, x1, y1), 0.2);
    EXPECT_GT(changed(early, later, width, x0, y0, x1, y1), 0.2);
    for (int i = 0; i < 600 && wheel->spinning; ++i) client->frame(0.1f);
    ASSERT_FALSE(wheel->spinning);
    // At rest it no longer moves (the fireworks are over the whole window, not the disc's
    // centre, so only the hub is compared).
    draw(2);
    const std::vector<std::uint8_t> rest = rgba;
    draw(2);
    EXPECT_LT(changed(rest, rgba, width, 520 - 30, 380 - 30, 520 + 30, 380 + 30), 0.02);
}

}  // namespace
}  // namespace lv
