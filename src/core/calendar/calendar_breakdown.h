#pragma once
#include <array>
#include <cstdint>

#include "calendar/calendar_types.h"

namespace velor {

// What tells one arithmetic calendar of the 400-year kind from another: the
// day number of its cycle start and the month lengths of one four-year block.
struct CalendarScheme {
    // Added to the civil day count (0 = 1899 December 31) to give N, the day
    // count from the first day of a 400-year cycle.
    std::int32_t epoch_offset;
    // Four years of twelve months, first month first, totalling 1461 days.
    // Its second year, which must be a common one, also lays out each of the
    // four leapless years that open a century other than the first of its
    // cycle.
    std::array<std::int16_t, 48> month_days;
};

// The breakdown of a DayTime into a date of the scheme: the civil day (change
// at midnight UT) with its weekday, 400-year cycles of 146097 days, centuries,
// four-year blocks, the month walk, historical year numbering (no year 0) and
// the time of day.
// Preconditions: 0 <= t.seconds <= 129599 (at most one day is carried out of
// the seconds); t.day + 1 + scheme.epoch_offset fits in 32 bits; the
// resulting year fits in 16 bits.
CalendarTime break_down_day_time(DayTime t, const CalendarScheme& scheme);

}  // namespace velor
