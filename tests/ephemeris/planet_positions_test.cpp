#include "ephemeris/planet_positions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/angles.h"
#include "ephemeris/inner_perturbations.h"
#include "ephemeris/jupiter_perturbations.h"
#include "ephemeris/saturn_perturbations.h"
#include "support/planet_forms.h"

namespace velor {
namespace {

using test_support::geocentric_planet;
using test_support::venus_perturbations;

constexpr double degrees = 57.2957795;  // per radian, the system's factor

// Sun records as the Sun's theory gives them: longitude, latitude, mean
// anomaly, parallax.
constexpr BodyPosition sun_2000 = {4.8935065, 2.9089e-06, -0.043189431, 4.3357785e-05};  // T = 1
constexpr BodyPosition sun_1900 = {4.8806698, 2.9089e-06, -0.026601785, 4.3360102e-05};  // T = 0
constexpr DayTime t_2000 = {36525, 0};
constexpr DayTime t_1900 = {0, 0};

struct PlaceCase {
    const char* source;
    int planet;
    double got;
    double expected;
    double tolerance;
};

void expect_cases(std::initializer_list<PlaceCase> cases) {
    for (const PlaceCase& c : cases) {
        EXPECT_NEAR(c.got, c.expected, c.tolerance)
            << c.source << ", planet " << c.planet << ": expected " << c.expected << ", got " << c.got
            << ", difference " << c.got - c.expected;
    }
}

BodyTable positions(DayTime t, BodyPosition sun, PerturbationStep step = planet_perturbations) {
    BodyTable out{};
    planet_positions(t, sun, out, step);
    return out;
}

TEST(PlanetPositions, Year2000Places) {
    BodyTable out{};
    planet_positions(t_2000, sun_2000, out);
    const double lon[] = {271.8967, 241.5727, 327.9688, 25.2594, 40.4228};
    const double lat[] = {-0.9949, 2.0663, -1.0677, -1.2602, -2.4443};
    for (int k = 1; k <= 5; ++k) {
        expect_cases({
            {"longitude at T = 1, degrees", k, out[k].longitude * degrees, lon[k - 1], 5e-5},
            {"latitude at T = 1, degrees", k, out[k].latitude * degrees, lat[k - 1], 5e-5},
        });
        EXPECT_EQ(out[k].mean_anomaly, 0.0);
        EXPECT_EQ(out[k].parallax, 0.0);
    }
}

TEST(PlanetPositions, Year1900Longitudes) {
    const BodyTable out = positions(t_1900, sun_1900);
    const double lon[] = {258.3614, 305.7511, 283.4832, 241.0386, 267.6228};
    for (int k = 1; k <= 5; ++k) {
        expect_cases({{"longitude at T = 0, degrees", k, out[k].longitude * degrees, lon[k - 1], 5e-5}});
    }
}

TEST(PlanetPass, LightTimesAndMarsMeanAnomaly) {
    const PlanetElementSet e = planet_elements(t_2000);
    const SlowPerturbations slow = slow_perturbations(1.0, e);
    const OrbitPlanes planes = orbit_planes(e);
    const PlanetPass first = planet_pass(e, planes, 1.0, sun_2000, {}, planet_perturbations, slow);
    const PlanetPass second = planet_pass(e, planes, 1.0, sun_2000, first.light_time, planet_perturbations, slow);
    const double tau[] = {0.008175, 0.006571, 0.010682, 0.026690, 0.049962};
    for (int k = 1; k <= 5; ++k) {
        expect_cases({{"first-pass light time, days", k, first.light_time[k - 1], tau[k - 1], 5e-7}});
    }
    expect_cases({
        {"Mars mean anomaly, first pass", 3, first.mean_anomaly[2], 0.33806446, 5e-9},
        {"Mars mean anomaly, second pass", 3, second.mean_anomaly[2], 0.33796675, 5e-9},
    });
    // The second pass moves each mean anomaly back by its own light time.
    for (int i = 0; i < planet_count; ++i) {
        EXPECT_EQ(second.mean_anomaly[i],
                  deg_to_rad((e[i].mean_longitude - e[i].perihelion) - first.light_time[i] * e[i].daily_motion));
    }
    // The result is the second pass, run on the first pass's light times.
    const BodyTable out = positions(t_2000, sun_2000);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(out[k].longitude, second.position[k - 1].longitude) << "planet " << k;
        EXPECT_EQ(out[k].latitude, second.position[k - 1].latitude) << "planet " << k;
    }
}

TEST(PlanetPositions, WithoutPerturbationsTheOrbitsAreKeplerian) {
    const BodyTable bare = positions(t_2000, sun_2000, no_perturbations);
    expect_cases({
        {"Jupiter, bare orbit, degrees", 4, bare[4].longitude * degrees, 25.34, 0.005},
        {"Saturn, bare orbit, degrees", 5, bare[5].longitude * degrees, 40.19, 0.005},
    });
}

TEST(PlanetPositions, WritesOnlyThePlanetSlots) {
    BodyTable out;
    const BodyPosition marker = {-1.0, -2.0, -3.0, -4.0};
    out.fill(marker);
    planet_positions(t_2000, sun_2000, out);
    for (int slot : {0, 6, 7, 8, 9}) {
        EXPECT_EQ(out[slot].longitude, marker.longitude) << "slot " << slot;
        EXPECT_EQ(out[slot].latitude, marker.latitude) << "slot " << slot;
        EXPECT_EQ(out[slot].mean_anomaly, marker.mean_anomaly) << "slot " << slot;
        EXPECT_EQ(out[slot].parallax, marker.parallax) << "slot " << slot;
    }
}

TEST(PlanetPositions, EachPlanetGetsItsOwnSeries) {
    const PlanetElementSet e = planet_elements(t_2000);
    PerturbationInputs in;
    in.mean_anomaly = {1.0, 0.5, -1.0, 2.0, 0.25};
    in.t = 1.0;
    in.sun_mean_anomaly = 3.0;
    in.elements = e;
    in.slow = slow_perturbations(1.0, e);
    auto same = [](const PlanetPerturbations& a, const PlanetPerturbations& b) {
        return a.mean_longitude == b.mean_longitude && a.mean_anomaly == b.mean_anomaly &&
               a.helio_longitude == b.helio_longitude && a.radius_vector == b.radius_vector &&
               a.eccentricity == b.eccentricity && a.semi_major_axis == b.semi_major_axis &&
               a.helio_latitude == b.helio_latitude;
    };
    EXPECT_TRUE(same(planet_perturbations(1, in), mercury_perturbations(1.0, 0.5, 2.0)));
    EXPECT_TRUE(same(planet_perturbations(2, in), venus_perturbations(0.5, 2.0, 1.0, 3.0)));
    EXPECT_TRUE(same(planet_perturbations(3, in), mars_perturbations(0.5, -1.0, 2.0, 3.0)));
    // One set of Jovian arguments shared by both gives what each computes alone.
    EXPECT_TRUE(same(planet_perturbations(4, in), jupiter_perturbations(1.0, e[3].eccentricity)));
    EXPECT_TRUE(same(planet_perturbations(5, in), saturn_perturbations(1.0, e[4].eccentricity)));
}

// A circular orbit in the ecliptic with the planet at perihelion on the
// given heliocentric longitude (degrees).
PlanetElements circular_orbit(double semi_major_axis, double longitude) {
    PlanetElements e;
    e.semi_major_axis = semi_major_axis;
    e.perihelion = longitude;
    return e;
}

TEST(GeocentricPlanet, InnerAndOuterFormulas) {
    // Earth at heliocentric longitude 0, one unit out, and the planet on the
    // same line: an outer planet at opposition is seen at longitude 0, an
    // inner one at inferior conjunction towards the Sun, at pi. Each formula
    // fails by half a turn on the other kind.
    const GeocentricPlanet mars_like = geocentric_planet(3, circular_orbit(1.5, 0.0), 0.0, {}, 0.0, 1.0);
    const GeocentricPlanet venus_like = geocentric_planet(2, circular_orbit(0.7, 0.0), 0.0, {}, 0.0, 1.0);
    expect_cases({
        {"outer planet at opposition, radians", 3, mars_like.position.longitude, 0.0, 1e-12},
        {"outer planet light time over 0.5 AU, days", 3, mars_like.light_time, 0.5 * 0.005775518, 1e-15},
        {"inner planet at inferior conjunction, radians", 2, venus_like.position.longitude, pi, 1e-12},
        {"inner planet light time over 0.3 AU, days", 2, venus_like.light_time, 0.3 * 0.005775518, 1e-15},
    });
}

TEST(GeocentricPlanet, LongitudeBroughtIntoOneTurn) {
    // Heliocentric longitude -0.1 radian, the Earth opposite it: the raw
    // geocentric longitude is -0.1 and comes out as 6.183185308.
    const double lon = -0.1 * 57.2957795;
    const GeocentricPlanet g = geocentric_planet(4, circular_orbit(5.2, lon), 0.0, {}, -0.1 + pi, 1.0);
    expect_cases({{"-0.1 radian reduced", 4, g.position.longitude, 6.183185308, 1e-9}});
}

TEST(PlanetPositions, DegenerateSunRecordStillEnds) {
    // A zero parallax makes the Earth's distance infinite and the sums NaN;
    // the reduction loops must still end.
    const BodyTable out = positions(t_2000, {4.9, 0.0, 0.1, 0.0});
    for (int k = 1; k <= 5; ++k) {
        const double lon = out[k].longitude;
        EXPECT_TRUE(std::isnan(lon) || (lon >= 0.0 && lon < two_pi)) << "planet " << k << ": " << lon;
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const BodyTable out2 = positions(t_2000, {nan, nan, nan, nan});
    EXPECT_TRUE(std::isnan(out2[1].longitude));
}

// A plausible Sun for any instant: mean motions and a one-term equation of
// centre, good to a degree or so, enough to place the Earth.
BodyPosition rough_sun(DayTime t) {
    const double big_t = day_time_centuries(t);
    const double m = deg_to_rad(358.47583 + 360.0 * unit_fraction(big_t * 99.99736042));
    double lon = deg_to_rad(279.69668 + 360.0 * unit_fraction(big_t * 100.0021359)) + 0.0334 * std::sin(m);
    lon = std::fmod(lon + 2.0 * two_pi, two_pi);
    const double r = 1.00014 - 0.01671 * std::cos(m);
    return {lon, 2.9089e-06, m, 4.26345e-05 / r};
}

TEST(PlanetPositions, SweepFrom6000BCToAD6000) {
    // T from about -79 to +41 centuries, in steps of 997 days and a few
    // seconds so the instants fall on every phase of every orbit.
    int instants = 0;
    for (std::int32_t day = -2885475; day <= 1497525; day += 997) {
        const DayTime t = {day, (day % 86400 + 86400) % 86400};
        const BodyTable out = positions(t, rough_sun(t));
        for (int k = 1; k <= 5; ++k) {
            const double lon = out[k].longitude;
            const double lat = out[k].latitude;
            ASSERT_TRUE(std::isfinite(lon)) << "day " << day << " planet " << k;
            ASSERT_GE(lon, 0.0) << "day " << day << " planet " << k;
            ASSERT_LT(lon, two_pi) << "day " << day << " planet " << k;
            ASSERT_TRUE(std::isfinite(lat)) << "day " << day << " planet " << k;
            // No planet strays more than about 9 degrees from the ecliptic.
            ASSERT_LT(std::fabs(lat), 0.2) << "day " << day << " planet " << k << " latitude " << lat;
        }
        const PlanetElementSet e = planet_elements(t);
        for (int i = 0; i < planet_count; ++i) {
            ASSERT_GE(e[i].mean_longitude, 0.0) << "day " << day;
            ASSERT_LT(e[i].mean_longitude, 360.0) << "day " << day;
        }
        ++instants;
    }
    EXPECT_GT(instants, 4000);
}

}  // namespace
}  // namespace velor
