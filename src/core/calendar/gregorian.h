#pragma once
#include <array>

#include "calendar/calendar_breakdown.h"
#include "calendar/calendar_types.h"

namespace velor {

// Date and Universal Time (weekday ignored) to a DayTime. Proleptic
// Gregorian calendar; an input year 0 is taken as 1 BC. A day past the end of
// its month counts on into the next month.
DayTime date_to_day_time(CalendarTime date);

// A DayTime to its Gregorian date with weekday, historical year numbering.
CalendarTime day_time_to_gregorian(DayTime t);

// Epoch offset 693960 (N = 0 is 1 January of astronomical year 0) and the
// month lengths of a four-year block that begins with a leap year.
extern const CalendarScheme gregorian_scheme;

extern const std::array<const char*, 12> english_month_names;
extern const std::array<const char*, 7> english_weekday_names;
extern const std::array<const char*, 7> tamil_weekday_names;

}  // namespace velor
