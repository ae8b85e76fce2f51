#include "festivals/moon_rise.h"

#include <algorithm>
#include <array>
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

// The upper limb's side of the horizon at the 20-minute samples of a span
// and at the seconds their bisection asks, each told from a height computed
// nearby where that height lies farther from the horizon than the height
// can move in between: every side is the one a computed height would give,
// at a fraction of the cost. The topocentric altitude moves at most at the sky's turn times
// the cosine of the latitude (7.2921e-5 radians a second at most: the
// Moon's hour angle turns slower than the stars'), plus the Moon's own
// motion (under 3e-6 radians a second) and the change of its parallax as
// the observer turns (under 1.3e-6); 1e-5 more is allowed.
class LimbSides {
public:
    explicit LimbSides(Observer place)
        : place_(place), reach_(7.2921e-5 * std::fabs(std::cos(place.latitude)) + 1.0e-5) {}

    // The side at a second: told by any of the last heights computed that
    // lies far enough from the horizon, else computed.
    bool above(std::int64_t s) {
        for (int k = 0; k < count_; ++k) {
            const Known& h = known_[static_cast<std::size_t>(k)];
            if (std::fabs(h.height) > reach_ * static_cast<double>(std::llabs(s - h.at)) * 1.01)
                return h.height >= 0.0;
        }
        return height(s) >= 0.0;
    }

    // The height at a second, computed unless it is one of the last.
    double height(std::int64_t s) {
        for (int k = 0; k < count_; ++k)
            if (known_[static_cast<std::size_t>(k)].at == s) return known_[static_cast<std::size_t>(k)].height;
        const double h = moon_upper_limb_height(day_time_of(s), place_);
        known_[static_cast<std::size_t>(next_)] = Known{s, h};
        next_ = (next_ + 1) % kept;
        if (count_ < kept) ++count_;
        return h;
    }

private:
    // As many as a sample and the bisection of its interval compute.
    static constexpr int kept = 16;
    struct Known {
        std::int64_t at;
        double height;
    };
    Observer place_;
    double reach_;  // radians a second
    std::array<Known, kept> known_{};
    int count_ = 0;
    int next_ = 0;
};

// Whether the height, of opposite signs at two seconds at most a sample
// apart, changes sign only once between them: so where its slope keeps one
// sign, which it does where the mean slope between them exceeds what the
// slope can change by. Near the horizon (the heights here stay within 0.25
// radian of it) the altitude of a fixed point of the sky turning at w
// radians a second bends at most at 1.31 w^2 (from sin(alt) = sin(lat)
// sin(dec) + cos(lat) cos(dec) cos(H): alt'' = u''/cos(alt) + u'^2
// sin(alt)/cos^3(alt), |u'| <= w, |u''| <= w^2); the Moon's own motion and
// its parallax add under a tenth of that; 1.65 w^2 is allowed. The bisection
// of the interval and any other search of it then end on the same second.
bool one_change(std::int64_t a, double at_a, std::int64_t b, double at_b) {
    constexpr double w = 7.2921e-5;
    constexpr double most_bend = 1.65 * w * w;  // radians a second squared
    if (b - a < 4 || b - a > sample_seconds) return false;
    if (std::fabs(at_a) > 0.12 || std::fabs(at_b) > 0.12) return false;
    const double span = static_cast<double>(b - a);
    return std::fabs(at_b - at_a) / span > most_bend * span;
}

// A guess of the change between two seconds: the straight line's, then one
// secant step on the heights.
std::int64_t crossing_guess(std::int64_t a, double at_a, std::int64_t b, double at_b,
                            LimbSides& sides) {
    const auto line = [](std::int64_t x0, double h0, std::int64_t x1, double h1) -> std::int64_t {
        return x0 + std::llround(-h0 * static_cast<double>(x1 - x0) / (h1 - h0));
    };
    const std::int64_t first = std::clamp(line(a, at_a, b, at_b), a + 1, b - 1);
    const double at_first = sides.height(first);
    if ((at_first >= 0.0) == (at_b >= 0.0)) return std::clamp(line(a, at_a, first, at_first), a + 1, b);
    return std::clamp(line(first, at_first, b, at_b), a + 1, b);
}

// The sampling of moon_rise_set, stopping once `done` holds of the result.
template <class Done>
MoonRiseSet sampled_rise_set(std::int64_t from, std::int64_t to, Observer place, Done done) {
    MoonRiseSet result;
    if (to <= from) return result;
    LimbSides sides(place);
    const auto above = [&](std::int64_t s) { return sides.above(s); };
    std::int64_t before = from - 1;
    bool was_above = sides.above(before);
    while (before < to - 1 && !done(result)) {
        const std::int64_t after = std::min(before + sample_seconds, to - 1);
        const bool is_above = sides.above(after);
        if (is_above != was_above) {
            const auto reached = [&](std::int64_t s) { return above(s) == is_above; };
            const std::int64_t change = one_change(before, sides.height(before), after,
                                                   sides.height(after))
                                            ? first_second_reached_near(
                                                  before, after,
                                                  crossing_guess(before, sides.height(before),
                                                                 after, sides.height(after),
                                                                 sides),
                                                  reached)
                                            : first_second_reached(before, after, reached);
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
