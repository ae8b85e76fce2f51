#include "ephemeris/jupiter_perturbations.h"

#include "base/angles.h"

namespace velor {

PlanetPerturbations jupiter_perturbations(double t, double e) {
    return jupiter_perturbations(jovian_arguments(t), e);
}

PlanetPerturbations jupiter_perturbations(const JovianArguments& j, double e) {
    const JovianFactorValues f = jovian_factor_values(j);
    PlanetPerturbations p;
    p.mean_longitude = deg_to_rad(sum_jovian_terms(jupiter_series::mean_longitude_terms, f, j.v));
    p.eccentricity = sum_jovian_terms(jupiter_series::eccentricity_terms, f, j.v) * 1e-07;
    const double perihelion = sum_jovian_terms(jupiter_series::perihelion_terms, f, j.v);
    // The perihelion term carries a factor e; dividing it out leaves the
    // shift of the perihelion, which the mean anomaly must not include.
    p.mean_anomaly = p.mean_longitude - deg_to_rad(perihelion) / e;
    p.semi_major_axis = sum_jovian_terms(jupiter_series::semi_major_axis_terms, f, j.v) * 1e-06;
    return p;
}

}  // namespace velor
