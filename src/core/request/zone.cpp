/*
 * Converts local entries to UT by moving the instant in whole seconds and reading it back as a
 * Gregorian date; the year range is a separate check, left to the caller.
 */
#include "request/zone.h"

#include "calendar/gregorian.h"
#include "calendar/instant_seconds.h"
#include "request/entries.h"

namespace velor {

DayTime shift_day_time(DayTime t, int seconds) { return day_time_of(seconds_of(t) + seconds); }

CalendarTime ut_entries(CalendarTime local, int offset_minutes) {
    local.weekday = 0;
    // The offset is subtracted: at 330 minutes, 03:00 on 1 January becomes 21:30 on 31 December of
    // the year before.
    const DayTime ut = shift_day_time(date_to_day_time(local), -offset_minutes * 60);
    CalendarTime entries = day_time_to_gregorian(ut);
    entries.weekday = 0;  // the dialogue leaves it unset
    return entries;
}

bool ut_year_admitted(CalendarTime ut) {
    return ut.year >= lowest_year && ut.year <= highest_year;
}

}  // namespace velor
