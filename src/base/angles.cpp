#include "base/angles.h"

#include <cmath>
#include <cstdint>

namespace velor {

double deg_to_rad(double x) {
    // An infinite angle would keep the turn loops going for ever.
    if (!std::isfinite(x)) return x * radians_per_degree;
    while (x <= -180.0) x = x + 360.0;
    while (x > 180.0) x = x - 360.0;
    return x * radians_per_degree;
}

double rad_to_deg(double x) {
    if (!std::isfinite(x)) return x * degrees_per_radian;
    while (x <= -pi) x = x + two_pi;
    while (x > pi) x = x - two_pi;
    return x * degrees_per_radian;
}

double unit_fraction(double x) {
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

double solve_kepler(double mean_anomaly, double e) {
    const double m = two_pi * unit_fraction(mean_anomaly / two_pi);
    double big_e = m;
    for (int step = 1; step <= 10001; ++step) {
        const double d = ((big_e - e * std::sin(big_e)) - m) / (1 - e * std::cos(big_e));
        big_e = big_e - d;
        if (std::fabs(d) <= 1e-06) break;
    }
    return big_e;
}

double true_anomaly(double eccentric_anomaly, double e) {
    const double k = std::sqrt((e + 1) / (1 - e));
    return 2.0 * std::atan(k * std::tan(eccentric_anomaly * 0.5));
}

}  // namespace velor
