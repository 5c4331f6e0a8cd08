#include "menus/WheelMoment.h"

#include <cstdint>
#include <cstdio>
#include <ctime>

namespace lv {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads `count` digits at `pos`.
bool digits(const std::string& s, std::size_t pos, std::size_t count, int& out) {
    if (pos + count > s.size()) return false;
    out = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (!isDigit(s[i])) return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

// The last year whose every moment the C library's local-time functions can take: a 32-bit
// time_t (the browser build's) ends in January 2038. Later years are read and written through a
// twin year below.
constexpr int kLastPlainYear = sizeof(std::time_t) >= sizeof(std::int64_t) ? 9999 : 2037;

std::chrono::sys_days newYear(int year) {
    return std::chrono::sys_days{std::chrono::year{year} / std::chrono::January / 1};
}

// The latest year up to kLastPlainYear with the same calendar as `year`: as long, and starting on
// the same weekday. Summer time starts and ends on weekdays ("the last Sunday of March"), so the
// local clock's offsets fall on the same dates in both, as far as the region's rules of that year
// still hold; the 28 years before kLastPlainYear hold every such calendar.
int calendarTwin(int year) {
    if (year <= kLastPlainYear) return year;
    const bool leap = std::chrono::year{year}.is_leap();
    const std::chrono::weekday start{newYear(year)};
    for (int twin = kLastPlainYear; twin > kLastPlainYear - 28; --twin) {
        if (std::chrono::year{twin}.is_leap() == leap &&
            std::chrono::weekday{newYear(twin)} == start) {
            return twin;
        }
    }
    return year;  // not reached: see above
}

// Seconds from the twin's new year to the year's own, a whole number of weeks.
std::int64_t twinShift(int year, int twin) {
    return std::chrono::duration_cast<std::chrono::seconds>(newYear(year) - newYear(twin)).count();
}

}  // namespace

std::string WheelMoment::format(TimePoint moment) {
    const std::int64_t since =
        std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count();
    const int year = static_cast<int>(
        std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(moment)}.year());
    const int twin = calendarTwin(year);
    const std::time_t t = static_cast<std::time_t>(since - twinShift(year, twin));
    std::tm local{};
    localtime_r(&t, &local);
    char text[64];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", local.tm_mon + 1,
                  local.tm_mday, local.tm_year + 1900 + (year - twin), local.tm_hour, local.tm_min,
                  local.tm_sec);
    return text;
}

std::optional<WheelMoment::TimePoint> WheelMoment::parse(const std::string& text) {
    // MM/dd/yyyy HH:mm:ss: 19 characters, separators in fixed places.
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!digits(text, 0, 2, month) || !digits(text, 3, 2, day) || !digits(text, 6, 4, year) ||
        !digits(text, 11, 2, hour) || !digits(text, 14, 2, minute) ||
        !digits(text, 17, 2, second)) {
        return std::nullopt;
    }
    // 02/30 names no real day.
    const std::chrono::year_month_day date{std::chrono::year{year},
                                           std::chrono::month{unsigned(month)},
                                           std::chrono::day{unsigned(day)}};
    if (!date.ok() || year < 1970 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    const int twin = calendarTwin(year);
    std::tm local{};
    local.tm_year = twin - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    const std::tm asked = local;
    const std::time_t t = std::mktime(&local);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    // A clock moved forward at midnight can push the time into the next day; keep to the day asked.
    if (local.tm_mday != asked.tm_mday || local.tm_mon != asked.tm_mon ||
        local.tm_year != asked.tm_year) {
        return std::nullopt;
    }
    const std::int64_t since = static_cast<std::int64_t>(t) + twinShift(year, twin);
    // The desktop's clock counts nanoseconds in 64 bits and ends in 2262; a later year would
    // overflow it.
    constexpr std::int64_t kLastSecond =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::duration::max())
            .count();
    if (since > kLastSecond) return std::nullopt;
    return TimePoint{std::chrono::seconds{since}};
}

}  // namespace lv
