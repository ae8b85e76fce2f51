/*
 * Evaluates Saturn's corrections by filling one table of sines and cosines from the Jovian
 * arguments, then summing each of five term lists against that same table and j.v. A factor named
 * in a term list must therefore be set before the first sum.
 */
#include "ephemeris/saturn_perturbations.h"

#include <cmath>

#include "base/angles.h"

namespace velor {
namespace {

// The shared factors plus the multiples only Saturn's series use.
JovianFactorValues saturn_factor_values(const JovianArguments& j) {
    JovianFactorValues f = jovian_factor_values(j);
    auto set = [&f](JovianFactor which, double value) { f[static_cast<int>(which)] = value; };
    set(JovianFactor::sin_3q, std::sin(3.0 * j.q));
    set(JovianFactor::cos_3q, std::cos(3.0 * j.q));
    set(JovianFactor::sin_4q, std::sin(4.0 * j.q));
    set(JovianFactor::cos_4q, std::cos(4.0 * j.q));
    set(JovianFactor::cos_2a, std::cos(2.0 * j.a));
    set(JovianFactor::sin_5z, std::sin(5.0 * j.z));
    const double w = j.s - j.q;
    set(JovianFactor::sin_2w, std::sin(2.0 * w));
    set(JovianFactor::cos_2w, std::cos(2.0 * w));
    set(JovianFactor::sin_3w, std::sin(3.0 * w));
    set(JovianFactor::cos_3w, std::cos(3.0 * w));
    return f;
}

}  // namespace

PlanetPerturbations saturn_perturbations(double t, double e) {
    return saturn_perturbations(jovian_arguments(t), e);
}

PlanetPerturbations saturn_perturbations(const JovianArguments& j, double e) {
    const JovianFactorValues f = saturn_factor_values(j);
    PlanetPerturbations p;
    p.mean_longitude = deg_to_rad(sum_jovian_terms(saturn_series::mean_longitude_terms, f, j.v));
    // The coefficients are whole units of 1e-07, so the 12415 on sin_q shifts the eccentricity by
    // at most 0.0012415.
    p.eccentricity = sum_jovian_terms(saturn_series::eccentricity_terms, f, j.v) * 1e-07;
    const double perihelion = sum_jovian_terms(saturn_series::perihelion_terms, f, j.v);
    // The series yields e times the perihelion shift, hence the division, which needs a nonzero e:
    // a sum of 0.0056 degrees with e = 0.056 is a shift of 0.1 degree. Needs mean_longitude
    // already set.
    p.mean_anomaly = p.mean_longitude - deg_to_rad(perihelion) / e;
    p.semi_major_axis = sum_jovian_terms(saturn_series::semi_major_axis_terms, f, j.v) * 1e-06;
    p.helio_latitude = deg_to_rad(sum_jovian_terms(saturn_series::latitude_terms, f, j.v));
    return p;
}

}  // namespace velor
