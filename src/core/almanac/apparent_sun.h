#pragma once
#include "calendar/calendar_types.h"
#include "ephemeris/sun.h"
#include "reckoning/ayanamsa_choice.h"

namespace velor {

// The program's Sun with the aberration added, on the mean equinox of date
// (radians, not reduced): the Sun seen, whose entries into the signs and
// whose rising the almanac counts.
double aberrated_sun_longitude(DayTime t);

// Its sidereal longitude under the choice (radians, not reduced) at a UT
// instant, the theory read at theory_instant (TT but under velor).
double sun_sidereal_longitude(const AyanamsaChoice& choice, DayTime t);

// Where the Sun seen stands for a place: its hour angle (radians, west of the
// meridian, not reduced) and declination, the nutation evaluated once; and
// the parallax field of the Sun's record, which tells its distance.
struct SunSight {
    double hour_angle;
    double declination;
    double parallax;
};
SunSight sun_sight(DayTime t, double east_longitude);

}  // namespace velor
