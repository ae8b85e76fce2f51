#include "ephemeris/sun.h"

#include <cmath>

#include "base/angles.h"

namespace velor {

BodyPosition sun_position(DayTime t) {
    const double d = t.day + t.seconds / 86400.0;
    const double big_t = d / 36525.0;
    const double t2 = big_t * big_t;

    // Source: Newcomb's theory of the Sun in the abridgement of J. Meeus,
    // Astronomical Formulae for Calculators (Willmann-Bell), chapter on solar
    // coordinates (the mean elements and the perturbations by Venus, Jupiter
    // and the Moon and the long-period term, a1 to a6 below), as programmed in
    // P. Duffett-Smith, Astronomy with your Personal Computer (Cambridge
    // University Press, 2nd ed. 1990), routine SUN.
    // Degrees; every sum in the order written, so each figure rounds the same.
    const double mean_longitude =
        t2 * 0.0003025 + 279.69668 + 360.0 * unit_fraction(big_t * 100.0021359);
    const double mean_anomaly =
        358.47583 - (big_t * 3.3e-06 + 0.00015) * t2 + 360.0 * unit_fraction(big_t * 99.99736042);
    const double e = 0.01675104 - big_t * 4.18e-05 - t2 * 1.26e-07;

    const double mr = deg_to_rad(mean_anomaly);
    const double big_e = solve_kepler(mr, e);
    const double v = true_anomaly(big_e, e);

    const double a1 = deg_to_rad(360.0 * unit_fraction(big_t * 62.55209472) + 153.23);
    const double a2 = deg_to_rad(360.0 * unit_fraction(big_t * 125.1041894) + 216.57);
    const double a3 = deg_to_rad(360.0 * unit_fraction(big_t * 91.56766028) + 312.69);
    const double a4 =
        deg_to_rad(350.74 - t2 * 0.00144 + 360.0 * unit_fraction(big_t * 1236.853095));
    // This slow argument is not reduced to one turn before conversion.
    const double a5 = deg_to_rad(big_t * 20.2 + 231.19);
    const double a6 = deg_to_rad(360.0 * unit_fraction(big_t * 183.1353208) + 353.4);

    const double dl = 0.00134 * std::cos(a1) + 0.00154 * std::cos(a2) + 0.002 * std::cos(a3) +
                      0.00179 * std::sin(a4) + 0.00178 * std::sin(a5);
    const double dr = 5.43e-06 * std::sin(a1) + 1.575e-05 * std::sin(a2) +
                      1.627e-05 * std::sin(a3) + 3.076e-05 * std::cos(a4) +
                      9.27e-06 * std::sin(a6);

    double longitude = v + deg_to_rad((mean_longitude - mean_anomaly) + dl);
    while (longitude < 0) longitude = longitude + two_pi;
    while (longitude >= two_pi) longitude = longitude - two_pi;

    const double r = (1 - e * std::cos(big_e)) * 1.0000002 + dr;
    return {longitude, 2.9089e-06, mr, 4.26345e-05 / r};
}

}  // namespace velor
