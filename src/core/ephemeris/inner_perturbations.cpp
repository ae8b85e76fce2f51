#include "ephemeris/inner_perturbations.h"

#include <cmath>
#include <limits>

#include "base/angles.h"

namespace velor {
namespace {

double angle_value(const InnerAngles& angles, InnerAngle which) {
    return angles[static_cast<int>(which)];
}

double sum_inner_terms(std::span<const InnerTerm> terms, const InnerAngles& angles) {
    double sum = 0.0;
    for (const InnerTerm& term : terms) {
        sum = sum + term.coefficient * std::cos(inner_argument(term, angles));
    }
    return sum;
}

// An angle a routine is not given stays NaN, so a term that named it by
// mistake would show in the result instead of silently using zero.
InnerAngles angles_of(double m1, double m2, double m3, double m4, double ms) {
    return {m1, m2, m3, m4, ms};
}

constexpr double not_given = std::numeric_limits<double>::quiet_NaN();

}  // namespace

double inner_argument(const InnerTerm& term, const InnerAngles& angles) {
    double x = term.first.multiplier * angle_value(angles, term.first.angle);
    if (term.second.multiplier != 0.0) {
        x = x + term.second.multiplier * angle_value(angles, term.second.angle);
    }
    return x + term.phase;
}

PlanetPerturbations mercury_perturbations(double m1, double m2, double m4) {
    const InnerAngles a = angles_of(m1, m2, not_given, m4, not_given);
    PlanetPerturbations p;
    p.helio_longitude = sum_inner_terms(inner_series::mercury_longitude_terms, a);
    p.radius_vector = sum_inner_terms(inner_series::mercury_radius_terms, a);
    return p;
}

double venus_long_period(double t) { return deg_to_rad(0.00077 * std::sin(t * 2.6227 + 4.1406)); }

PlanetPerturbations venus_perturbations_given(double m2, double m4, double ms, double long_period) {
    const InnerAngles a = angles_of(not_given, m2, not_given, m4, ms);
    PlanetPerturbations p;
    p.mean_longitude = long_period;
    // The long-period term moves the planet along its orbit only, through
    // Kepler's equation; the longitude gets no separate share of it.
    p.mean_anomaly = p.mean_longitude;
    p.helio_longitude = sum_inner_terms(inner_series::venus_longitude_terms, a);
    p.radius_vector = sum_inner_terms(inner_series::venus_radius_terms, a);
    return p;
}

PlanetPerturbations mars_perturbations(double m2, double m3, double m4, double ms) {
    const InnerAngles a = angles_of(not_given, m2, m3, m4, ms);
    PlanetPerturbations p;
    const double arg = (3.0 * m4 - 8.0 * m3) + 4.0 * ms;
    p.mean_longitude = deg_to_rad(-(0.01133 * std::sin(arg) + 0.00933 * std::cos(arg)));
    p.mean_anomaly = p.mean_longitude;
    p.helio_longitude = sum_inner_terms(inner_series::mars_longitude_terms, a);
    p.radius_vector = sum_inner_terms(inner_series::mars_radius_terms, a);
    return p;
}

}  // namespace velor
