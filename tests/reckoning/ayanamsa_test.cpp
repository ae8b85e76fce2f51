/*
 * Checks the program's own sidereal conversion, which subtracts an ayanamsa from a longitude in
 * radians. The amount depends on the day number and not on the seconds, is zero on day -552000 and
 * negative before it. The result is not brought into one turn.
 */
#include "reckoning/ayanamsa.h"

#include <gtest/gtest.h>

namespace velor {
namespace {

constexpr double deg_per_rad = 57.2957795;

TEST(SiderealLongitude, ZeroOnAD388September3ForEverySecond) {
    EXPECT_EQ(sidereal_longitude({-552000, 0}, 1.25), 1.25);
    EXPECT_EQ(sidereal_longitude({-552000, 86399}, 1.25), 1.25);
}

TEST(SiderealLongitude, WorkedAyanamsas) {
    struct Case {
        const char* source;
        DayTime t;
        double ayanamsa_degrees;
        double tolerance;
    } cases[] = {
        {"epoch, noon", {0, 0}, 0.36635543928 * deg_per_rad, 1e-9},
        {"epoch, last second of the day", {0, 86399}, 0.36635543928 * deg_per_rad, 1e-9},
        {"1990 April 20", {32981, 0}, 22.2448, 0.00005},
        {"2000 January 1 12:00 UT", {36525, 0}, 22.3795, 0.00005},
    };
    for (const Case& c : cases) {
        // Converting longitude 0 returns the ayanamsa negated, so the sign is turned back before
        // the comparison.
        const double got = -sidereal_longitude(c.t, 0.0) * deg_per_rad;
        EXPECT_NEAR(got, c.ayanamsa_degrees, c.tolerance)
            << c.source << ": expected " << c.ayanamsa_degrees << ", got " << got << ", difference "
            << got - c.ayanamsa_degrees;
    }
}

TEST(SiderealLongitude, IsNotReduced) {
    // 0.1 radian less about 0.3906 leaves about -0.2906, which a reduction would have made
    // positive.
    EXPECT_LT(sidereal_longitude({36525, 0}, 0.1), 0.0);
    EXPECT_GT(sidereal_longitude({-600000, 0}, 6.2), 6.2) << "negative ayanamsa before AD 388";
}

}  // namespace
}  // namespace velor
