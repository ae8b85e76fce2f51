#pragma once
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
double wrap_into_period(double value, double period);

// A longitude in radians brought into [0, 6.283185308).
inline double reduce_longitude(double x) { return wrap_into_period(x, two_pi); }

// Sign index 0 to 12 and per-cent. The rounded constants map the last
// 4.8e-10 radian below 6.283185308 to index 12 ("Soonyam").
ZodiacDivision sign_position(double x);

// Nakshatra index 0 to 27 and per-cent. Index 27 comes from the last 1.6e-9
// radian below 6.283185308; nakshatra_name names it as the first nakshatra.
ZodiacDivision nakshatra_position(double x);

// A longitude (radians, any number of turns) in degrees as the body line
// prints it: reduced to one turn, then in [0, 360].
double body_line_degrees(double x);

// The sign, 0 to 11, in whose cell a chart places a body at longitude x
// (radians, any number of turns).
int chart_sign_index(double x);

}  // namespace velor
