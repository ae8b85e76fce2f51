#pragma once
#include "base/exact_arithmetic.h"

namespace velor {

// The system's ten-digit constants; no full-precision pi is used anywhere.
inline constexpr double pi = 3.141592654;
inline constexpr double two_pi = 6.283185308;
inline constexpr double radians_per_degree = 0.01745329252;
inline constexpr double degrees_per_radian = 57.2957795;

// Degrees to radians, the angle first brought into (-180, 180] by whole turns.
double deg_to_rad(double degrees);

// Radians to degrees, the angle first brought into (-pi, pi] by whole turns.
double rad_to_deg(double radians);

// x minus its truncation toward zero, plus 1 if that is negative: [0, 1).
// Precondition: |x| < 2^31.
double unit_fraction(double x);

// Eccentric anomaly E for mean anomaly M (radians), 0 <= e < 1, by Newton's
// method on E - e sin E = M' with M' the mean anomaly reduced to one turn.
double solve_kepler(double mean_anomaly, double eccentricity);

// True anomaly in (-pi, pi) from the eccentric anomaly.
double true_anomaly(double eccentric_anomaly, double eccentricity);

}  // namespace velor
