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

namespace {

// The upper limb's side of the horizon at the 20-minute samples of a span,
// each sample told from the last height computed where that height lies
// farther from the horizon than the height can move in between: every
// sample's side is the one a computed height would give, at a fraction of
// the cost. The topocentric altitude moves at most at the sky's turn times
// the cosine of the latitude (7.2921e-5 radians a second at most: the
// Moon's hour angle turns slower than the stars'), plus the Moon's own
// motion (under 3e-6 radians a second) and the change of its parallax as
// the observer turns (under 1.3e-6); 1e-5 more is allowed.
class LimbSides {
public:
    explicit LimbSides(Observer place)
        : place_(place), reach_(7.2921e-5 * std::fabs(std::cos(place.latitude)) + 1.0e-5) {}

    bool above(std::int64_t s) {
        if (known_ && std::fabs(height_) > reach_ * static_cast<double>(std::llabs(s - at_)) * 1.01)
            return height_ >= 0.0;
        return measured(s) >= 0.0;
    }

    // The height itself, for the bisection of a change; any height computed
    // tells the samples after it.
    double measured(std::int64_t s) {
        height_ = moon_upper_limb_height(day_time_of(s), place_);
        at_ = s;
        known_ = true;
        return height_;
    }

private:
    Observer place_;
    double reach_;  // radians a second
    bool known_ = false;
    std::int64_t at_ = 0;
    double height_ = 0.0;
};

// The sampling of moon_rise_set, stopping once `done` holds of the result.
template <class Done>
MoonRiseSet sampled_rise_set(std::int64_t from, std::int64_t to, Observer place, Done done) {
    MoonRiseSet result;
    if (to <= from) return result;
    LimbSides sides(place);
    const auto above = [&](std::int64_t s) { return sides.measured(s) >= 0.0; };
    std::int64_t before = from - 1;
    bool was_above = sides.above(before);
    while (before < to - 1 && !done(result)) {
        const std::int64_t after = std::min(before + sample_seconds, to - 1);
        const bool is_above = sides.above(after);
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

}  // namespace

MoonRiseSet moon_rise_set(std::int64_t from, std::int64_t to, Observer place) {
    return sampled_rise_set(from, to, place,
                            [](const MoonRiseSet& r) { return r.rise && r.set; });
}

std::optional<std::int64_t> first_moonrise(std::int64_t from, std::int64_t to, Observer place) {
    return sampled_rise_set(from, to, place, [](const MoonRiseSet& r) { return r.rise.has_value(); })
        .rise;
}

}  // namespace velor
