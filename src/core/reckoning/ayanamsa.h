#pragma once
#include "calendar/calendar_types.h"

namespace velor {

// The ayanamsa of the instant in radians: a straight line in whole days that
// is zero on day -552000 (AD 388 September 3). The seconds are not used.
double ayanamsa(DayTime t);

// Tropical to sidereal longitude (radians): subtracts the ayanamsa. The result
// is not reduced to one turn.
double sidereal_longitude(DayTime t, double tropical_longitude);

}  // namespace velor
