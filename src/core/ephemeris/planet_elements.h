#pragma once
#include <array>

#include "calendar/calendar_types.h"
#include "base/exact_arithmetic.h"

namespace velor {

// Planets are numbered 1 Mercury, 2 Venus, 3 Mars, 4 Jupiter, 5 Saturn, the
// same numbers as their BodyTable slots.
inline constexpr int planet_count = 5;

// Mean elements of one planet at one instant.
struct PlanetElements {
    double mean_longitude = 0.0;       // degrees, [0, 360)
    double daily_motion = 0.0;         // degrees per day
    double perihelion = 0.0;           // longitude of perihelion, degrees, not reduced
    double eccentricity = 0.0;
    double inclination = 0.0;          // degrees, not reduced
    double node = 0.0;                 // longitude of ascending node, degrees, not reduced
    double semi_major_axis = 0.0;      // astronomical units
    double angular_diameter = 0.0;     // arcseconds at 1 AU; carried, never read
    double magnitude = 0.0;            // magnitude at 1 AU; carried, never read
};

// Source: the mean elements of the planets referred to the mean equinox of
// date, polynomials in Julian centuries from 1900 January 0.5, of J. Meeus,
// Astronomical Formulae for Calculators (Willmann-Bell), chapter on the
// planets' orbital elements, with the angular diameters and magnitudes at
// 1 AU, as tabulated in P. Duffett-Smith, Astronomy with your Personal
// Computer (Cambridge University Press, 2nd ed. 1990), routine PELMENT.
// One row per planet (Mercury first). Columns 0-3: mean longitude (degrees,
// revolutions per century, degrees per century^2 and ^3); 4-7 longitude of
// perihelion, 8-11 eccentricity, 12-15 inclination, 16-19 longitude of node
// (constant, T, T^2, T^3 each); 20 semi-major axis, 21 angular diameter,
// 22 magnitude. Angles refer to the mean equinox of date.
inline constexpr std::array<std::array<double, 23>, 5> planet_element_table = {{
    {178.179078, 415.2057519, 0.0003011, 0,
     75.899697, 1.5554889, 0.0002947, 0,
     0.20561421, 2.046e-05, 3e-08, 0,
     7.002881, 0.0018608, -1.83e-05, 0,
     47.145944, 1.1852083, 0.0001739, 0,
     0.3870986, 6.74, -0.42},
    {342.767053, 162.5533664, 0.0003097, 0,
     130.163833, 1.4080361, -0.0009764, 0,
     0.00682069, -4.774e-05, 9.1e-08, 0,
     3.393631, 0.0010058, -1e-06, 0,
     75.779647, 0.89985, 0.00041, 0,
     0.7233316, 16.92, -4.4},
    {293.737334, 53.1713642, 0.0003107, 0,
     334.218203, 1.8407584, 0.0001299, -1.19e-06,
     0.0933129, 9.2064e-05, 7.7e-08, 0,
     1.850333, -0.000675, 1.26e-05, 0,
     48.786442, 0.7709917, -1.4e-06, -5.33e-06,
     1.5236883, 9.36, -1.52},
    {238.049257, 8.434172183, 0.0003347, -1.65e-06,
     12.720972, 1.6099617, 0.00105627, -3.43e-06,
     0.04833475, 0.00016418, -4.676e-07, -1.7e-09,
     1.308736, -0.0056961, 3.9e-06, 0,
     99.443414, 1.01053, 0.00035222, -8.51e-06,
     5.202561, 196.74, -9.4},
    {266.564377, 3.398638567, 0.0003245, -5.8e-06,
     91.098214, 1.9584158, 0.00082636, 4.61e-06,
     0.05589232, -0.0003455, -7.28e-07, 7.4e-10,
     2.492519, -0.0039189, -1.549e-05, 4e-08,
     112.790414, 0.8731951, -0.00015218, -5.31e-06,
     9.554747, 165.6, -8.88},
}};

// The five planets' elements, indexed by planet number minus 1.
using PlanetElementSet = std::array<PlanetElements, planet_count>;

// Evaluates the element polynomials at instant t.
PlanetElementSet planet_elements(DayTime t);

}  // namespace velor
