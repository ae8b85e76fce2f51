#pragma once
#include "calendar/calendar_types.h"
#include "reckoning/ayanamsa_choice.h"
#include "reckoning/lagnam.h"

namespace velor {

// The annual aberration, which the program's geometric Sun leaves out.
inline constexpr double aberration_arcsec = -20.496;

// The program's Sun with the aberration added, on the mean equinox of date
// (radians, not reduced): the Sun seen, whose entries into the signs and
// whose rising the almanac counts.
double aberrated_sun_longitude(DayTime t);

// Its sidereal longitude under the choice (radians, not reduced).
double sun_sidereal_longitude(const AyanamsaChoice& choice, DayTime t);

// Right ascension and declination of the Sun seen: the nutation in longitude
// added and the true obliquity of the instant.
Equatorial apparent_sun_equatorial(DayTime t);

// Greenwich apparent sidereal time (radians, not reduced): the program's mean
// sidereal time plus the equation of the equinoxes.
double apparent_sidereal_time(DayTime t);

}  // namespace velor
