#include "ephemeris/planet_elements.h"

#include <cmath>

#include "base/angles.h"

namespace velor {
namespace {

double cubic(double p0, double p1, double p2, double p3, double t) {
    return ((p3 * t + p2) * t + p1) * t + p0;
}

}  // namespace

PlanetElementSet planet_elements(DayTime t) {
    const double big_t = (t.day + t.seconds / 86400.0) / 36525.0;
    PlanetElementSet result{};
    for (int k = 0; k < planet_count; ++k) {
        const std::array<double, 23>& c = planet_element_table[k];
        PlanetElements& e = result[k];
        // Whole revolutions of the linear term are dropped before it becomes
        // degrees, which keeps the sum small for any date.
        double l = (c[0] + 360.0 * unit_fraction(c[1] * big_t)) + ((c[3] * big_t + c[2]) * big_t) * big_t;
        if (std::isfinite(l)) {
            while (l < 0) l = l + 360.0;
            while (l >= 360.0) l = l - 360.0;
        }
        e.mean_longitude = l;
        // Not a derivative: the quadratic and cubic coefficients are simply
        // added, so the daily motion is the same for every instant.
        e.daily_motion = c[1] * 0.009856263 + (c[2] + c[3]) / 36525.0;
        e.perihelion = cubic(c[4], c[5], c[6], c[7], big_t);
        e.eccentricity = cubic(c[8], c[9], c[10], c[11], big_t);
        e.inclination = cubic(c[12], c[13], c[14], c[15], big_t);
        e.node = cubic(c[16], c[17], c[18], c[19], big_t);
        e.semi_major_axis = c[20];
        e.angular_diameter = c[21];
        e.magnitude = c[22];
    }
    return result;
}

}  // namespace velor
