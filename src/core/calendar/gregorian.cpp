#include "calendar/gregorian.h"

#include <cstdint>

#include "base/exact_arithmetic.h"

namespace velor {

const CalendarScheme gregorian_scheme{
    693960,
    {
        31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31,  // leap year
        31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31,
        31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31,
        31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31,
    }};

const std::array<const char*, 12> english_month_names = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

const std::array<const char*, 7> english_weekday_names = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

const std::array<const char*, 7> tamil_weekday_names = {
    "NYaayar", "Thingal", "Sevvaay", "Budhan", "Viyaazhan", "Velli", "Sani"};

// Preconditions: the year fits in 16 bits (any value, 0 meaning 1 BC); month,
// day, hour, minute and second are small enough that the day count and the
// seconds stay within 32 bits (the dialogue keeps them far inside). Values
// beyond a month's or a day's end are not refused: they count on.
DayTime date_to_day_time(CalendarTime date) {
    // Astronomical year count: 1 BC is 0, 2 BC is -1; an entered 0 stays 0.
    std::int32_t y = date.year;  // [-32768, 32767]
    if (y < 0) y = y + 1;        // [-32767, 32767]

    // January and February are months 13 and 14 of the year before, so the
    // leap day ends the counted year.
    std::int32_t m = date.month;
    if (m < 3) {
        m = m + 12;
        y = y - 1;  // [-32768, 32766]
    }

    // floor(365.25 * y) and the Gregorian correction 2 - a + floor(a / 4),
    // a = floor(y / 100), on integers only, with floors for negative years.
    std::int32_t yd;  // |yd| <= 11968512
    std::int32_t g;   // [-244, 248]
    if (y >= 0) {
        yd = 365 * y + y / 4;
        g = 2 - y / 100 + (y / 100) / 4;
    } else {
        const std::int32_t n = -y;  // [1, 32768]
        yd = -(365 * n + (n + 3) / 4);
        g = 2 + (n - 1) / 100 - (n - 1) / 400;
    }

    // floor(30.6 * (m + 1)): days from March 1 to the first of month m.
    const std::int32_t md = (306 * (m + 1)) / 10;  // [122, 459] for months 1..12

    std::int32_t day_count = yd + g + md + date.day - 694025;
    std::int32_t seconds = (60 * date.hour + date.minute) * 60 + date.second - 43200;
    // Before noon the instant belongs to the astronomical day of the eve.
    if (seconds < 0) {
        seconds = seconds + 86400;
        day_count = day_count - 1;
    }
    return DayTime{day_count, seconds};
}

CalendarTime day_time_to_gregorian(DayTime t) { return break_down_day_time(t, gregorian_scheme); }

}  // namespace velor
