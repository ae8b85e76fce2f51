#pragma once
#include "calendar/calendar_types.h"

namespace velor {

// Greenwich mean sidereal time minus Universal Time, as an angle in radians,
// for a Gregorian date and Universal Time (weekday ignored). Not reduced to
// any range; typically negative. Adding the time of day as an angle gives the
// Greenwich sidereal time.
double sidereal_offset(CalendarTime date);

}  // namespace velor
