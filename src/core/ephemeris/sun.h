#pragma once
#include "calendar/calendar_types.h"
#include "ephemeris/body_position.h"
#include "base/exact_arithmetic.h"

namespace velor {

// Geometric position of the Sun, mean equinox of date (no nutation, no
// aberration): a Keplerian orbit with slowly varying elements plus five small
// periodic terms in longitude and five in distance.
//   longitude    in [0, 2pi)
//   latitude     always 2.9089e-06
//   mean_anomaly the value handed to solve_kepler, in (-pi, pi]
//   parallax     4.26345e-05 / R, R the distance in astronomical units; the
//                planets recover R from it, so the layout is fixed.
BodyPosition sun_position(DayTime t);

// The annual aberration in longitude (seconds of arc), which the geometric
// Sun above leaves out: what the almanac's Sun and the horoscope's Sun in the
// modern zodiacs add to be the Sun seen.
inline constexpr double aberration_arcsec = -20.496;

}  // namespace velor
