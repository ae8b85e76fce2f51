#pragma once
#include <cmath>

#include "base/angles.h"

namespace velor {

// Which division of the zodiac a longitude lies in, and how far through it
// in whole per-cent (truncated, 0 to 99).
struct ZodiacDivision {
    int index;
    int percent;
};

inline constexpr double signs_per_radian = 1.909859317;
inline constexpr double nakshatras_per_radian = 4.297183464;

// Brings a value into [0, period) by adding or subtracting whole periods one
// at a time, as the report's reductions do. A non-finite value gives 0.0, and
// a value beyond 4096 periods is first cut down with an exact remainder so
// that the loops stay short; the horoscope never produces either.
inline double wrap_into_period(double value, double period) {
    constexpr double longest_loop_periods = 4096.0;
    if (!std::isfinite(value)) return 0.0;
    // Stepping a whole period at a time would take for ever (or stall once a
    // period falls below the value's precision).
    if (std::fabs(value) > longest_loop_periods * period) value = std::fmod(value, period);
    while (value < 0) value = value + period;
    while (value >= period) value = value - period;
    return value;
}

namespace zodiac_detail {

// x has been reduced, so the scaled value is not negative and truncation is
// its whole part.
inline ZodiacDivision divide(double x, double parts_per_radian) {
    constexpr double percent_factor = 100.0;
    const double s = x * parts_per_radian;
    const int index = static_cast<int>(s);
    const int percent = static_cast<int>((s - index) * percent_factor);
    return {index, percent};
}

}  // namespace zodiac_detail

// A longitude in radians brought into [0, 6.283185308).
inline double reduce_longitude(double x) { return wrap_into_period(x, two_pi); }

// Sign index 0 to 12 and per-cent. The rounded constants map the last
// 4.8e-10 radian below 6.283185308 to index 12 ("Soonyam").
inline ZodiacDivision sign_position(double x) {
    return zodiac_detail::divide(reduce_longitude(x), signs_per_radian);
}

// Nakshatra index 0 to 27 and per-cent. Index 27 comes from the last 1.6e-9
// radian below 6.283185308; nakshatra_name names it as the first nakshatra.
inline ZodiacDivision nakshatra_position(double x) {
    return zodiac_detail::divide(reduce_longitude(x), nakshatras_per_radian);
}

// A longitude (radians, any number of turns) in degrees as the body line
// prints it: reduced to one turn, then in [0, 360].
inline double body_line_degrees(double x) {
    double degrees = rad_to_deg(reduce_longitude(x));
    if (degrees < 0) degrees = degrees + 360.0;
    return degrees;
}

// The sign, 0 to 11, in whose cell a chart places a body at longitude x
// (radians, any number of turns). The chart divides by the full turn and
// multiplies by 12 rather than use the rounded signs-per-radian constant, so
// a reduced longitude never reaches a thirteenth sign; the bound is kept
// anyway so no value can leave the tables.
inline int chart_sign_index(double x) {
    const double reduced = reduce_longitude(x);
    const int index = static_cast<int>(reduced / two_pi * 12.0);
    return index >= 0 && index < 12 ? index : 0;
}

}  // namespace velor
