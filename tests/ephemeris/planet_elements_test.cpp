/*
 * Checks the orbital elements computed for a day and second against worked figures, against the
 * coefficient table they come from, and against the polynomials written out by hand. A table row
 * holds one planet: four columns each for mean longitude, perihelion, eccentricity, inclination
 * and node, then three single values. The mean longitude is brought into one turn, while
 * perihelion and node are left as the polynomial gives them. T counts centuries of 36525 days from
 * the epoch, so whole centuries make the expected values easy to work by hand.
 */
#include "ephemeris/planet_elements.h"

#include <gtest/gtest.h>

namespace velor {
namespace {

struct ElementCase {
    const char* source;
    DayTime t;
    int planet;  // 1 Mercury .. 5 Saturn
    // A pointer to member lets one table of cases test different elements; the loop applies it to
    // the planet's record with .*.
    double PlanetElements::*field;
    double expected;
    double tolerance;
};

TEST(PlanetElements, WorkedValues) {
    // A tolerance of 0.0 demands equality. Column 1 counts revolutions per century: for Mercury at
    // T = 1 the fraction of 415.2057519 gives about 74.0707 degrees, which added to 178.179078
    // makes 252.2498, and the small higher terms bring it to 252.2500631.
    const ElementCase cases[] = {
        {"Mercury's mean longitude at the epoch is its constant term", {0, 0}, 1,
         &PlanetElements::mean_longitude, 178.179078, 0.0},
        {"Mercury's daily motion, ten significant figures", {0, 0}, 1, &PlanetElements::daily_motion,
         4.092377098, 5e-10},
        {"Saturn's daily motion, ten significant figures", {0, 0}, 5, &PlanetElements::daily_motion,
         0.03349788428, 5e-12},
        {"Mercury's daily motion does not depend on the time", {36525, 0}, 1, &PlanetElements::daily_motion,
         4.092377098, 5e-10},
        {"Jupiter's mean longitude at T = 1 exceeds 360 and is reduced", {36525, 0}, 4,
         &PlanetElements::mean_longitude, 34.35157593, 5e-9},
        {"Mercury's mean longitude at T = 1", {36525, 0}, 1, &PlanetElements::mean_longitude, 252.2500631,
         5e-8},
        {"Mercury's mean longitude at T = -1: 464.1086951 reduced", {-36525, 0}, 1,
         &PlanetElements::mean_longitude, 104.1086951, 5e-8},
        {"Mars's node at T = 1, Horner evaluation", {36525, 0}, 3, &PlanetElements::node, 49.55742697, 5e-9},
        {"Jupiter's eccentricity at T = 1, as the planet driver uses it", {36525, 0}, 4,
         &PlanetElements::eccentricity, 0.0484984607, 5e-11},
        {"Saturn's eccentricity at T = 1, as the planet driver uses it", {36525, 0}, 5,
         &PlanetElements::eccentricity, 0.05554609274, 5e-12},
    };
    for (const ElementCase& c : cases) {
        // Planets are numbered from 1 but stored from 0.
        const double got = planet_elements(c.t)[c.planet - 1].*c.field;
        EXPECT_NEAR(got, c.expected, c.tolerance)
            << c.source << ": expected " << c.expected << ", got " << got << ", difference "
            << got - c.expected;
    }
}

TEST(PlanetElements, AtTheEpochEveryElementIsItsConstantTerm) {
    const PlanetElementSet e = planet_elements({0, 0});
    for (int k = 0; k < planet_count; ++k) {
        const auto& c = planet_element_table[k];
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(e[k].mean_longitude, c[0]);
        EXPECT_EQ(e[k].perihelion, c[4]);
        EXPECT_EQ(e[k].eccentricity, c[8]);
        EXPECT_EQ(e[k].inclination, c[12]);
        EXPECT_EQ(e[k].node, c[16]);
        EXPECT_EQ(e[k].semi_major_axis, c[20]);
        EXPECT_EQ(e[k].angular_diameter, c[21]);
        EXPECT_EQ(e[k].magnitude, c[22]);
        // The factor 0.009856263 is 360 / 36525, turning revolutions per century into degrees per
        // day; Mercury's 415.2057519 gives about 4.092377. The comparison is exact, so this
        // expression must round just as the computed one does.
        EXPECT_EQ(e[k].daily_motion, c[1] * 0.009856263 + (c[2] + c[3]) / 36525.0);
    }
}

TEST(PlanetElements, SlowElementsAreNotReduced) {
    // Six thousand years back Mars's node lies below zero; it, like the
    // perihelion, comes out as the polynomial gives it, not brought into
    // one turn.
    const PlanetElementSet e = planet_elements({-2885475, 0});  // T = -79
    const auto& c = planet_element_table[2];
    const double t = -79.0;
    // 79 * 36525 is 2885475, so T is exactly -79. Equality also needs the same Horner nesting,
    // since expanded powers could round differently.
    EXPECT_EQ(e[2].perihelion, ((c[7] * t + c[6]) * t + c[5]) * t + c[4]);
    EXPECT_EQ(e[2].node, ((c[19] * t + c[18]) * t + c[17]) * t + c[16]);
    EXPECT_LT(e[2].node, 0.0);
}

TEST(PlanetElementTable, RowsAsTabulated) {
    // These sizes must hold before the indexing below, so a mismatch ends the test at once.
    ASSERT_EQ(planet_element_table.size(), 5u);
    ASSERT_EQ(planet_element_table[0].size(), 23u);
    // Mercury's mean longitude and Saturn's last three columns.
    EXPECT_EQ(planet_element_table[0][0], 178.179078);
    EXPECT_EQ(planet_element_table[0][1], 415.2057519);
    EXPECT_EQ(planet_element_table[4][20], 9.554747);
    EXPECT_EQ(planet_element_table[4][21], 165.6);
    EXPECT_EQ(planet_element_table[4][22], -8.88);
    // The small cubic coefficients, where a slipped column shows first.
    EXPECT_EQ(planet_element_table[2][7], -1.19e-06);
    // Within a group of four the powers of T ascend, so columns 7, 11, 15 and 19 hold the cubes.
    EXPECT_EQ(planet_element_table[3][11], -1.7e-09);
    EXPECT_EQ(planet_element_table[4][11], 7.4e-10);
    EXPECT_EQ(planet_element_table[4][15], 4e-08);
    EXPECT_EQ(planet_element_table[1][6], -0.0009764);
    EXPECT_EQ(planet_element_table[3][19], -8.51e-06);
}

}  // namespace
}  // namespace velor
