#pragma once
#include "ephemeris/inner_perturbations.h"
#include "ephemeris/planet_positions.h"

namespace velor::test_support {

// Reference forms of two ephemeris steps for the tests, each the library's
// step with one of its shared inputs computed in place.

// geocentric_planet with the orbit's plane taken from the elements.
inline GeocentricPlanet geocentric_planet(int k, const PlanetElements& e, double mean_anomaly,
                                          const PlanetPerturbations& p, double earth_longitude,
                                          double earth_distance) {
    return velor::geocentric_planet(k, e, orbit_plane(e), mean_anomaly, p, earth_longitude,
                                    earth_distance);
}

// Venus's corrections with the long-period term computed from the time t
// (Julian centuries): venus_perturbations_given(m2, m4, ms,
// venus_long_period(t)).
inline PlanetPerturbations venus_perturbations(double m2, double m4, double t, double ms) {
    return venus_perturbations_given(m2, m4, ms, venus_long_period(t));
}

}  // namespace velor::test_support
