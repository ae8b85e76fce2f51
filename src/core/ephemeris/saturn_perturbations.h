#pragma once
#include <array>

#include "ephemeris/jovian_series.h"
#include "ephemeris/planet_perturbations.h"

namespace velor {

// Saturn's perturbation series by Jupiter, in the order they are summed.
// Source: the perturbations of Saturn, with the arguments of Jupiter's
// (jovian_arguments.h), of J. Meeus, Astronomical Formulae for Calculators
// (Willmann-Bell), chapter on the perturbations of the planets, as programmed
// in P. Duffett-Smith, Astronomy with your Personal Computer (Cambridge
// University Press, 2nd ed. 1990), routine PLANS.
namespace saturn_series {
using enum JovianFactor;

// Mean longitude, degrees.
inline constexpr std::array<JovianTerm, 24> mean_longitude_terms = {{
    {sin_2a, none, 0.007581},
    {sin_b, none, -0.007986},
    {sin_z, none, -0.14881},
    {sin_2z, none, -0.040786},
    {sin_a, none, -0.814181, 0.01815, -0.016714},
    {cos_a, none, -0.010497, 0.160906, -0.0041},
    {sin_3z, none, -0.015208},
    {sin_4z, none, -0.006339},
    {sin_q, none, -0.006244},
    {sin_2z, sin_q, -0.0165},
    {sin_z, sin_q, 0.008931, 0.002728},
    {sin_3z, sin_q, -0.005775},
    {cos_z, sin_q, 0.081344, 0.003206},
    {cos_2z, sin_q, 0.015019},
    {sin_z, cos_q, 0.085581, 0.002494},
    {cos_2z, cos_q, 0.014394},
    {cos_z, cos_q, 0.02532, -0.003117},
    {cos_3z, cos_q, 0.006319},
    {sin_z, sin_2q, 0.006369},
    {sin_2z, sin_2q, 0.009156},
    {sin_3w, sin_2q, 0.007525},
    {cos_z, cos_2q, -0.005236},
    {cos_2z, cos_2q, -0.007736},
    {cos_3w, cos_2q, -0.007528},
}};

// Eccentricity, units of 1e-07.
inline constexpr std::array<JovianTerm, 49> eccentricity_terms = {{
    {sin_a, none, -7927, 2548, 91},
    {cos_a, none, 13381, 1226, -253},
    {sin_2a, none, 248, -121},
    {cos_2a, none, -305, -91},
    {sin_2z, none, 412},
    {sin_q, none, 12415},
    {sin_z, sin_q, 390, -617},
    {sin_2z, sin_q, 165, -204},
    {cos_z, sin_q, 26599},
    {cos_2z, sin_q, -4687},
    {cos_3z, sin_q, -1870},
    {cos_4z, sin_q, -821},
    {cos_5z, sin_q, -377},
    {cos_2w, sin_q, 497},
    {cos_q, none, 163, -611},
    {sin_z, cos_q, -12696},
    {sin_2z, cos_q, -4200},
    {sin_3z, cos_q, -1503},
    {sin_4z, cos_q, -619},
    {sin_5z, cos_q, -268},
    {cos_z, cos_q, -282, -1306},
    {cos_2z, cos_q, -86, 230},
    {sin_2w, cos_q, 461},
    {sin_2q, none, -350},
    {sin_z, sin_2q, 2211, -286},
    {sin_2z, sin_2q, -2208},
    {sin_3z, sin_2q, -568},
    {sin_4z, sin_2q, -346},
    {cos_z, sin_2q, -2780, -222},
    {cos_2z, sin_2q, 2022, 263},
    {cos_3z, sin_2q, 248},
    {sin_3w, sin_2q, 242},
    {cos_3w, sin_2q, 467},
    {cos_2q, none, -490},
    {sin_z, cos_2q, -2842, -279},
    {sin_2z, cos_2q, 128, 226},
    {sin_3z, cos_2q, 224},
    {cos_z, cos_2q, -1594, 282},
    {cos_2z, cos_2q, 2162, -207},
    {cos_3z, cos_2q, 561},
    {cos_4z, cos_2q, 343},
    {sin_3w, cos_2q, 469},
    {cos_3w, cos_2q, -242},
    {sin_z, sin_3q, -205},
    {sin_3z, sin_3q, 262},
    {cos_z, cos_3q, 208},
    {cos_3z, cos_3q, -271},
    {cos_3z, sin_4q, -382},
    {sin_3z, cos_4q, -376},
}};

// Perihelion term (eccentricity times the perihelion correction), degrees.
inline constexpr std::array<JovianTerm, 16> perihelion_terms = {{
    {sin_a, none, 0.077108, 0.007186, -0.001533},
    {sin_z, none, -0.007075},
    {cos_a, none, 0.045803, -0.014766, -0.000536},
    {cos_q, none, -0.072586},
    {sin_z, sin_q, -0.075825},
    {sin_2z, sin_q, -0.024839},
    {sin_3z, sin_q, -0.008631},
    {cos_z, cos_q, -0.150383},
    {cos_2z, cos_q, 0.02689},
    {cos_3z, cos_q, 0.010053},
    {sin_z, sin_2q, -0.013597, -0.001719},
    {sin_2z, cos_2q, 0.011981},
    {cos_z, sin_2q, -0.007742, 0.001517},
    {cos_2z, cos_2q, 0.013586, -0.001375},
    {sin_z, cos_2q, -0.013667, 0.001239},
    {cos_z, cos_2q, 0.014861, 0.001136},
}};

// Semi-major axis, units of 1e-06 astronomical units. Terms of different
// kinds alternate; this is the order of accumulation.
inline constexpr std::array<JovianTerm, 36> semi_major_axis_terms = {{
    {sin_a, none, 572},
    {sin_2z, cos_q, -1590},
    {cos_a, none, 2933},
    {sin_3z, cos_q, -647},
    {cos_z, none, 33629},
    {sin_4z, cos_q, -344},
    {cos_2z, none, -3081},
    {cos_z, cos_q, 2885},
    {cos_3z, none, -1423},
    {cos_2z, cos_q, 2172, 102},
    {cos_4z, none, -671},
    {cos_3z, cos_q, 296},
    {cos_5z, none, -320},
    {sin_2z, sin_2q, -267},
    {sin_q, none, 1098},
    {cos_z, sin_2q, -778},
    {sin_z, sin_q, -2812},
    {cos_2z, sin_2q, 495},
    {sin_2z, sin_q, 688},
    {cos_3z, sin_2q, 250},
    {sin_3z, sin_q, -393},
    {sin_z, cos_2q, -856},
    {sin_4z, sin_q, -228},
    {sin_2z, cos_2q, 441},
    {cos_z, sin_q, 2138},
    {cos_2z, cos_2q, 296},
    {cos_2z, sin_q, -999},
    {cos_3z, cos_2q, 211},
    {cos_3z, sin_q, -642},
    {sin_z, sin_3q, -427},
    {cos_4z, sin_q, -325},
    {sin_3z, sin_3q, 398},
    {cos_q, none, -890},
    {cos_z, cos_3q, 344},
    {sin_z, cos_q, 2206},
    {cos_3z, cos_3q, -427},
}};

// Heliocentric latitude, degrees.
inline constexpr std::array<JovianTerm, 6> latitude_terms = {{
    {cos_z, sin_q, 0.000747},
    {cos_z, cos_q, 0.001069},
    {sin_2z, sin_2q, 0.002108},
    {cos_2z, sin_2q, 0.001261},
    {sin_2z, cos_2q, 0.001236},
    {cos_2z, cos_2q, -0.002075},
}};

}  // namespace saturn_series

// Saturn's corrections at T Julian centuries; e is Saturn's uncorrected
// eccentricity. Sets every field but the heliocentric longitude and the
// radius vector.
PlanetPerturbations saturn_perturbations(double t, double e);

// The same from the Jovian arguments of T, for a caller that shares them
// with Jupiter's series.
PlanetPerturbations saturn_perturbations(const JovianArguments& j, double e);

}  // namespace velor
