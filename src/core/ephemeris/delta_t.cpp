#include "ephemeris/delta_t.h"

#include <array>

namespace velor {
namespace {

// One stretch of years: Delta T is the polynomial in x = (year - origin) /
// scale with the coefficients of x^0 upwards, plus the long-term parabola
// where `with_parabola` (the stretch 2050-2150, which leans on it).
struct DeltaTStretch {
    double until;   // the stretch holds for years below this one
    double origin;
    double scale;
    bool with_parabola;
    std::array<double, 8> coefficients;
};

// Espenak and Meeus (2006), "Polynomial expressions for Delta T", the
// stretches from -500 to 2150 in order; the fractions as they wrote them.
constexpr DeltaTStretch stretches[] = {
    {500.0, 0.0, 100.0, false,
     {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192, 0.0090316521, 0.0}},
    {1600.0, 1000.0, 100.0, false,
     {1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073, 0.0}},
    {1700.0, 1600.0, 1.0, false, {120.0, -0.9808, -0.01532, 1.0 / 7129.0, 0.0, 0.0, 0.0, 0.0}},
    {1800.0, 1700.0, 1.0, false,
     {8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000.0, 0.0, 0.0, 0.0}},
    {1860.0, 1800.0, 1.0, false,
     {13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436, 0.0000121272, -0.0000001699,
      0.000000000875}},
    {1900.0, 1860.0, 1.0, false,
     {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174.0, 0.0, 0.0}},
    {1920.0, 1900.0, 1.0, false,
     {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197, 0.0, 0.0, 0.0}},
    {1941.0, 1920.0, 1.0, false, {21.20, 0.84493, -0.076100, 0.0020936, 0.0, 0.0, 0.0, 0.0}},
    {1961.0, 1950.0, 1.0, false, {29.07, 0.407, -1.0 / 233.0, 1.0 / 2547.0, 0.0, 0.0, 0.0, 0.0}},
    {1986.0, 1975.0, 1.0, false, {45.45, 1.067, -1.0 / 260.0, -1.0 / 718.0, 0.0, 0.0, 0.0, 0.0}},
    {2005.0, 2000.0, 1.0, false,
     {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599, 0.0, 0.0}},
    {2050.0, 2000.0, 1.0, false, {62.92, 0.32217, 0.005589, 0.0, 0.0, 0.0, 0.0, 0.0}},
    // -0.5628 (2150 - year), written in x = year - 2150.
    {2150.0, 2150.0, 1.0, true, {0.0, 0.5628, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
};

constexpr double first_year = -500.0;

double long_term_parabola(double year) {
    const double u = (year - 1820.0) / 100.0;
    return -20.0 + 32.0 * u * u;
}

}  // namespace

double delta_t_seconds(DayTime ut) {
    const double year = 2000.0 + (day_time_days(ut) - 36525.0) / 365.25;
    if (year < first_year) return long_term_parabola(year);
    for (const DeltaTStretch& s : stretches) {
        if (year >= s.until) continue;
        const double x = (year - s.origin) / s.scale;
        double value = 0.0;
        for (auto c = s.coefficients.rbegin(); c != s.coefficients.rend(); ++c) value = value * x + *c;
        return s.with_parabola ? value + long_term_parabola(year) : value;
    }
    return long_term_parabola(year);
}

}  // namespace velor
