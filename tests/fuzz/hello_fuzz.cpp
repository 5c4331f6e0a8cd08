// The moment of the last wheel spin, as the store gives it back: any text at all, since the
// file may be edited, damaged or written by an older version of the game.
#include <stdlib.h>
#include <time.h>

#include "FuzzSupport.h"
#include "menus/WheelMoment.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A fixed zone with no summer time, so every moment the reader accepts formats back to the
    // very text it came from.
    setenv("TZ", "UTC", 1);
    tzset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(lv::fuzz::bytes(data, size));
    const auto moment = lv::WheelMoment::parse(text);
    if (!moment) return 0;
    if (lv::WheelMoment::format(*moment) != text)
        lv::fuzz::broken("an accepted moment does not format back");
    // The menu measures the time since the spin against the clock.
    const auto elapsed = std::chrono::system_clock::now() - *moment;
    (void)elapsed;
    return 0;
}
