#pragma once
#include "base/exact_arithmetic.h"

namespace velor {

// Source: the arguments of J. Meeus, Astronomical Formulae for Calculators
// (Willmann-Bell), chapter on the perturbations of the planets (V = T/5 + 0.1,
// P, Q and S in radians here), as in P. Duffett-Smith, Astronomy with your
// Personal Computer (Cambridge University Press, 2nd ed. 1990), routine PLANS.
// The slowly moving angles of the Jupiter-Saturn theory and the sines and
// cosines both planets' series share. P, Q and S advance with the mean
// motions of Jupiter, Saturn and Uranus (radians, in [0, two_pi)); V is a time
// measure, 0 at T = -0.5, growing by 1 every five centuries.
struct JovianArguments {
    double v = 0.0;
    double p = 0.0;
    double q = 0.0;
    double s = 0.0;
    double a = 0.0;  // 5Q - 2P, not reduced
    double b = 0.0;  // 2P - 6Q + 3S, not reduced
    double z = 0.0;  // Q - P, not reduced
    double sin_q = 0.0;
    double cos_q = 0.0;
    double sin_2q = 0.0;
    double cos_2q = 0.0;
    double sin_a = 0.0;
    double cos_a = 0.0;
    double sin_2a = 0.0;
    double sin_b = 0.0;
    double sin_z = 0.0;
    double cos_z = 0.0;
    double sin_2z = 0.0;
    double cos_2z = 0.0;
    double sin_3z = 0.0;
    double cos_3z = 0.0;
    double sin_4z = 0.0;
    double cos_4z = 0.0;
    double cos_5z = 0.0;
};

// The arguments at T Julian centuries from 1900 January 0.5.
JovianArguments jovian_arguments(double t);

}  // namespace velor
