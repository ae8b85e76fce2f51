#pragma once
#include "calendar/calendar_types.h"

namespace velor {

// Delta T = TT - UT in seconds at a UT instant: the polynomials of Espenak
// and Meeus ("Five Millennium Canon of Solar Eclipses: -1999 to +3000",
// NASA/TP-2006-214141, 2006; the expressions as published with the canon),
// which follow the observed values of Morrison and Stephenson (2004) and the
// IERS to 2005 and extrapolate to 2150, and outside -500 to 2150 the
// long-term parabola -20 + 32 u^2, u = (year - 1820) / 100, that they join.
// The year is the instant's decimal year (Julian years from J2000.0). No
// correction for a lunar theory's secular acceleration is made.
double delta_t_seconds(DayTime ut);

}  // namespace velor
