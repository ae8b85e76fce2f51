#include "reckoning/zodiac_division.h"

#include <cmath>

namespace velor {
namespace {

constexpr double percent_factor = 100.0;
constexpr double longest_loop_periods = 4096.0;

// x has been reduced, so the scaled value is not negative and truncation is
// its whole part.
ZodiacDivision divide(double x, double parts_per_radian) {
    const double s = x * parts_per_radian;
    const int index = static_cast<int>(s);
    const int percent = static_cast<int>((s - index) * percent_factor);
    return {index, percent};
}

}  // namespace

double wrap_into_period(double value, double period) {
    if (!std::isfinite(value)) return 0.0;
    // Stepping a whole period at a time would take for ever (or stall once a
    // period falls below the value's precision).
    if (std::fabs(value) > longest_loop_periods * period) value = std::fmod(value, period);
    while (value < 0) value = value + period;
    while (value >= period) value = value - period;
    return value;
}

ZodiacDivision sign_position(double x) { return divide(reduce_longitude(x), signs_per_radian); }

ZodiacDivision nakshatra_position(double x) {
    return divide(reduce_longitude(x), nakshatras_per_radian);
}

double body_line_degrees(double x) {
    double degrees = rad_to_deg(reduce_longitude(x));
    if (degrees < 0) degrees = degrees + 360.0;
    return degrees;
}

// The chart divides by the full turn and multiplies by 12 rather than use the
// rounded signs-per-radian constant, so a reduced longitude never reaches a
// thirteenth sign; the bound is kept anyway so no value can leave the tables.
int chart_sign_index(double x) {
    const double reduced = reduce_longitude(x);
    const int index = static_cast<int>(reduced / two_pi * 12.0);
    return index >= 0 && index < 12 ? index : 0;
}

}  // namespace velor
