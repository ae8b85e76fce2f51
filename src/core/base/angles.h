#pragma once
#include <cmath>
#include <cstdint>

#include "base/exact_arithmetic.h"

namespace velor {

// The system's ten-digit constants; no full-precision pi is used anywhere.
inline constexpr double pi = 3.141592654;
inline constexpr double two_pi = 6.283185308;
inline constexpr double radians_per_degree = 0.01745329252;
inline constexpr double degrees_per_radian = 57.2957795;

// These helpers are called tens of thousands of times a horoscope, so they
// live here, inline, where the compiler sees them at every call.

// Degrees to radians, the angle first brought into (-180, 180] by whole turns.
inline double deg_to_rad(double x) {
    // An infinite angle would keep the turn loops going for ever.
    if (!std::isfinite(x)) return x * radians_per_degree;
    while (x <= -180.0) x = x + 360.0;
    while (x > 180.0) x = x - 360.0;
    return x * radians_per_degree;
}

// Radians to degrees, the angle first brought into (-pi, pi] by whole turns.
inline double rad_to_deg(double x) {
    if (!std::isfinite(x)) return x * degrees_per_radian;
    while (x <= -pi) x = x + two_pi;
    while (x > pi) x = x - two_pi;
    return x * degrees_per_radian;
}

// x minus its truncation toward zero, plus 1 if that is negative: [0, 1).
// Precondition: |x| < 2^31.
inline double unit_fraction(double x) {
    // Truncation to a signed 32-bit integer; outside that range (never reached
    // by the ephemeris) the same fraction is taken without the cast.
    double whole;
    if (std::fabs(x) < 2147483648.0) {
        whole = static_cast<std::int32_t>(x);
    } else if (std::isfinite(x)) {
        whole = std::trunc(x);
    } else {
        return 0.0;
    }
    double f = x - whole;
    if (f < 0) f = f + 1.0;
    return f;
}

// Eccentric anomaly E for mean anomaly M (radians), 0 <= e < 1, by Newton's
// method on E - e sin E = M' with M' the mean anomaly reduced to one turn.
inline double solve_kepler(double mean_anomaly, double e) {
    const double m = two_pi * unit_fraction(mean_anomaly / two_pi);
    double big_e = m;
    for (int step = 1; step <= 10001; ++step) {
        const double d = ((big_e - e * std::sin(big_e)) - m) / (1 - e * std::cos(big_e));
        big_e = big_e - d;
        if (std::fabs(d) <= 1e-06) break;
    }
    return big_e;
}

// True anomaly in (-pi, pi) from the eccentric anomaly.
inline double true_anomaly(double eccentric_anomaly, double e) {
    const double k = std::sqrt((e + 1) / (1 - e));
    return 2.0 * std::atan(k * std::tan(eccentric_anomaly * 0.5));
}

}  // namespace velor
