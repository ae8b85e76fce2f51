#include "ephemeris/moon_node.h"

#include <cmath>

#include "base/angles.h"
#include "calendar/instant_seconds.h"
#include "ephemeris/moon.h"

namespace velor {
namespace {

constexpr std::int64_t step_seconds = 600;

// A unit vector toward ecliptic longitude and latitude (radians).
struct Direction {
    double x, y, z;
};

Direction toward(double longitude, double latitude) {
    return {std::cos(latitude) * std::cos(longitude), std::cos(latitude) * std::sin(longitude),
            std::sin(latitude)};
}

}  // namespace

double moon_true_node(DayTime t) {
    const std::int64_t now = seconds_of(t);
    const BodyPosition before = moon_position_without_parallax(day_time_of(now - step_seconds));
    const BodyPosition at = moon_position_without_parallax(t);
    const BodyPosition after = moon_position_without_parallax(day_time_of(now + step_seconds));

    // The direction's rate, radians a second, from the rates of its angles;
    // the longitude's change is taken across the turn.
    const double span = 2.0 * static_cast<double>(step_seconds);
    const double dl = std::remainder(after.longitude - before.longitude, two_pi) / span;
    const double db = (after.latitude - before.latitude) / span;
    const double l = at.longitude;
    const double b = at.latitude;
    const Direction u = toward(l, b);
    const Direction du = {-std::sin(b) * std::cos(l) * db - std::cos(b) * std::sin(l) * dl,
                          -std::sin(b) * std::sin(l) * db + std::cos(b) * std::cos(l) * dl,
                          std::cos(b) * db};

    // The orbit's pole h = u x du; an ascending node at longitude N has its
    // pole at (sin i sin N, -sin i cos N, cos i).
    const double hx = u.y * du.z - u.z * du.y;
    const double hy = u.z * du.x - u.x * du.z;
    return std::atan2(hx, -hy);
}

}  // namespace velor
