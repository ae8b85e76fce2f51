#pragma once
#include <array>
#include <span>

#include "base/exact_arithmetic.h"
#include "ephemeris/jovian_arguments.h"

namespace velor {

// The sines and cosines a term of the Jupiter or Saturn series may be
// multiplied by. The last group exists only in Saturn's series.
enum class JovianFactor : int {
    none,  // second slot of a single-factor term
    sin_q, cos_q, sin_2q, cos_2q,
    sin_a, cos_a, sin_2a,
    sin_b,
    sin_z, cos_z, sin_2z, cos_2z, sin_3z, cos_3z, sin_4z, cos_4z, cos_5z,
    sin_3q, cos_3q, sin_4q, cos_4q, cos_2a, sin_5z,
    sin_2w, cos_2w, sin_3w, cos_3w,
    count,
};

// One term: (constant + per_v * V + per_v2 * V^2) times the factor, the
// factor being one value or the product of two.
struct JovianTerm {
    JovianFactor first;
    JovianFactor second;
    double constant = 0.0;
    double per_v = 0.0;
    double per_v2 = 0.0;
};

// The value of every factor for one instant, indexed by JovianFactor.
using JovianFactorValues = std::array<double, static_cast<int>(JovianFactor::count)>;

// The shared factors taken from the arguments; Saturn's own ones are NaN
// until Saturn's series fill them, so a misplaced one cannot pass unseen.
JovianFactorValues jovian_factor_values(const JovianArguments& j);

// The series summed from its first term to its last.
double sum_jovian_terms(std::span<const JovianTerm> terms, const JovianFactorValues& f, double v);

}  // namespace velor
