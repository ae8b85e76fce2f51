#include "almanac/apparent_sun.h"

#include <cmath>

#include "base/angles.h"
#include "calendar/gregorian.h"
#include "calendar/sidereal_time.h"
#include "ephemeris/nutation.h"
#include "ephemeris/sun.h"
#include "reckoning/lagnam.h"

namespace velor {

double aberrated_sun_longitude(DayTime t) {
    return sun_position(t).longitude + deg_to_rad(aberration_arcsec / 3600.0);
}

double sun_sidereal_longitude(const AyanamsaChoice& choice, DayTime ut) {
    const DayTime t = theory_instant(choice, ut);
    return sidereal_from_mean_equinox(choice, t, aberrated_sun_longitude(t));
}

SunSight sun_sight(DayTime t, double east_longitude) {
    const BodyPosition sun = sun_position(t);
    const Nutation n = nutation(t);
    const double obliquity = mean_obliquity(t) + n.obliquity;
    const Equatorial e = ecliptic_to_equatorial(
        obliquity, sun.longitude + deg_to_rad(aberration_arcsec / 3600.0) + n.longitude,
        sun.latitude);
    const CalendarTime date = day_time_to_gregorian(t);
    const double time_of_day =
        ((date.second / 60.0 + date.minute) / 60.0 + date.hour) / 24.0 * two_pi;
    const double sidereal =
        time_of_day + sidereal_offset(date) + n.longitude * std::cos(obliquity);
    return SunSight{sidereal + east_longitude - e.right_ascension, e.declination, sun.parallax};
}

}  // namespace velor
