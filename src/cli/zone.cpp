#include "cli/zone.h"

#include "calendar/gregorian.h"
#include "cli/entries.h"

namespace velor {

DayTime shift_day_time(DayTime t, int seconds) {
    constexpr int day_seconds = 86400;
    // Floor division, so that an instant before noon falls on the day before.
    const int total = t.seconds + seconds;
    int days = total / day_seconds;
    int rest = total % day_seconds;
    if (rest < 0) {
        rest += day_seconds;
        --days;
    }
    return DayTime{t.day + days, rest};
}

CalendarTime ut_entries(CalendarTime local, int offset_minutes) {
    local.weekday = 0;
    // An offset of 330 minutes moves the instant back by 19800 seconds.
    const DayTime ut = shift_day_time(date_to_day_time(local), -offset_minutes * 60);
    CalendarTime entries = day_time_to_gregorian(ut);
    entries.weekday = 0;  // the dialogue leaves it unset
    return entries;
}

bool ut_year_admitted(CalendarTime ut) {
    return ut.year >= lowest_year && ut.year <= highest_year;
}

}  // namespace velor
