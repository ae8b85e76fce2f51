#pragma once
#include "calendar/calendar_types.h"

namespace velor {

// Tropical to sidereal longitude (radians): subtracts the ayanamsa, a straight
// line in whole days that is zero on day -552000 (AD 388 September 3). The
// result is not reduced to one turn.
double sidereal_longitude(DayTime t, double tropical_longitude);

}  // namespace velor
