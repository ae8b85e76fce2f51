#pragma once
#include "calendar/calendar_types.h"
#include "base/exact_arithmetic.h"

namespace velor {

struct Nutation {
    double longitude = 0.0;  // nutation in longitude, radians
    double obliquity = 0.0;  // nutation in obliquity, radians
};

// Nutation in longitude and obliquity: a 13-term and a 9-term series in the
// mean arguments of the Sun, the Moon and the Moon's node.
Nutation nutation(DayTime t);

// Each of the two series alone, for a caller that needs only the one: the
// same values as nutation's two fields.
double nutation_in_longitude(DayTime t);
double nutation_in_obliquity(DayTime t);

// Mean obliquity of the ecliptic, radians, from a cubic in Julian centuries.
double mean_obliquity(DayTime t);

}  // namespace velor
