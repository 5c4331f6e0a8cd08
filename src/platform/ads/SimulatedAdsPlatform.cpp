/*
 * Wires both simulated SDKs to one queue and one screen, then each frame delivers due events
 * before counting the shown ad down.
 */
#include "platform/ads/SimulatedAdsPlatform.h"

namespace lv {

SimulatedAdsPlatform::SimulatedAdsPlatform(const Settings& settings, Journal& journal,
                                           double fullScreenSeconds)
    : primary_(settings, journal, queue_, screen_, fullScreenSeconds),
      fallback_(settings, journal, queue_, screen_, fullScreenSeconds) {}

void SimulatedAdsPlatform::frame(double dt) {
    queue_.deliver(dt);
    screen_.tick(dt);
}

}  // namespace lv
