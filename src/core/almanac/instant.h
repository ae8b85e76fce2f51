#pragma once
#include <cstdint>

#include "calendar/calendar_types.h"
#include "calendar/gregorian.h"
#include "calendar/instant_seconds.h"

namespace velor {

// The instant (UT seconds) at which a civil date begins, local midnight, in a
// zone zone_minutes ahead of UT.
inline std::int64_t local_midnight(CalendarTime date, int zone_minutes) {
    date.hour = 0;
    date.minute = 0;
    date.second = 0;
    return seconds_of(date_to_day_time(date)) - static_cast<std::int64_t>(zone_minutes) * 60;
}

// The civil date (Gregorian, with weekday) at an instant in the zone.
inline CalendarTime local_date_at(std::int64_t seconds, int zone_minutes) {
    CalendarTime date =
        day_time_to_gregorian(day_time_of(seconds + static_cast<std::int64_t>(zone_minutes) * 60));
    date.hour = 0;
    date.minute = 0;
    date.second = 0;
    return date;
}

// The civil date n days after date.
inline CalendarTime date_after(CalendarTime date, int days) {
    date.hour = 12;
    date.minute = 0;
    date.second = 0;
    CalendarTime next = day_time_to_gregorian(day_time_of(seconds_of(date_to_day_time(date)) +
                                                          static_cast<std::int64_t>(days) * 86400));
    next.hour = 0;
    return next;
}

}  // namespace velor
