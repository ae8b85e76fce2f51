#pragma once

namespace velor {

// Corrections one planet's perturbation series supply; each routine sets only
// the fields its theory corrects and leaves the rest 0.0.
struct PlanetPerturbations {
    double mean_longitude = 0.0;          // radians
    double mean_anomaly = 0.0;            // radians, applied before Kepler's equation
    double helio_longitude = 0.0;         // degrees, on the ecliptic
    double radius_vector = 0.0;           // astronomical units
    double eccentricity = 0.0;
    double semi_major_axis = 0.0;         // astronomical units
    double helio_latitude = 0.0;          // radians
};

}  // namespace velor
