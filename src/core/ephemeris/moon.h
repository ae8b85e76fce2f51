#pragma once
#include "calendar/calendar_types.h"
#include "ephemeris/body_position.h"
#include "base/exact_arithmetic.h"

namespace velor {

// Geocentric position of the Moon from its six mean elements, their
// long-period corrections and the 50-term longitude, 45-term latitude and
// 30-term parallax series.
//   longitude    true equinox of date: in [0, 2pi) before the nutation in
//                longitude is added, and not reduced again after it
//   latitude     ecliptic latitude, either sign
//   mean_anomaly the corrected M', in (-pi, pi]
//   parallax     equatorial horizontal parallax
BodyPosition moon_position(DayTime t);

// The same without the parallax series (parallax 0.0), for a caller that
// does not use it: every other field is moon_position's.
BodyPosition moon_position_without_parallax(DayTime t);

// moon_position's longitude alone, to the last bit, without the latitude
// and parallax series: for the searches that follow the Moon's longitude.
double moon_longitude(DayTime t);

// The same longitude with the nutation in longitude it holds
// (nutation_in_longitude's value, computed once), for a caller that takes
// the nutation out again.
struct MoonLongitude {
    double longitude = 0.0;  // moon_longitude's
    double nutation = 0.0;   // nutation_in_longitude's
};
MoonLongitude moon_longitude_and_nutation(DayTime t);

// Longitude of the mean ascending node, in (-pi, pi]: no long-period
// correction, no nutation, and not brought into [0, 2pi).
double moon_mean_node(DayTime t);

}  // namespace velor
