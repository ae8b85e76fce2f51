#include "reckoning/lagnam.h"

#include <algorithm>
#include <cmath>

#include "calendar/gregorian.h"
#include "calendar/sidereal_time.h"
#include "base/angles.h"
#include "ephemeris/nutation.h"

namespace velor {
namespace {

double true_obliquity(DayTime t) { return mean_obliquity(t) + nutation_in_obliquity(t); }

// The right ascension ecliptic_to_equatorial gives for a point on the
// ecliptic: at latitude 0 its latitude term is 0.0 / 1.0 times the sine of
// the obliquity, an exact zero whose subtraction leaves the other term as it
// is, so only the longitude's sine and cosine are needed.
double ecliptic_right_ascension(double obliquity, double longitude) {
    return std::atan2(std::sin(longitude) * std::cos(obliquity), std::cos(longitude));
}

}  // namespace

Equatorial ecliptic_to_equatorial(DayTime t, double longitude, double latitude) {
    return ecliptic_to_equatorial(true_obliquity(t), longitude, latitude);
}

Equatorial ecliptic_to_equatorial(double obliquity, double longitude, double latitude) {
    // Keeps the division finite at the ecliptic poles.
    double cos_latitude = std::cos(latitude);
    if (-1e-20 < cos_latitude && cos_latitude < 1e-20) cos_latitude = 1e-20;
    const double right_ascension =
        std::atan2(std::sin(longitude) * std::cos(obliquity) -
                       (std::sin(latitude) / cos_latitude) * std::sin(obliquity),
                   std::cos(longitude));
    const double declination =
        std::asin(std::sin(latitude) * std::cos(obliquity) +
                  cos_latitude * std::sin(obliquity) * std::sin(longitude));
    return Equatorial{right_ascension, declination};
}

double lagnam_longitude(CalendarTime date, Observer observer) {
    const double time_of_day =
        ((date.second / 60.0 + date.minute) / 60.0 + date.hour) / 24.0 * two_pi;
    // Local sidereal time as an angle, not reduced.
    const double theta = time_of_day + sidereal_offset(date) + observer.longitude;
    const DayTime t = date_to_day_time(date);
    const double obliquity = true_obliquity(t);

    // At a pole the horizon is the equator and no point rises; just short of
    // it the cosine of the latitude keeps its sign and the tangent is finite.
    const double polar_limit = deg_to_rad(5399 / 60.0);
    const double latitude = std::clamp(observer.latitude, -polar_limit, polar_limit);

    // The ecliptic meets the horizon where this arc tangent points; of the
    // two intersections, opposite each other, this one is the rising one
    // except, at times, beyond the polar circles.
    double longitude =
        std::atan2(std::cos(theta), -(std::sin(theta) * std::cos(obliquity) +
                                      std::tan(latitude) * std::sin(obliquity)));

    // A point with a positive sine of its hour angle is west of the meridian,
    // setting; the rising intersection is then the other one.
    if (std::sin(theta - ecliptic_right_ascension(obliquity, longitude)) > 0) longitude = longitude + pi;

    while (longitude < 0) longitude = longitude + two_pi;
    while (longitude >= two_pi) longitude = longitude - two_pi;
    return longitude;
}

}  // namespace velor
