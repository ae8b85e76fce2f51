#pragma once
#include "calendar/calendar_types.h"

namespace velor {

// The instant moved by a number of seconds (either sign), the day carried so
// that 0 <= seconds <= 86399 still holds.
DayTime shift_day_time(DayTime t, int seconds);

// The UT entries of a local date and time (dialogue bounds; day 32 and a day
// past a month's end count on as the dialogue lets them) in a zone `offset`
// minutes ahead of UT: the local entries to a DayTime, minus the offset, and
// its Gregorian breakdown as the dialogue would have received it typed:
// historical year, month, day, hour, minute and the second of the entries,
// weekday left unset. The year may leave -6000 to 6000 near those bounds.
CalendarTime ut_entries(CalendarTime local, int offset_minutes);

// Whether the year of UT entries lies within the dialogue's -6000 to 6000.
bool ut_year_admitted(CalendarTime ut);

}  // namespace velor
