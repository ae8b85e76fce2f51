#include "reckoning/ayanamsa.h"

#include "ephemeris/exact_arithmetic.h"

namespace velor {

double sidereal_longitude(DayTime t, double tropical_longitude) {
    // The seconds are not used: the ayanamsa is constant through each day.
    const double ayanamsa = (t.day + 552000.0) * 6.6368739e-07;
    return tropical_longitude - ayanamsa;
}

}  // namespace velor
