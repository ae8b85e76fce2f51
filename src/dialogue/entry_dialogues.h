#pragma once
#include <optional>

#include "calendar/calendar_types.h"
#include "console/console.h"

namespace velor {

// The date and Universal Time: year, month, day, hour and minute, each with
// its fixed default and bounds; second 30, weekday not set. Nothing when
// input ended.
std::optional<CalendarTime> ask_date_time(Console& console);

// The place, in radians, east and north positive. Degrees and minutes are
// taken each with its own sign. Nothing when input ended.
std::optional<double> ask_longitude(Console& console);
std::optional<double> ask_latitude(Console& console);

}  // namespace velor
