#pragma once
#include <array>

#include "calendar/calendar_breakdown.h"
#include "calendar/calendar_types.h"

namespace velor {

// A DayTime to its date in the Tamil solar calendar: the era year, month 1
// ("Chitthirai") to 12, day 1 to 32, with the Gregorian weekday and the
// Universal Time of day. Same preconditions as the Gregorian breakdown.
CalendarTime day_time_to_tamil(DayTime t);

// Index into year_names of the name of a Tamil era year: (year + 12) mod 60
// with the remainder of truncating division. Below year -12, where that
// remainder would be negative, the non-negative remainder is taken so the
// index always lies in 0 to 59 and the cycle runs on without a break.
int year_name_index(int tamil_year);

// Epoch offset 1826474 (N = 0 is 1 "Chitthirai" of Tamil year -1, 3102 BC
// April 13) and the month lengths of a four-year block whose third year
// carries the leap day.
extern const CalendarScheme tamil_scheme;

extern const std::array<const char*, 12> tamil_month_names;
extern const std::array<const char*, 60> year_names;

}  // namespace velor
