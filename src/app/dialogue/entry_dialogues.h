#pragma once
#include <optional>
#include <string_view>

#include "calendar/calendar_types.h"
#include "console/console.h"

namespace velor {

// The instructions' line on the clock the time is read on.
inline constexpr std::string_view universal_time_line =
    "\tThe time is Universal Time (Almost same as GMT).\n";

// The date and time: year, month, day, hour and minute, each with its fixed
// default and bounds; second 30, weekday not set. The instructions tell the
// clock in clock_line (Universal Time unless the dialogue runs in a zone).
// Nothing when input ended.
std::optional<CalendarTime> ask_date_time(Console& console,
                                          std::string_view clock_line = universal_time_line);

// The place, in radians, east and north positive. Degrees and minutes are
// taken each with its own sign. Nothing when input ended.
std::optional<double> ask_longitude(Console& console);
std::optional<double> ask_latitude(Console& console);

// The same with the fields' defaults those of an angle in degrees (a
// place's): its whole minutes of arc, rounded to the nearest, as degrees
// and minutes of the same sign (-43.2 is -43 and -12).
std::optional<double> ask_longitude(Console& console, double default_degrees);
std::optional<double> ask_latitude(Console& console, double default_degrees);

}  // namespace velor
