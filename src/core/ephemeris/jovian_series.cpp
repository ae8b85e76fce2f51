/*
 * Evaluates a perturbation series for one instant: the sines and cosines are first laid out in an
 * array indexed by JovianFactor, then every term picks its factors from it and weights them by a
 * quadratic in V. One filled array serves several tables, as Jupiter's four do.
 */
#include "ephemeris/jovian_series.h"

#include <limits>

namespace velor {
namespace {

void set(JovianFactorValues& f, JovianFactor which, double value) {
    f[static_cast<int>(which)] = value;
}

}  // namespace

JovianFactorValues jovian_factor_values(const JovianArguments& j) {
    JovianFactorValues f;
    // Must precede the set calls, which overwrite the shared entries; sin_3q to cos_3w stay NaN.
    f.fill(std::numeric_limits<double>::quiet_NaN());
    set(f, JovianFactor::none, 1.0);
    set(f, JovianFactor::sin_q, j.sin_q);
    set(f, JovianFactor::cos_q, j.cos_q);
    set(f, JovianFactor::sin_2q, j.sin_2q);
    set(f, JovianFactor::cos_2q, j.cos_2q);
    set(f, JovianFactor::sin_a, j.sin_a);
    set(f, JovianFactor::cos_a, j.cos_a);
    set(f, JovianFactor::sin_2a, j.sin_2a);
    set(f, JovianFactor::sin_b, j.sin_b);
    set(f, JovianFactor::sin_z, j.sin_z);
    set(f, JovianFactor::cos_z, j.cos_z);
    set(f, JovianFactor::sin_2z, j.sin_2z);
    set(f, JovianFactor::cos_2z, j.cos_2z);
    set(f, JovianFactor::sin_3z, j.sin_3z);
    set(f, JovianFactor::cos_3z, j.cos_3z);
    set(f, JovianFactor::sin_4z, j.sin_4z);
    set(f, JovianFactor::cos_4z, j.cos_4z);
    set(f, JovianFactor::cos_5z, j.cos_5z);
    return f;
}

double sum_jovian_terms(std::span<const JovianTerm> terms, const JovianFactorValues& f, double v) {
    double sum = 0.0;
    for (const JovianTerm& term : terms) {
        double factor = f[static_cast<int>(term.first)];
        // The slot for none holds 1.0, so skipping it leaves the product unchanged.
        if (term.second != JovianFactor::none) factor = factor * f[static_cast<int>(term.second)];
        // Empty coefficients are zero, and a zero times a finite V adds
        // nothing, so every term can go through the same Horner form.
        const double coefficient = (term.per_v2 * v + term.per_v) * v + term.constant;
        // At V = 1 Jupiter's first longitude term weighs sin_a by 0.331364 - 0.010281 - 0.004692 =
        // 0.316391.
        sum = sum + coefficient * factor;
    }
    return sum;
}

}  // namespace velor
