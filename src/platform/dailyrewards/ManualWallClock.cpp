/*
 * Starts the manual clock at the simulated clock's moment for seed 0.
 */
#include "platform/dailyrewards/ManualWallClock.h"

#include "platform/dailyrewards/SimulatedWallClock.h"

namespace lv {

ManualWallClock::ManualWallClock() : now_(SimulatedWallClock::startFor(0)) {}

}  // namespace lv
