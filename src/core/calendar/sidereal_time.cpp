#include "calendar/sidereal_time.h"

#include <cstdint>

#include "calendar/gregorian.h"
#include "base/angles.h"

namespace velor {

double sidereal_offset(CalendarTime date) {
    const DayTime t = date_to_day_time(date);
    const double d = t.day + t.seconds / 86400.0;

    // 0h UT on January 1 of the date's year.
    CalendarTime year_start = date;
    year_start.month = 1;
    year_start.day = 1;
    year_start.hour = 0;
    year_start.minute = 0;
    year_start.second = 0;
    const DayTime t0 = date_to_day_time(year_start);
    const double d0 = t0.day + t0.seconds / 86400.0;

    const double big_t0 = d0 / 36525.0;
    const double r0 = (big_t0 * 2.581e-05 + 0.051262) * big_t0 + 6.6460656;
    // The 2400 hours a century are taken relative to the whole years since
    // 1900 (historical numbering), which keeps the large multiple of 24 hours
    // out of the sum.
    const std::int32_t y = date.year - 1900;
    const double k = (big_t0 - static_cast<double>(y) / 100.0) * 2400.0;
    const double b = 24.0 - r0 - k;
    const double x = (d - d0) * 0.0657098 - b;
    return x * 3600.0 / 86400.0 * two_pi;
}

}  // namespace velor
