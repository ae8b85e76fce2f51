#pragma once
#include <array>

#include "ephemeris/jovian_series.h"
#include "ephemeris/planet_perturbations.h"

namespace velor {

// Jupiter's perturbation series by Saturn, in the order they are summed.
// Source: the perturbations of Jupiter in the arguments V, P, Q, S, A, B and Z
// of J. Meeus, Astronomical Formulae for Calculators (Willmann-Bell), chapter
// on the perturbations of the planets, as programmed in P. Duffett-Smith,
// Astronomy with your Personal Computer (Cambridge University Press, 2nd ed.
// 1990), routine PLANS.
namespace jupiter_series {
using enum JovianFactor;

// Mean longitude, degrees.
inline constexpr std::array<JovianTerm, 23> mean_longitude_terms = {{
    {sin_a, none, 0.331364, -0.010281, -0.004692},
    {cos_a, none, 0.003228, -0.064436, 0.002075},
    {sin_2a, none, -0.003083, -0.000275, 0.000489},
    {sin_b, none, 0.002472},
    {sin_z, none, 0.013619},
    {sin_2z, none, 0.018472},
    {sin_3z, none, 0.006717},
    {sin_4z, none, 0.002775},
    {sin_2z, sin_q, 0.006417},
    {sin_z, sin_q, 0.007275, -0.001253},
    {sin_3z, sin_q, 0.002439},
    {sin_z, cos_q, -0.035681, -0.001208},
    {cos_2z, sin_q, -0.00376},
    {cos_z, sin_q, -0.033839, -0.001125},
    {sin_2z, cos_q, -0.004261},
    {cos_z, cos_q, -0.006333, 0.001161},
    {cos_q, none, 0.002178},
    {cos_2z, cos_q, -0.006675},
    {cos_3z, cos_q, -0.002664},
    {sin_z, sin_2q, -0.002572},
    {sin_2z, sin_2q, -0.003567},
    {cos_z, cos_2q, 0.002094},
    {cos_2z, cos_2q, 0.003342},
}};

// Eccentricity, units of 1e-07.
inline constexpr std::array<JovianTerm, 29> eccentricity_terms = {{
    {sin_a, none, 3606, 130, -43},
    {cos_a, none, 1289, -580},
    {sin_z, sin_q, -6764},
    {sin_2z, sin_q, -1110},
    {sin_3z, sin_q, -224},
    {sin_q, none, -204},
    {cos_z, sin_q, 1284, 116},
    {cos_2z, sin_q, 188},
    {sin_z, cos_q, 1460, 130},
    {sin_2z, cos_q, 224},
    {cos_q, none, -817},
    {cos_z, cos_q, 6074},
    {cos_2z, cos_q, 992},
    {cos_3z, cos_q, -508},
    {cos_4z, cos_q, 230},
    {cos_5z, cos_q, 108},
    {sin_z, sin_2q, -956, -73},
    {sin_2z, sin_2q, 448},
    {sin_3z, sin_2q, 137},
    {cos_z, sin_2q, -997, 108},
    {cos_2z, sin_2q, 480},
    {cos_3z, sin_2q, 148},
    {sin_z, cos_2q, -956, 99},
    {sin_2z, cos_2q, 490},
    {sin_3z, cos_2q, 158},
    {cos_2q, none, 179},
    {cos_z, cos_2q, 1024, 75},
    {cos_2z, cos_2q, -437},
    {cos_3z, cos_2q, -132},
}};

// Perihelion term (eccentricity times the perihelion correction), degrees.
inline constexpr std::array<JovianTerm, 18> perihelion_terms = {{
    {sin_a, none, 0.007192, -0.003147},
    {sin_q, none, -0.004344},
    {cos_a, none, -0.020428, -0.000675, 0.000197},
    {cos_z, sin_q, 0.034036},
    {sin_z, sin_q, 0.007269, 0.000672},
    {cos_2z, sin_q, 0.005614},
    {cos_3z, sin_q, 0.002964},
    {sin_z, cos_q, 0.037761},
    {sin_2z, cos_q, 0.006158},
    {cos_z, cos_q, -0.006603},
    {sin_z, sin_2q, -0.005356},
    {sin_2z, sin_2q, 0.002722},
    {cos_z, sin_2q, 0.004483},
    {cos_2z, sin_2q, -0.002642},
    {sin_z, cos_2q, 0.004403},
    {sin_2z, cos_2q, -0.002536},
    {cos_z, cos_2q, 0.005547},
    {cos_2z, cos_2q, -0.002689},
}};

// Semi-major axis, units of 1e-06 astronomical units.
inline constexpr std::array<JovianTerm, 11> semi_major_axis_terms = {{
    {cos_z, none, 205},
    {cos_a, none, -263},
    {cos_2z, none, 693},
    {cos_3z, none, 312},
    {cos_4z, none, 147},
    {sin_z, sin_q, 299},
    {cos_2z, sin_q, 181},
    {sin_2z, cos_q, 204},
    {sin_3z, cos_q, 111},
    {cos_z, cos_q, -337},
    {cos_2z, cos_q, -111},
}};

}  // namespace jupiter_series

// Jupiter's corrections at T Julian centuries; e is Jupiter's uncorrected
// eccentricity. Sets the mean longitude, mean anomaly, eccentricity and
// semi-major axis fields.
PlanetPerturbations jupiter_perturbations(double t, double e);

// The same from the Jovian arguments of T, for a caller that shares them
// with Saturn's series.
PlanetPerturbations jupiter_perturbations(const JovianArguments& j, double e);

}  // namespace velor
