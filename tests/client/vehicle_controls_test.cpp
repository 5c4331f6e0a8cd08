#include <gtest/gtest.h>

#include "client/VehicleControls.h"

namespace lv {
namespace {

TEST(VehicleControls, WheelTurnsWithTheDragAndStopsAtItsLock) {
    const Vec2 c{100, 100};
    // From the top of the wheel to its right side: a quarter turn clockwise, steering right.
    EXPECT_NEAR(VehicleControls::wheelTurn(c, {100, 50}, {150, 100}, 0), 90.0f, 1e-3f);
    EXPECT_NEAR(VehicleControls::wheelTurn(c, {100, 50}, {50, 100}, 0), -90.0f, 1e-3f);
    // A second grab carries on from where the wheel was, up to the lock.
    EXPECT_FLOAT_EQ(VehicleControls::wheelTurn(c, {100, 50}, {150, 100}, 90),
                    VehicleControls::maxWheelDegrees);
    // Across the left side, where the angle wraps, a small drag stays a small turn.
    EXPECT_NEAR(VehicleControls::wheelTurn(c, {50, 99}, {50, 101}, 0), -2.29f, 0.05f);
}

// The walking stick: up walks forward, right turns right, and a drag past the rim reads full
// in its direction, never more.
TEST(VehicleControls, StickReadsTheDragWithinItsRim) {
    const Vec2 c{200, 500};
    struct Case {
        Vec2 pointer;
        Vec2 reading;
    };
    const Case cases[] = {
        {{200, 500}, {0, 0}},     // at rest in the middle
        {{200, 450}, {0, 0.5f}},  // half way up: half pace forward
        {{300, 500}, {1, 0}},     // to the rim on the right: full turn
        {{200, 900}, {0, -1}},    // far below: full pace back, no more
        {{500, 200}, {0.7071f, 0.7071f}},
    };
    for (const Case& k : cases) {
        const Vec2 r = VehicleControls::stickReading(c, 100, k.pointer);
        EXPECT_NEAR(r.x, k.reading.x, 1e-3f) << k.pointer.x << "," << k.pointer.y;
        EXPECT_NEAR(r.y, k.reading.y, 1e-3f) << k.pointer.x << "," << k.pointer.y;
    }
}

}  // namespace
}  // namespace lv
