/*
 * Checks the periodic corrections for Mercury, Venus and Mars at three levels: sampled rows of the
 * series tables, the argument that inner_argument builds from one row, and the results of the
 * planet functions. Rows and arguments must match exactly, while the non-zero results are held to
 * rounded decimals. Fields that a planet does not correct must stay exactly zero. The tests share
 * no state, so their order does not matter.
 */
#include "ephemeris/inner_perturbations.h"

#include <gtest/gtest.h>

#include "support/value_cases.h"
#include "support/planet_forms.h"

#include <cmath>
#include <limits>

namespace velor {
namespace {

using test_support::expect_cases;
using test_support::venus_perturbations;

// Zero angles cancel every multiple, so an argument shrinks to its phase. A wrong phase or
// coefficient shows here, but a wrong multiplier does not; MixedInputs covers that side.
TEST(InnerPerturbations, AllInputsZero) {
    const PlanetPerturbations me = mercury_perturbations(0, 0, 0);
    const PlanetPerturbations ve = venus_perturbations(0, 0, 0, 0);
    const PlanetPerturbations ma = mars_perturbations(0, 0, 0, 0);
    // Each tolerance is half a unit of the last quoted digit: 0.0025163 ends in the seventh
    // decimal, so it gets 5e-8, and 5.8535e-06 ends at 1e-10, so it gets 5e-11.
    expect_cases({
        {"Mercury longitude, degrees", me.helio_longitude, 0.0025163, 5e-8},
        {"Mercury radius vector", me.radius_vector, 5.8535e-06, 5e-11},
        {"Venus mean longitude", ve.mean_longitude, -1.1301e-05, 5e-10},
        {"Venus longitude, degrees", ve.helio_longitude, -0.0027574, 5e-8},
        {"Venus radius vector", ve.radius_vector, 1.4606e-05, 5e-10},
        {"Mars mean longitude", ma.mean_longitude, -0.00016284, 5e-9},
        {"Mars longitude, degrees", ma.helio_longitude, -0.0013329, 5e-8},
        {"Mars radius vector", ma.radius_vector, 2.8486e-05, 5e-10},
    });
}

TEST(InnerPerturbations, MixedInputs) {
    // M1 = 1.0, M2 = 0.5, M3 = -1.0, M4 = 2.0, Ms = 3.0, T = 1.0.
    const PlanetPerturbations me = mercury_perturbations(1.0, 0.5, 2.0);
    const PlanetPerturbations ve = venus_perturbations(0.5, 2.0, 1.0, 3.0);
    // The order here is M2, M3, M4, Ms, whereas Mercury takes M1, M2, M4. All four values differ,
    // so swapping two of them changes the arguments that use them.
    const PlanetPerturbations ma = mars_perturbations(0.5, -1.0, 2.0, 3.0);
    expect_cases({
        {"Mercury longitude, degrees", me.helio_longitude, 0.00066810, 5e-9},
        {"Venus mean longitude", ve.mean_longitude, 6.2072e-06, 5e-11},
        {"Venus radius vector", ve.radius_vector, -2.9747e-05, 5e-10},
        {"Mars longitude, degrees", ma.helio_longitude, -0.0048072, 5e-8},
        {"Mars radius vector", ma.radius_vector, -0.00011596, 5e-9},
    });
}

TEST(InnerPerturbations, OnlyTheirOwnFieldsAreSet) {
    const PlanetPerturbations me = mercury_perturbations(1.0, 0.5, 2.0);
    const PlanetPerturbations ve = venus_perturbations(0.5, 2.0, 1.0, 3.0);
    const PlanetPerturbations ma = mars_perturbations(0.5, -1.0, 2.0, 3.0);
    EXPECT_EQ(me.mean_longitude, 0.0);
    EXPECT_EQ(me.mean_anomaly, 0.0);
    // Exact zero is right here because these fields should never be written, not merely come out
    // small.
    for (const PlanetPerturbations& p : {me, ve, ma}) {
        EXPECT_EQ(p.eccentricity, 0.0);
        EXPECT_EQ(p.semi_major_axis, 0.0);
        EXPECT_EQ(p.helio_latitude, 0.0);
    }
    // The long-period term acts only through Kepler's equation.
    EXPECT_EQ(ve.mean_anomaly, ve.mean_longitude);
    // Equal shifts of mean longitude and mean anomaly leave their difference, the longitude of
    // perihelion, unchanged.
    EXPECT_EQ(ma.mean_anomaly, ma.mean_longitude);
}

TEST(InnerArgument, FormedAsWrittenWithThePhaseLast) {
    // Values with long binary fractions make the sums round, so a change of grouping can show;
    // small whole numbers could hide it.
    const double m1 = 0.7310585786300049, m2 = -2.2360679774997896, m3 = 1.4142135623730951;
    const double m4 = 2.718281828459045, ms = -0.5772156649015329;
    const InnerAngles a = {m1, m2, m3, m4, ms};
    // Bit-for-bit equality: a different grouping changes the last bits.
    EXPECT_EQ(inner_argument(inner_series::mercury_longitude_terms[2], a), (2.0 * m4 - m1) - 0.64582);
    EXPECT_EQ(inner_argument(inner_series::mercury_longitude_terms[0], a),
              (5.0 * m2 - 2.0 * m1) + 0.21328);
    EXPECT_EQ(inner_argument(inner_series::venus_radius_terms[4], a), (5.0 * ms - 4.0 * m2) - 1.81877);
    EXPECT_EQ(inner_argument(inner_series::mars_longitude_terms[6], a), (3.0 * m3 - m2) - 1.0053);
    EXPECT_EQ(inner_argument(inner_series::mars_radius_terms[8], a), (ms - 2.0 * m3) + 1.79573);
    EXPECT_EQ(inner_argument(inner_series::mars_radius_terms[7], a), (2.0 * m4 - 3.0 * m3) - 1.79573);
}

TEST(InnerArgument, SingleMultipleUsesNoOtherAngle) {
    // "M4 + 0.30749": the other angles must not enter, not even as a zero
    // multiple (a NaN there would show).
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Only the fourth angle, M4, is a number. Zero times NaN is NaN, and NaN equals nothing, so a
    // zero multiple that was still added would fail the comparison.
    const InnerAngles a = {nan, nan, nan, 2.0, nan};
    EXPECT_EQ(inner_argument(inner_series::mars_longitude_terms[8], a), 2.0 + 0.30749);
}

// The counts catch a dropped or extra row, which the few sampled rows could miss.
TEST(InnerSeriesTables, RowCountsAndSampleRows) {
    using enum InnerAngle;
    EXPECT_EQ(inner_series::mercury_longitude_terms.size(), 4u);
    EXPECT_EQ(inner_series::mercury_radius_terms.size(), 4u);
    EXPECT_EQ(inner_series::venus_longitude_terms.size(), 5u);
    EXPECT_EQ(inner_series::venus_radius_terms.size(), 7u);
    EXPECT_EQ(inner_series::mars_longitude_terms.size(), 9u);
    EXPECT_EQ(inner_series::mars_radius_terms.size(), 13u);

    struct Row {
        const char* source;
        InnerTerm got;
        double coefficient, first_mult;
        InnerAngle first;
        double second_mult;
        InnerAngle second;
        double phase;
    };
    // Labels count rows from 1 and indices from 0. The first entry reads 0.00103 with the argument
    // 2 M2 - M1 - 2.8046. Exact comparison works because the same decimal literal always gives the
    // same double.
    const Row rows[] = {
        {"Mercury longitude, row 2", inner_series::mercury_longitude_terms[1], 0.00103, 2, m2, -1, m1, -2.8046},
        {"Mercury radius, row 4", inner_series::mercury_radius_terms[3], 3.569e-06, 5, m2, -1, m1, -1.35699},
        {"Venus longitude, row 5", inner_series::venus_longitude_terms[4], 0.00082, 1, m4, -1, m2, -3.6318},
        {"Venus radius, row 7", inner_series::venus_radius_terms[6], 3.074e-06, 2, m4, -2, m2, -0.962846},
        {"Mars longitude, row 1", inner_series::mars_longitude_terms[0], 0.00705, 1, m4, -1, m3, -0.85448},
        {"Mars radius, row 12", inner_series::mars_radius_terms[11], 4.571e-06, 2, ms, -4, m3, 4.27086},
        {"Mars radius, row 13", inner_series::mars_radius_terms[12], 4.409e-06, 3, m4, -1, m3, -2.02158},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.source);
        EXPECT_EQ(r.got.coefficient, r.coefficient);
        EXPECT_EQ(r.got.first.multiplier, r.first_mult);
        EXPECT_EQ(r.got.first.angle, r.first);
        EXPECT_EQ(r.got.second.multiplier, r.second_mult);
        EXPECT_EQ(r.got.second.angle, r.second);
        EXPECT_EQ(r.got.phase, r.phase);
    }
    // A zero second multiplier marks a row with one angle; this is the row that
    // SingleMultipleUsesNoOtherAngle evaluates.
    EXPECT_EQ(inner_series::mars_longitude_terms[8].second.multiplier, 0.0);
}

}  // namespace
}  // namespace velor
