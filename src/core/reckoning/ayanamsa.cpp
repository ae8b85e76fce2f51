#include "reckoning/ayanamsa.h"

#include "base/exact_arithmetic.h"

namespace velor {

double ayanamsa(DayTime t) {
    // The seconds are not used: the ayanamsa is constant through each day.
    return (t.day + 552000.0) * 6.6368739e-07;
}

double sidereal_longitude(DayTime t, double tropical_longitude) {
    return tropical_longitude - ayanamsa(t);
}

}  // namespace velor
