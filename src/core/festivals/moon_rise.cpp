#include "festivals/moon_rise.h"

#include <algorithm>
#include <cmath>

#include "almanac/instant.h"
#include "almanac/search.h"
#include "base/angles.h"
#include "calendar/gregorian.h"
#include "calendar/sidereal_time.h"
#include "ephemeris/moon.h"
#include "ephemeris/nutation.h"
#include "reckoning/lagnam.h"

namespace velor {
namespace {

// The reference ellipsoid and the Moon's radius: Meeus, Astronomical
// Algorithms (2nd ed.), ch. 11 and 55.
constexpr double earth_radius_km = 6378.14;
constexpr double flattening = 1.0 / 298.257;
constexpr double moon_radius_km = 1737.4;
constexpr double refraction_arcmin = 34.0;
constexpr std::int64_t sample_seconds = 20 * 60;

}  // namespace

double moon_upper_limb_height(DayTime t, Observer place) {
    const BodyPosition moon = moon_position(t);
    const Nutation n = nutation(t);
    const double obliquity = mean_obliquity(t) + n.obliquity;
    const Equatorial e = ecliptic_to_equatorial(obliquity, moon.longitude, moon.latitude);
    const CalendarTime date = day_time_to_gregorian(t);
    const double time_of_day =
        ((date.second / 60.0 + date.minute) / 60.0 + date.hour) / 24.0 * two_pi;
    const double sidereal = time_of_day + sidereal_offset(date) + n.longitude * std::cos(obliquity);
    const double hour_angle = sidereal + place.longitude - e.right_ascension;

    // Geocentric vectors in Earth radii: x toward the meridian on the
    // equator, y toward the west, z toward the north pole.
    const double r = 1.0 / std::sin(moon.parallax);
    const double mx = r * std::cos(e.declination) * std::cos(hour_angle);
    const double my = r * std::cos(e.declination) * std::sin(hour_angle);
    const double mz = r * std::sin(e.declination);
    const double u = std::atan((1.0 - flattening) * std::tan(place.latitude));
    const double ox = std::cos(u);
    const double oz = (1.0 - flattening) * std::sin(u);
    const double tx = mx - ox;
    const double tz = mz - oz;
    const double distance = std::sqrt(tx * tx + my * my + tz * tz);
    // The local vertical is the ellipsoid's normal, at the geodetic latitude.
    const double sine = (tx * std::cos(place.latitude) + tz * std::sin(place.latitude)) / distance;
    const double altitude = std::asin(std::clamp(sine, -1.0, 1.0));
    const double semidiameter = std::asin(moon_radius_km / (distance * earth_radius_km));
    return altitude + refraction_arcmin / 60.0 * radians_per_degree + semidiameter;
}

MoonRiseSet moon_rise_set(std::int64_t from, std::int64_t to, Observer place) {
    MoonRiseSet result;
    if (to <= from) return result;
    const auto above = [&](std::int64_t s) {
        return moon_upper_limb_height(day_time_of(s), place) >= 0.0;
    };
    std::int64_t before = from - 1;
    bool was_above = above(before);
    while (before < to - 1 && !(result.rise && result.set)) {
        const std::int64_t after = std::min(before + sample_seconds, to - 1);
        const bool is_above = above(after);
        if (is_above != was_above) {
            const std::int64_t change = first_second_reached(
                before, after, [&](std::int64_t s) { return above(s) == is_above; });
            std::optional<std::int64_t>& slot = is_above ? result.rise : result.set;
            if (!slot) slot = change;
        }
        before = after;
        was_above = is_above;
    }
    return result;
}

}  // namespace velor
