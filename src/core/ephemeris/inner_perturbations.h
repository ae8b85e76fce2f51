#pragma once
#include <array>
#include <span>

#include "base/exact_arithmetic.h"
#include "ephemeris/planet_perturbations.h"

namespace velor {

// The mean anomalies an argument of the inner-planet series is built from.
enum class InnerAngle : int { m1, m2, m3, m4, ms, count };

// A whole multiple of one mean anomaly. A multiplier of 0 marks an absent
// second multiple: it is left out rather than added as a zero.
struct InnerMultiple {
    double multiplier = 0.0;
    InnerAngle angle = InnerAngle::m1;
};

// One term: coefficient times the cosine of
// (first multiple + second multiple) + phase, the phase added last.
struct InnerTerm {
    double coefficient;
    InnerMultiple first;
    InnerMultiple second;
    double phase;
};

// Source: the short periodic perturbations of Mercury, Venus and Mars and
// the long-period terms of Venus and Mars, as programmed in P. Duffett-Smith,
// Astronomy with your Personal Computer (Cambridge University Press, 2nd ed.
// 1990), routine PLANS, after J. Meeus, Astronomical Formulae for Calculators
// (Willmann-Bell).
namespace inner_series {
using enum InnerAngle;

// Mercury's heliocentric longitude, degrees.
inline constexpr std::array<InnerTerm, 4> mercury_longitude_terms = {{
    {0.00204, {5, m2}, {-2, m1}, 0.21328},
    {0.00103, {2, m2}, {-1, m1}, -2.8046},
    {0.00091, {2, m4}, {-1, m1}, -0.64582},
    {0.00078, {5, m2}, {-3, m1}, 0.17692},
}};

// Mercury's radius vector, astronomical units.
inline constexpr std::array<InnerTerm, 4> mercury_radius_terms = {{
    {7.525e-06, {2, m4}, {-1, m1}, 0.925251},
    {6.802e-06, {5, m2}, {-3, m1}, -4.53642},
    {5.457e-06, {2, m2}, {-2, m1}, -1.24246},
    {3.569e-06, {5, m2}, {-1, m1}, -1.35699},
}};

// Venus's heliocentric longitude, degrees.
inline constexpr std::array<InnerTerm, 5> venus_longitude_terms = {{
    {0.00313, {2, ms}, {-2, m2}, -2.587},
    {0.00198, {3, ms}, {-3, m2}, 0.044768},
    {0.00136, {1, ms}, {-1, m2}, -2.0788},
    {0.00096, {3, ms}, {-2, m2}, -2.3721},
    {0.00082, {1, m4}, {-1, m2}, -3.6318},
}};

// Venus's radius vector, astronomical units.
inline constexpr std::array<InnerTerm, 7> venus_radius_terms = {{
    {2.2501e-05, {2, ms}, {-2, m2}, -1.01592},
    {1.9045e-05, {3, ms}, {-3, m2}, 1.61577},
    {6.887e-06, {1, m4}, {-1, m2}, -2.06106},
    {5.172e-06, {1, ms}, {-1, m2}, -0.508065},
    {3.62e-06, {5, ms}, {-4, m2}, -1.81877},
    {3.283e-06, {4, ms}, {-4, m2}, 1.10851},
    {3.074e-06, {2, m4}, {-2, m2}, -0.962846},
}};

// Mars's heliocentric longitude, degrees.
inline constexpr std::array<InnerTerm, 9> mars_longitude_terms = {{
    {0.00705, {1, m4}, {-1, m3}, -0.85448},
    {0.00607, {2, m4}, {-1, m3}, -3.2873},
    {0.00445, {2, m4}, {-2, m3}, -3.3492},
    {0.00388, {1, ms}, {-2, m3}, 0.35771},
    {0.00238, {1, ms}, {-1, m3}, 0.61256},
    {0.00204, {2, ms}, {-3, m3}, 2.7688},
    {0.00177, {3, m3}, {-1, m2}, -1.0053},
    {0.00136, {2, ms}, {-4, m3}, 2.6894},
    {0.00104, {1, m4}, {}, 0.30749},
}};

// Mars's radius vector, astronomical units.
inline constexpr std::array<InnerTerm, 13> mars_radius_terms = {{
    {5.3227e-05, {1, m4}, {-1, m3}, 0.717864},
    {5.0989e-05, {2, m4}, {-2, m3}, -1.77997},
    {3.8278e-05, {2, m4}, {-1, m3}, -1.71617},
    {1.5996e-05, {1, ms}, {-1, m3}, -0.969618},
    {1.4764e-05, {2, ms}, {-3, m3}, 1.19768},
    {8.966e-06, {1, m4}, {-2, m3}, 0.761225},
    {7.914e-06, {3, m4}, {-2, m3}, -2.43887},
    {7.004e-06, {2, m4}, {-3, m3}, -1.79573},
    {6.62e-06, {1, ms}, {-2, m3}, 1.79573},
    {4.93e-06, {3, m4}, {-3, m3}, -1.33069},
    {4.693e-06, {3, ms}, {-5, m3}, 3.32665},
    {4.571e-06, {2, ms}, {-4, m3}, 4.27086},
    {4.409e-06, {3, m4}, {-1, m3}, -2.02158},
}};

}  // namespace inner_series

// The values of the angles, indexed by InnerAngle.
using InnerAngles = std::array<double, static_cast<int>(InnerAngle::count)>;

// The argument of one term, formed exactly as written: the two multiples
// summed, then the phase.
double inner_argument(const InnerTerm& term, const InnerAngles& angles);

// Mercury's corrections from the mean anomalies of Mercury, Venus and Jupiter
// (radians): heliocentric longitude and radius vector.
PlanetPerturbations mercury_perturbations(double m1, double m2, double m4);

// Venus's long-period term (radians): it depends on the time alone, so the
// two passes of an instant share it.
double venus_long_period(double t);

// Venus's corrections from the mean anomalies of Venus and Jupiter and the
// Sun's, with the long-period term given: the long-period term in the mean
// longitude (also the mean anomaly), heliocentric longitude, radius vector.
PlanetPerturbations venus_perturbations_given(double m2, double m4, double ms, double long_period);

// Mars's corrections from the mean anomalies of Venus, Mars and Jupiter and
// the Sun's: a long-period term in the mean longitude (also the mean
// anomaly), heliocentric longitude, radius vector.
PlanetPerturbations mars_perturbations(double m2, double m3, double m4, double ms);

}  // namespace velor
