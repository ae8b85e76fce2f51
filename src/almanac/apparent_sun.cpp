/*
 * Builds the Sun as seen from the geometric Sun in stages: aberration alone shifts the longitude
 * that the sidereal reckoning starts from, while the equatorial place and the sidereal time also
 * take in nutation.
 */
#include "almanac/apparent_sun.h"

#include <cmath>

#include "base/angles.h"
#include "calendar/gregorian.h"
#include "calendar/sidereal_time.h"
#include "ephemeris/nutation.h"
#include "ephemeris/sun.h"

namespace velor {

double aberrated_sun_longitude(DayTime t) {
    return sun_position(t).longitude + deg_to_rad(aberration_arcsec / 3600.0);
}

double sun_sidereal_longitude(const AyanamsaChoice& choice, DayTime t) {
    return sidereal_from_mean_equinox(choice, t, aberrated_sun_longitude(t));
}

Equatorial apparent_sun_equatorial(DayTime t) {
    const BodyPosition sun = sun_position(t);
    const double longitude =
        sun.longitude + deg_to_rad(aberration_arcsec / 3600.0) + nutation(t).longitude;
    return ecliptic_to_equatorial(t, longitude, sun.latitude);
}

double apparent_sidereal_time(DayTime t) {
    const CalendarTime date = day_time_to_gregorian(t);
    // Seconds fold into minutes and minutes into hours, so 18:30:00 gives 18.5 / 24 of a turn,
    // about 4.843 radians.
    const double time_of_day =
        ((date.second / 60.0 + date.minute) / 60.0 + date.hour) / 24.0 * two_pi;
    const Nutation n = nutation(t);
    const double obliquity = mean_obliquity(t) + n.obliquity;
    return time_of_day + sidereal_offset(date) + n.longitude * std::cos(obliquity);
}

}  // namespace velor
