/*
 * Checks how a longitude in radians becomes an index and a whole per cent within a sign or
 * nakshatra. The longitude is first reduced to [0, one turn), then scaled to parts; the integer
 * part is the index and the truncated fraction the per cent. The turn and the scale factors are
 * rounded constants that do not quite agree, so a value just below a full turn can give an index
 * one past the last part.
 */
#include "reckoning/zodiac_division.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "reckoning/sign_names.h"

namespace velor {
namespace {

// Expected pairs are {index, per cent}, and x is given before reduction.
struct DivisionCase {
    const char* source;
    double x;
    ZodiacDivision sign;
    ZodiacDivision nakshatra;
};

// The turn is 6.283185308, but twelve signs end at 12 / 1.909859317 = 6.2831853075, so -1e-10,
// reduced to 6.2831853079, gives sign 12. An ordinary case is 7.0: 0.716814692 x 1.909859317 =
// 1.369, so sign 1 and 36 %.
TEST(ZodiacDivision, WorkedSignsAndNakshatras) {
    const DivisionCase cases[] = {
        {"zero: first sign and nakshatra", 0.0, {0, 0}, {0, 0}},
        {"one radian: s = 1.909859317, n = 4.297183464", 1.0, {1, 90}, {4, 29}},
        {"-0.1 reduces to 6.183185308", -0.1, {11, 80}, {26, 57}},
        {"7.0 reduces to 0.716814692", 7.0, {1, 36}, {3, 8}},
        {"-1e-10 reduces into the sliver past the last sign and nakshatra", -1e-10, {12, 0}, {27, 0}},
        {"two turns less a hair: same sliver", 2 * two_pi - 1e-10, {12, 0}, {27, 0}},
        {"below both slivers", 6.283185306, {11, 99}, {26, 99}},
        {"in the wider nakshatra sliver only (from 27 / 4.297183464 = 6.2831853064)", 6.2831853074,
         {11, 99}, {27, 0}},
    };
    for (const DivisionCase& c : cases) {
        const ZodiacDivision sign = sign_position(c.x);
        const ZodiacDivision nakshatra = nakshatra_position(c.x);
        EXPECT_EQ(sign.index, c.sign.index) << c.source;
        EXPECT_EQ(sign.percent, c.sign.percent) << c.source;
        EXPECT_EQ(nakshatra.index, c.nakshatra.index) << c.source;
        EXPECT_EQ(nakshatra.percent, c.nakshatra.percent) << c.source;
    }
}

TEST(ZodiacDivision, PerCentIsTruncatedNeverRounded) {
    // 29.999 degrees is 99.99 % through the first sign.
    const double x = 29.999 * radians_per_degree;
    EXPECT_EQ(sign_position(x).index, 0);
    // Rounding would give 100, outside the range 0 to 99.
    EXPECT_EQ(sign_position(x).percent, 99);
}

TEST(ZodiacDivision, ReductionIsByWholeTurnsOfTheRoundedConstant) {
    // Compared exactly, so a more precise value of the turn would fail here.
    EXPECT_EQ(reduce_longitude(-0.1), -0.1 + 6.283185308);
    EXPECT_EQ(reduce_longitude(7.0), 7.0 - 6.283185308);
    EXPECT_EQ(reduce_longitude(6.283185308), 0.0);
    EXPECT_EQ(reduce_longitude(-6.283185308), 0.0);
    // Adding a turn to a tiny negative value can round to a full turn; the
    // subtracting loop then brings it to 0 so the result stays below a turn.
    EXPECT_EQ(reduce_longitude(-1e-20), 0.0);
}

TEST(ZodiacDivision, AnyInputGivesAnIndexInsideTheTables) {
    const double inf = std::numeric_limits<double>::infinity();
    // At 1e17 neighbouring doubles are 16 apart, so taking off one turn changes nothing and a
    // plain subtracting loop would never end. -3e9 is some 477 million turns away.
    const double values[] = {std::nan(""), inf, -inf, 1e300, -1e300, 1e17, -3e9, 123456.789};
    for (double x : values) {
        const double r = reduce_longitude(x);
        EXPECT_GE(r, 0.0) << x;
        EXPECT_LT(r, two_pi) << x;
        const ZodiacDivision sign = sign_position(x);
        const ZodiacDivision nakshatra = nakshatra_position(x);
        EXPECT_GE(sign.index, 0) << x;
        EXPECT_LT(sign.index, static_cast<int>(tamil_sign_names.size())) << x;
        EXPECT_GE(nakshatra.index, 0) << x;
        // 27 is allowed though the table ends at 26, because nakshatra_name turns it into the
        // first name.
        EXPECT_LE(nakshatra.index, 27) << x;
        EXPECT_GE(sign.percent, 0) << x;
        EXPECT_LE(sign.percent, 99) << x;
        EXPECT_GE(nakshatra.percent, 0) << x;
        EXPECT_LE(nakshatra.percent, 99) << x;
    }
    // Non-finite longitudes are taken as 0.
    EXPECT_EQ(reduce_longitude(std::nan("")), 0.0);
    EXPECT_EQ(reduce_longitude(inf), 0.0);
}

TEST(ZodiacDivision, WrapIntoAnyPeriod) {
    // A value equal to the period wraps to 0, so the result stays below the period.
    EXPECT_EQ(wrap_into_period(-1.0, 27.0), 26.0);
    EXPECT_EQ(wrap_into_period(54.5, 27.0), 0.5);
    EXPECT_EQ(wrap_into_period(12.0, 12.0), 0.0);
}

}  // namespace
}  // namespace velor
