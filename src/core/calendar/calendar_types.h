#pragma once
#include <cstdint>

namespace velor {

// An instant in Universal Time: whole days from 1899 December 31 12:00 UT
// (Julian Day 2415020.0) and seconds past the noon that begins that day.
// Invariant kept by every producer: 0 <= seconds <= 86399.
struct DayTime {
    std::int32_t day = 0;
    std::int32_t seconds = 0;
    friend bool operator==(const DayTime&, const DayTime&) = default;
};

// A calendar date and time of day, Gregorian or Tamil solar.
// Years use historical numbering: BC negative, no year 0 is ever produced.
struct CalendarTime {
    std::int16_t weekday = 0;  // 0 Sunday .. 6 Saturday
    std::int16_t year = 0;
    std::int16_t month = 1;    // 1 .. 12
    std::int16_t day = 1;
    std::int16_t hour = 0;
    std::int16_t minute = 0;
    std::int16_t second = 0;
    friend bool operator==(const CalendarTime&, const CalendarTime&) = default;
};

// Days (with fraction) from the epoch, as every ephemeris routine forms it.
inline double day_time_days(DayTime t) { return t.day + t.seconds / 86400.0; }

// Julian centuries from the epoch.
inline double day_time_centuries(DayTime t) { return day_time_days(t) / 36525.0; }

}  // namespace velor
