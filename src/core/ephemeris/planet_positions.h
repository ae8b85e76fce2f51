#pragma once
#include <array>

#include "calendar/calendar_types.h"
#include "ephemeris/body_position.h"
#include "base/exact_arithmetic.h"
#include "ephemeris/planet_elements.h"
#include "ephemeris/planet_perturbations.h"

namespace velor {

// A planet's geocentric place and the time its light takes to reach the Earth.
struct GeocentricPlanet {
    BodyPosition position;    // longitude in [0, two_pi) and latitude, radians; rest 0.0
    double light_time = 0.0;  // days
};

// The plane of a planet's orbit. It comes from the elements alone, so both
// passes of an instant share one computation of it.
struct OrbitPlane {
    double node = 0.0;  // radians, in (-pi, pi]
    double sin_inclination = 0.0;
    double cos_inclination = 0.0;
};
OrbitPlane orbit_plane(const PlanetElements& e);

// The five planets' planes, indexed by planet number minus 1.
using OrbitPlanes = std::array<OrbitPlane, planet_count>;
OrbitPlanes orbit_planes(const PlanetElementSet& elements);

// Heliocentric orbit of planet k (1 Mercury .. 5 Saturn) with its corrections,
// seen from the Earth at heliocentric longitude earth_longitude (radians) and
// distance earth_distance (astronomical units); plane is orbit_plane(e).
GeocentricPlanet geocentric_planet(int k, const PlanetElements& e, const OrbitPlane& plane, double mean_anomaly,
                                   const PlanetPerturbations& p, double earth_longitude, double earth_distance);

// Jupiter's and Saturn's corrections and Venus's long-period term. They
// depend only on the time and the two planets' uncorrected eccentricities,
// not on the light times, so both passes of an instant share one computation
// of them, Jupiter's and Saturn's from one set of Jovian arguments.
struct SlowPerturbations {
    PlanetPerturbations jupiter{};
    PlanetPerturbations saturn{};
    double venus_long_period = 0.0;  // venus_long_period(t)
};
SlowPerturbations slow_perturbations(double t, const PlanetElementSet& elements);

// What the perturbation series are given in one pass: the planets' mean
// anomalies (radians, indexed by planet number minus 1), the time in Julian
// centuries, the Sun's mean anomaly and the planets' elements.
struct PerturbationInputs {
    std::array<double, planet_count> mean_anomaly{};
    double t = 0.0;
    double sun_mean_anomaly = 0.0;
    PlanetElementSet elements{};
    SlowPerturbations slow{};  // slow_perturbations(t, elements)
};

// The corrections of planet k for one pass.
using PerturbationStep = PlanetPerturbations (*)(int k, const PerturbationInputs& in);

// Every planet's own series: Mercury, Venus and Mars from the mean anomalies
// (Venus's long-period term as in.slow holds it), Jupiter and Saturn as
// in.slow holds them.
PlanetPerturbations planet_perturbations(int k, const PerturbationInputs& in);

// No corrections at all: the bare Keplerian orbits.
PlanetPerturbations no_perturbations(int k, const PerturbationInputs& in);

// One pass over the five planets, all indexed by planet number minus 1.
struct PlanetPass {
    std::array<double, planet_count> mean_anomaly{};    // radians, as the series saw them
    std::array<BodyPosition, planet_count> position{};
    std::array<double, planet_count> light_time{};     // days
};

// Places all five planets, each mean anomaly first moved back by the planet's
// light time (days) from an earlier pass; planes is orbit_planes(elements).
PlanetPass planet_pass(const PlanetElementSet& elements, const OrbitPlanes& planes, double t, BodyPosition sun,
                       const std::array<double, planet_count>& light_time, PerturbationStep step,
                       const SlowPerturbations& slow);

// Geocentric longitude and latitude of Mercury to Saturn at instant t, written
// to out[1] .. out[5]; every other entry of out is left untouched. The Earth's
// place comes from the Sun's record: its longitude, its mean anomaly (third
// field) and the distance recovered from its parallax (fourth field).
void planet_positions(DayTime t, BodyPosition sun, BodyTable& out);

// The same with a chosen perturbation step.
void planet_positions(DayTime t, BodyPosition sun, BodyTable& out, PerturbationStep step);

}  // namespace velor
