#include "ephemeris/planet_positions.h"

#include <cmath>

#include "base/angles.h"
#include "ephemeris/inner_perturbations.h"
#include "ephemeris/jupiter_perturbations.h"
#include "ephemeris/saturn_perturbations.h"

namespace velor {
namespace {

// Into (-pi, pi] by whole turns; a non-finite angle is returned as it is so
// the loops always end.
double reduce_half_turn(double x) {
    if (!std::isfinite(x)) return x;
    while (x > pi) x = x - two_pi;
    while (x <= -pi) x = x + two_pi;
    return x;
}

double reduce_full_turn(double x) {
    if (!std::isfinite(x)) return x;
    while (x < 0) x = x + two_pi;
    while (x >= two_pi) x = x - two_pi;
    return x;
}

}  // namespace

OrbitPlane orbit_plane(const PlanetElements& e) {
    const double incl = deg_to_rad(e.inclination);
    return {deg_to_rad(e.node), std::sin(incl), std::cos(incl)};
}

OrbitPlanes orbit_planes(const PlanetElementSet& elements) {
    OrbitPlanes planes;
    for (int i = 0; i < planet_count; ++i) planes[i] = orbit_plane(elements[i]);
    return planes;
}

GeocentricPlanet geocentric_planet(int k, const PlanetElements& e, const OrbitPlane& plane, double mean_anomaly,
                                   const PlanetPerturbations& p, double earth_longitude, double earth_distance) {
    const double ecc = e.eccentricity + p.eccentricity;
    const double m = mean_anomaly + p.mean_anomaly;
    const double nu = true_anomaly(solve_kepler(m, ecc), ecc);
    const double r = (e.semi_major_axis + p.semi_major_axis) * (1.0 - ecc * ecc) / (1.0 + ecc * std::cos(nu));
    // The orbit longitude is assembled in degrees, where the perihelion is.
    const double l = deg_to_rad((rad_to_deg(nu) + e.perihelion) + rad_to_deg(p.mean_longitude - p.mean_anomaly));
    const double node = plane.node;
    const double u = l - node;
    const double su = std::sin(u);
    const double cu = std::cos(u);
    const double r1 = r + p.radius_vector;

    const double psi = reduce_half_turn(std::asin(su * plane.sin_inclination) + p.helio_latitude);

    // One-argument arctangent, its quadrant set by the sign of cos u.
    double lp = (std::atan(su * plane.cos_inclination / cu) + node) + deg_to_rad(p.helio_longitude);
    if (cu < 0) lp = lp + pi;
    lp = reduce_half_turn(lp);

    const double r2 = r1 * std::cos(psi);
    const double big_r = earth_distance;
    const double le = earth_longitude;
    const double rho = std::sqrt((big_r * big_r + r1 * r1) - (2.0 * big_r * r1 * std::cos(psi)) * std::cos(lp - le));

    const double d = lp - le;
    const double sd = std::sin(d);
    const double cd = std::cos(d);
    // The denominators stay positive: an inner planet's projected distance is
    // always below the Earth's, an outer planet's above it.
    double lambda;
    if (k < 3) {
        lambda = std::atan(-r2 * sd / (big_r - r2 * cd)) + le + pi;
    } else {
        lambda = std::atan(big_r * sd / (r2 - big_r * cd)) + lp;
    }
    lambda = reduce_full_turn(lambda);
    const double beta = std::atan((r2 * std::sin(psi)) * std::sin(lambda - lp) / (std::cos(psi) * big_r * sd));

    GeocentricPlanet g;
    g.position.longitude = lambda;
    g.position.latitude = beta;
    g.light_time = rho * 0.005775518;
    return g;
}

PlanetPerturbations planet_perturbations(int k, const PerturbationInputs& in) {
    const std::array<double, planet_count>& m = in.mean_anomaly;
    switch (k) {
        case slot_mercury:
            return mercury_perturbations(m[0], m[1], m[3]);
        case slot_venus:
            return venus_perturbations_given(m[1], m[3], in.sun_mean_anomaly, in.slow.venus_long_period);
        case slot_mars:
            return mars_perturbations(m[1], m[2], m[3], in.sun_mean_anomaly);
        case slot_jupiter:
            return in.slow.jupiter;
        case slot_saturn:
            return in.slow.saturn;
        default:
            return {};
    }
}

PlanetPerturbations no_perturbations(int, const PerturbationInputs&) { return {}; }

SlowPerturbations slow_perturbations(double t, const PlanetElementSet& elements) {
    const JovianArguments j = jovian_arguments(t);
    return {jupiter_perturbations(j, elements[3].eccentricity),
            saturn_perturbations(j, elements[4].eccentricity), venus_long_period(t)};
}

PlanetPass planet_pass(const PlanetElementSet& elements, const OrbitPlanes& planes, double t, BodyPosition sun,
                       const std::array<double, planet_count>& light_time, PerturbationStep step,
                       const SlowPerturbations& slow) {
    const double big_r = 4.26345e-05 / sun.parallax;
    // The Earth is opposite the Sun; left unreduced, it only enters sines,
    // cosines and reduced sums.
    const double le = sun.longitude + pi;

    // Every mean anomaly is set before any planet is placed: each planet's
    // series see all of them corrected for their own light times.
    std::array<double, planet_count> mean_anomaly;
    for (int i = 0; i < planet_count; ++i) {
        const PlanetElements& e = elements[i];
        mean_anomaly[i] = deg_to_rad((e.mean_longitude - e.perihelion) - light_time[i] * e.daily_motion);
    }
    // Built whole, so the elements are copied in once instead of cleared first.
    const PerturbationInputs in{mean_anomaly, t, sun.mean_anomaly, elements, slow};

    PlanetPass pass;
    pass.mean_anomaly = in.mean_anomaly;
    for (int i = 0; i < planet_count; ++i) {
        const int k = i + 1;
        const GeocentricPlanet g =
            geocentric_planet(k, elements[i], planes[i], in.mean_anomaly[i], step(k, in), le, big_r);
        pass.position[i] = g.position;
        pass.light_time[i] = g.light_time;
    }
    return pass;
}

void planet_positions(DayTime t, BodyPosition sun, BodyTable& out, PerturbationStep step) {
    const PlanetElementSet elements = planet_elements(t);
    const double big_t = (t.day + t.seconds / 86400.0) / 36525.0;
    const SlowPerturbations slow = slow_perturbations(big_t, elements);
    const OrbitPlanes planes = orbit_planes(elements);
    const PlanetPass first = planet_pass(elements, planes, big_t, sun, {}, step, slow);
    // Only the first pass's light times are used; the second pass's are not.
    const PlanetPass second = planet_pass(elements, planes, big_t, sun, first.light_time, step, slow);
    for (int i = 0; i < planet_count; ++i) out[i + 1] = second.position[i];
}

void planet_positions(DayTime t, BodyPosition sun, BodyTable& out) {
    planet_positions(t, sun, out, planet_perturbations);
}

}  // namespace velor
