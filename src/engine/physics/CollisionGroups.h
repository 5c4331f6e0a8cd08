#pragma once

namespace lv {

// Broad-phase groups. A pair is only looked at when each side's mask holds the other's group,
// which keeps static colliders and static triggers (hundreds of field pieces) from ever being
// tested against each other: they only meet bodies.
struct CollisionGroups {
    static constexpr int Dynamic = 1 << 0;
    static constexpr int Kinematic = 1 << 1;
    static constexpr int Static = 1 << 2;
    static constexpr int StaticTrigger = 1 << 3;
    static constexpr int BodyTrigger = 1 << 4;
    static constexpr int Query = 1 << 5;  // rays and overlap tests

    static constexpr int maskFor(int group) {
        switch (group) {
            case Dynamic:
                return Dynamic | Kinematic | Static | StaticTrigger | BodyTrigger | Query;
            case Kinematic:
                return Dynamic | StaticTrigger | BodyTrigger | Query;
            case Static:
                return Dynamic | BodyTrigger | Query;
            case StaticTrigger:
                return Dynamic | Kinematic | BodyTrigger | Query;
            case BodyTrigger:
                return Dynamic | Kinematic | Static | StaticTrigger | BodyTrigger | Query;
            default:
                return 0;
        }
    }
};

}  // namespace lv
