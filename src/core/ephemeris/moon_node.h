#pragma once
#include "calendar/calendar_types.h"

namespace velor {

// Longitude of the Moon's true ascending node, radians in (-pi, pi]: the
// osculating node, where the plane through the Earth's centre that holds the
// Moon's geocentric position and velocity crosses the ecliptic going north.
// The position is moon_position's (ecliptic and true equinox of date, the
// nutation in longitude included) and the velocity a symmetric difference of
// it ten minutes either side. The Moon's distance leaves the plane
// unchanged, so its longitude and latitude alone fix the node.
// Against ERFA's moon98 (tests/almanac/fixtures/true_node.csv) it agrees
// within about 1 arc minute RMS and 3.3 at most over 1800 to 2100.
double moon_true_node(DayTime t);

}  // namespace velor
