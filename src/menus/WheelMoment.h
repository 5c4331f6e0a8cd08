#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace lv {

// The moment of the last prize-wheel spin as the progress store keeps it (key HELLO): local date
// and time in the one fixed form "MM/dd/yyyy HH:mm:ss" (for example "12/23/2026 18:05:09"),
// whatever the device's region settings, so a value written today reads back tomorrow.
class WheelMoment {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static constexpr char kFormatDescription[] = "MM/dd/yyyy HH:mm:ss";

    static std::string format(TimePoint moment);
    // None for text that is not exactly that form or names no real moment ("02/30/2026 ...").
    static std::optional<TimePoint> parse(const std::string& text);
};

}  // namespace lv
