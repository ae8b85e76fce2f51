/*
 * Checks the Jupiter and Saturn perturbations stage by stage. jovian_arguments turns the time T
 * into V and a set of angles, jovian_factor_values turns those into the table factors, and
 * sum_jovian_terms adds up a table with coefficients that are polynomials in V. Arguments,
 * summation and table rows each have tests of their own, so a failure in the worked planet values
 * can be traced to one stage. The perihelion sum reaches the planet results only inside the mean
 * anomaly, which is why a helper rebuilds it.
 */
#include <gtest/gtest.h>

#include "support/value_cases.h"

#include <cmath>
#include <limits>

#include "base/angles.h"
#include "ephemeris/jovian_arguments.h"
#include "ephemeris/jupiter_perturbations.h"
#include "ephemeris/saturn_perturbations.h"

namespace velor {
namespace {

using test_support::expect_cases;

// The perihelion term is not returned; it is summed here from its table.
double perihelion_term(std::span<const JovianTerm> terms, double t) {
    // The time must be the T given to the planet function, since both the factors and V depend on
    // it. The sum stays in degrees, and the caller converts it.
    const JovianArguments j = jovian_arguments(t);
    return sum_jovian_terms(terms, jovian_factor_values(j), j.v);
}

// At T = 0 the angles are their constants, so the combinations can be followed by hand: A = 5 *
// 4.641118 - 2 * 4.14473 = 14.91613. A exceeds one turn and B is negative, which shows that only
// P, Q and S are reduced. The combinations get a wider tolerance because they add rounding.
TEST(JovianArguments, AtTheEpoch) {
    const JovianArguments j = jovian_arguments(0.0);
    expect_cases({
        {"V", j.v, 0.1, 1e-15},
        {"P, already in range", j.p, 4.14473, 1e-15},
        {"Q, already in range", j.q, 4.641118, 1e-15},
        {"S, already in range", j.s, 4.250177, 1e-15},
        {"A = 5Q - 2P, not reduced", j.a, 14.91613, 5e-12},
        {"B = 2P - 6Q + 3S, not reduced", j.b, -6.806717, 5e-12},
        {"Z = Q - P", j.z, 0.496388, 5e-12},
    });
}

TEST(JovianArguments, ReductionOneTurnAtATime) {
    const JovianArguments j = jovian_arguments(1.0);
    double p = 1.0 * 52.9691 + 4.14473;
    EXPECT_NEAR(p, 57.11383, 1e-12);
    // Every subtraction rounds, so removing nine turns at once could end in different last bits.
    // The loop repeats the same steps to make the exact comparison below valid: 57.11383 - 9 *
    // 6.283185308 = 0.565162228.
    for (int i = 0; i < 9; ++i) p = p - 6.283185308;
    EXPECT_EQ(j.p, p) << "nine subtractions of 6.283185308";
    expect_cases({
        {"P at T = 1 after nine turns", j.p, 0.565162228, 5e-10},
        {"V at T = 1", j.v, 0.3, 1e-15},
    });
}

TEST(JovianArguments, ReducedIntoOneTurnOverTheWholeRange) {
    // Several hundred turns either way for dates six thousand years off.
    for (double t : {-79.0, -60.3, -0.5, 0.0, 12.25, 41.0}) {
        // Negative times need turns added instead of removed. At T = -79, P starts near -4180 and
        // takes 666 turns to come into range.
        const JovianArguments j = jovian_arguments(t);
        // A, B and Z are absent because they are formed from these angles and left unreduced.
        for (double x : {j.p, j.q, j.s}) {
            EXPECT_GE(x, 0.0) << "T = " << t;
            EXPECT_LT(x, two_pi) << "T = " << t;
        }
    }
    // V is 0.1 at T = 0 and 0.3 at T = 1, a slope of 0.2, so it crosses zero at T = -0.5 and is
    // about -15.7 here. It must keep its sign, because the coefficient polynomials use it
    // directly.
    EXPECT_LT(jovian_arguments(-79.0).v, 0.0) << "V is negative before 1850";
}

TEST(JovianArguments, NonFiniteTimeEnds) {
    // Returning at all is part of the check: infinity minus one turn is still infinity, so a loop
    // that waits for the angle to drop below a turn would never finish. Either an infinite or a
    // NaN result passes.
    const JovianArguments j = jovian_arguments(std::numeric_limits<double>::infinity());
    EXPECT_FALSE(std::isfinite(j.p));
}

TEST(JupiterPerturbations, WorkedValues) {
    // The second argument is the eccentricity at that time. It divides the perihelion term in the
    // mean anomaly, so it has to be nonzero and belong to the same T.
    const PlanetPerturbations p0 = jupiter_perturbations(0.0, 0.04833475);
    const PlanetPerturbations p1 = jupiter_perturbations(1.0, 0.0484984607);
    expect_cases({
        {"T = 0 mean longitude", p0.mean_longitude, 0.0050396, 5e-8},
        {"T = 0 eccentricity", p0.eccentricity, 0.00036090, 5e-9},
        {"T = 0 semi-major axis", p0.semi_major_axis, 0.00047456, 5e-9},
        {"T = 0 perihelion term, degrees", perihelion_term(jupiter_series::perihelion_terms, 0.0), -0.017278,
         5e-7},
        {"T = 0 mean anomaly", p0.mean_anomaly, 0.011279, 5e-7},
        {"T = 1 mean longitude", p1.mean_longitude, 0.00039998, 5e-9},
        {"T = 1 mean anomaly", p1.mean_anomaly, -0.019452, 5e-7},
    });
    // Traced at T = 0: -0.017278 degrees is about -0.00030156 radians, divided by 0.04833475 gives
    // -0.006239, and 0.0050396 + 0.006239 = 0.011279. Exact equality holds only while both sides
    // use the same operations in the same order.
    EXPECT_EQ(p0.mean_anomaly,
              p0.mean_longitude - deg_to_rad(perihelion_term(jupiter_series::perihelion_terms, 0.0)) / 0.04833475);
    for (const PlanetPerturbations& p : {p0, p1}) {
        EXPECT_EQ(p.helio_longitude, 0.0);
        EXPECT_EQ(p.radius_vector, 0.0);
        EXPECT_EQ(p.helio_latitude, 0.0);
    }
}

TEST(SaturnPerturbations, WorkedValues) {
    // Saturn follows the same rule for the mean anomaly: 0.073964 degrees over 0.05589232 is about
    // 0.0231, and -0.0133 - 0.0231 = -0.0364.
    const PlanetPerturbations p0 = saturn_perturbations(0.0, 0.05589232);
    const PlanetPerturbations p1 = saturn_perturbations(1.0, 0.05554609274);
    expect_cases({
        {"T = 0 mean longitude", p0.mean_longitude, -0.013318, 5e-7},
        {"T = 0 eccentricity", p0.eccentricity, -0.0046541, 5e-8},
        {"T = 0 perihelion term, degrees", perihelion_term(saturn_series::perihelion_terms, 0.0), 0.073964, 5e-7},
        {"T = 0 mean anomaly", p0.mean_anomaly, -0.036414, 5e-7},
        {"T = 0 semi-major axis", p0.semi_major_axis, 0.025399, 5e-7},
        {"T = 0 latitude", p0.helio_latitude, -4.8157e-06, 5e-11},
        {"T = 1 mean longitude", p1.mean_longitude, -0.0011692, 5e-8},
        {"T = 1 mean anomaly", p1.mean_anomaly, 0.063379, 5e-7},
        {"T = 1 semi-major axis", p1.semi_major_axis, 0.027858, 5e-7},
        {"T = 1 latitude", p1.helio_latitude, 6.1139e-05, 5e-10},
    });
    // Latitude is not in this list because Saturn, unlike Jupiter, has a latitude series.
    for (const PlanetPerturbations& p : {p0, p1}) {
        EXPECT_EQ(p.helio_longitude, 0.0);
        EXPECT_EQ(p.radius_vector, 0.0);
    }
}

// Coefficients left out of a call are still checked: they must be zero in the table, so a row
// cannot carry an unexpected V or V squared part.
void expect_term(const char* source, const JovianTerm& got, JovianFactor first, JovianFactor second,
                 double constant, double per_v = 0.0, double per_v2 = 0.0) {
    // The trace names the row in a failure message, which would otherwise point only at this
    // shared helper.
    SCOPED_TRACE(source);
    EXPECT_EQ(got.first, first);
    EXPECT_EQ(got.second, second);
    EXPECT_EQ(got.constant, constant);
    EXPECT_EQ(got.per_v, per_v);
    EXPECT_EQ(got.per_v2, per_v2);
}

TEST(JovianSeriesTables, RowCountsAndSampleRows) {
    using enum JovianFactor;
    EXPECT_EQ(jupiter_series::mean_longitude_terms.size(), 23u);
    EXPECT_EQ(jupiter_series::eccentricity_terms.size(), 29u);
    EXPECT_EQ(jupiter_series::perihelion_terms.size(), 18u);
    EXPECT_EQ(jupiter_series::semi_major_axis_terms.size(), 11u);
    EXPECT_EQ(saturn_series::mean_longitude_terms.size(), 24u);
    EXPECT_EQ(saturn_series::eccentricity_terms.size(), 49u);
    EXPECT_EQ(saturn_series::perihelion_terms.size(), 16u);
    EXPECT_EQ(saturn_series::semi_major_axis_terms.size(), 36u);
    EXPECT_EQ(saturn_series::latitude_terms.size(), 6u);

    // A row with one factor has none in second place, and its three numbers are the constant, V
    // and V squared coefficients.
    expect_term("Jupiter longitude, row 1", jupiter_series::mean_longitude_terms[0], sin_a, none, 0.331364,
                -0.010281, -0.004692);
    expect_term("Jupiter longitude, row 16", jupiter_series::mean_longitude_terms[15], cos_z, cos_q, -0.006333,
                0.001161);
    expect_term("Jupiter longitude, row 23", jupiter_series::mean_longitude_terms[22], cos_2z, cos_2q, 0.003342);
    // Eccentricity rows hold whole numbers, while the resulting correction at T = 0 is only
    // 0.00036090, so the scaling happens outside the table. An edited row must stay in the table's
    // unit.
    expect_term("Jupiter eccentricity, row 16", jupiter_series::eccentricity_terms[15], cos_5z, cos_q, 108);
    expect_term("Jupiter eccentricity, row 29", jupiter_series::eccentricity_terms[28], cos_3z, cos_2q, -132);
    expect_term("Jupiter perihelion, row 3", jupiter_series::perihelion_terms[2], cos_a, none, -0.020428,
                -0.000675, 0.000197);
    expect_term("Jupiter axis, row 11", jupiter_series::semi_major_axis_terms[10], cos_2z, cos_q, -111);
    expect_term("Saturn longitude, row 5", saturn_series::mean_longitude_terms[4], sin_a, none, -0.814181,
                0.01815, -0.016714);
    expect_term("Saturn longitude, row 24", saturn_series::mean_longitude_terms[23], cos_3w, cos_2q, -0.007528);
    expect_term("Saturn eccentricity, row 4", saturn_series::eccentricity_terms[3], cos_2a, none, -305, -91);
    expect_term("Saturn eccentricity, row 20", saturn_series::eccentricity_terms[19], sin_5z, cos_q, -268);
    expect_term("Saturn eccentricity, row 49", saturn_series::eccentricity_terms[48], sin_3z, cos_4q, -376);
    expect_term("Saturn perihelion, row 16", saturn_series::perihelion_terms[15], cos_z, cos_2q, 0.014861,
                0.001136);
    // The semi-major axis rows alternate kinds; their order is the order of
    // accumulation.
    expect_term("Saturn axis, row 1", saturn_series::semi_major_axis_terms[0], sin_a, none, 572);
    expect_term("Saturn axis, row 2", saturn_series::semi_major_axis_terms[1], sin_2z, cos_q, -1590);
    expect_term("Saturn axis, row 5", saturn_series::semi_major_axis_terms[4], cos_z, none, 33629);
    expect_term("Saturn axis, row 10", saturn_series::semi_major_axis_terms[9], cos_2z, cos_q, 2172, 102);
    expect_term("Saturn axis, row 36", saturn_series::semi_major_axis_terms[35], cos_3z, cos_3q, -427);
    expect_term("Saturn latitude, row 6", saturn_series::latitude_terms[5], cos_2z, cos_2q, -0.002075);
}

TEST(JovianSeries, ScaleAndPolynomialOrder) {
    // A two-row series checks the Horner form and first-to-last order on
    // values where the difference would show.
    using enum JovianFactor;
    JovianFactorValues f{};
    // The none slot has to hold 1 so that a one-factor row can go through the same product as the
    // others. Left at the zero from the initialiser, it would wipe out the second row.
    f[static_cast<int>(none)] = 1.0;
    f[static_cast<int>(sin_z)] = 0.3;
    f[static_cast<int>(cos_q)] = -0.7;
    const JovianTerm terms[] = {{sin_z, cos_q, 0.1, 0.2, 0.3}, {sin_z, none, -0.05}};
    const double v = 0.37;
    // Step by step: (0.3 * 0.37 + 0.2) * 0.37 + 0.1 = 0.21507, times 0.3 * -0.7 = -0.21 gives
    // -0.0451647, and adding -0.015 gives -0.0601647. The two factors are multiplied together
    // before the coefficient is applied.
    const double expected = (0.0 + ((0.3 * v + 0.2) * v + 0.1) * (0.3 * -0.7)) + -0.05 * 0.3;
    EXPECT_EQ(sum_jovian_terms(terms, f, v), expected);
}

}  // namespace
}  // namespace velor
