/*
 * Pins the angle reductions and the two orbit formulas to values built from shortened constants
 * such as 0.01745329252 and 6.283185308, so putting a fuller pi into the code would fail here. The
 * reductions run as tables through one helper, which prints both values on a mismatch. The Kepler
 * checks build their expected angle with unit_fraction, so a break there shows up in them too. The
 * last test feeds infinity and NaN.
 */
#include "base/angles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velor {
namespace {

struct AngleCase {
    const char* source;
    double input;
    double expected;
    // Zero demands the exact double.
    double tolerance;
};

void expect_case(const AngleCase& c, double got) {
    EXPECT_NEAR(got, c.expected, c.tolerance)
        << c.source << ": input " << c.input << ", expected " << c.expected << ", got " << got
        << ", difference " << got - c.expected;
}

TEST(DegToRad, ReducesIntoHalfOpenRangeAroundZero) {
    const AngleCase cases[] = {
        {"top of the range is closed", 180.0, 180 * 0.01745329252, 0.0},
        {"bottom of the range is open", -180.0, 180 * 0.01745329252, 0.0},
        {"one and a half turns", 540.0, 180 * 0.01745329252, 0.0},
        {"just below -180 wraps to just below +180", -180.000001, 179.999999 * 0.01745329252, 1e-15},
        {"just above -180 stays negative", -179.999999, -179.999999 * 0.01745329252, 1e-15},
        {"right angle", 90.0, 1.5707963268, 1e-15},
    };
    for (const AngleCase& c : cases) expect_case(c, deg_to_rad(c.input));
}

TEST(RadToDeg, ReducesIntoHalfOpenRangeAroundZero) {
    const AngleCase cases[] = {
        {"the system's -pi is outside the open bottom", -3.141592654, 3.141592654 * 57.2957795, 0.0},
        {"one radian", 1.0, 57.2957795, 0.0},
        {"a turn and one radian", 1.0 + 6.283185308, 57.2957795, 1e-12},
    };
    for (const AngleCase& c : cases) expect_case(c, rad_to_deg(c.input));
    // These bounds hold because both constants are rounded: 3.141592654 * 57.2957795 is about
    // 179.99999998236, just short of 180.
    EXPECT_GT(rad_to_deg(-3.141592654), 179.99999998);
    EXPECT_LT(rad_to_deg(-3.141592654), 180.0);
}

// Truncating -2.25 gives -2 and leaves -0.25, which one more unit lifts to 0.75. A whole negative
// such as -3.0 must stay 0, not become 1.
TEST(UnitFraction, IsFractionAfterTruncationTowardZero) {
    const AngleCase cases[] = {
        {"negative with fraction", -2.25, 0.75, 0.0},
        {"positive whole", 3.0, 0.0, 0.0},
        {"negative whole", -3.0, 0.0, 0.0},
        {"positive with fraction", 2.75, 0.75, 0.0},
    };
    for (const AngleCase& c : cases) expect_case(c, unit_fraction(c.input));
}

TEST(SolveKepler, CircularOrbitReturnsReducedMeanAnomaly) {
    EXPECT_DOUBLE_EQ(solve_kepler(1.0, 0.0), 6.283185308 * unit_fraction(1.0 / 6.283185308));
    const double reduced = 6.283185308 * unit_fraction(-1.0 / 6.283185308);
    EXPECT_NEAR(reduced, 5.283185308, 1e-12);
    EXPECT_DOUBLE_EQ(solve_kepler(-1.0, 0.0), reduced);
}

TEST(SolveKepler, SatisfiesKeplersEquation) {
    for (double e : {0.01, 0.2, 0.5, 0.9}) {
        for (double m = -7.0; m <= 7.0; m += 0.37) {
            // The solver works on the mean anomaly reduced to one turn, so comparing with the raw
            // m would fail for negative values and those past a turn.
            const double reduced = 6.283185308 * unit_fraction(m / 6.283185308);
            const double big_e = solve_kepler(m, e);
            EXPECT_NEAR(big_e - e * std::sin(big_e), reduced, 1e-9) << "M " << m << " e " << e;
        }
    }
}

TEST(TrueAnomaly, CircularOrbitAndPerihelion) {
    for (double big_e : {-3.0, -1.0, 0.0, 0.5, 3.0}) {
        EXPECT_NEAR(true_anomaly(big_e, 0.0), big_e, 1e-15) << big_e;
    }
    EXPECT_EQ(true_anomaly(0.0, 0.3), 0.0);
    // The result is not lifted by a turn, so a caller wanting 0 to a full turn must add it.
    EXPECT_LT(true_anomaly(3.5, 0.1), 0.0) << "an eccentric anomaly above pi gives a negative result";
}

TEST(Angles, NonFiniteInputsEndWithoutLooping) {
    EXPECT_TRUE(std::isinf(deg_to_rad(INFINITY)));
    EXPECT_TRUE(std::isnan(rad_to_deg(NAN)));
    EXPECT_EQ(unit_fraction(INFINITY), 0.0);
}

}  // namespace
}  // namespace velor
