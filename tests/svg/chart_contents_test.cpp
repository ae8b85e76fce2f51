// What the charts draw: each body in the square of the sign the page's charts
// give it, in report order, with its degrees into that sign.
#include "svg/chart_contents.h"

#include <gtest/gtest.h>

#include "base/angles.h"
#include "reckoning/zodiac_division.h"

namespace velor {
namespace {

// Checks how longitudes in radians become the contents of the twelve chart squares. The first test
// looks at one step alone, the split of a longitude into whole degrees and minutes within its
// sign. The other two fill a table of ten bodies, have it sorted into squares and compare signs,
// counts and order. A body is known in its square by its slot, which leads back to its longitude
// in the table.
TEST(DegreesInChartSign, TruncatedToTheMinuteAndKeptInTheSign) {
    struct Case {
        const char* what;
        double longitude;  // radians
        int degrees, minutes;
    } cases[] = {
        {"0 radians, the start of Mesham", 0.0, 0, 0},
        {"42.9055 degrees (the Moon of 1991 September 1), Vrishabham", 42.9055 * radians_per_degree, 12, 54},
        {"29.9999 degrees truncates to 29 59", 29.9999 * radians_per_degree, 29, 59},
        {"a hair below a full turn, last of Meenam", two_pi - 1e-12, 29, 59},
        {"minus 1.01 degrees, 28 59 into Meenam", -1.01 * radians_per_degree, 28, 59},
        {"nine turns and 61.525 degrees, Mithunam", 9 * two_pi + 61.525 * radians_per_degree, 1, 31},
    };
    // Longitudes outside one turn are brought into it first: -1.01 degrees becomes 358.99, which
    // is 28.99 past 330, so 28 59. Minutes are cut off, not rounded, because 29.9999 degrees
    // rounded would read 30 0, a value no sign has.
    for (const Case& c : cases) {
        const DegreesMinutes dm = degrees_in_chart_sign(c.longitude);
        EXPECT_EQ(dm.degrees, c.degrees) << c.what;
        EXPECT_EQ(dm.minutes, c.minutes) << c.what;
    }
}

TEST(ChartContents, EachBodyInItsSignInReportOrder) {
    BodyTable bodies{};
    // Moon, Mercury, Venus, Mars, Jupiter, Saturn, Rahu, Ketu, Sun, Lagnam.
    const double degrees[10] = {42.9, 120.8, 121.5, 157.9, 125.4, 278.8, 263.9, 83.9, 136.31, 302.9};
    for (int slot = 0; slot < 10; ++slot) bodies[slot].longitude = degrees[slot] * radians_per_degree;
    const ChartContents contents = chart_contents(bodies);
    // 302.9 / 30 is 10.09, so the Lagnam stands in sign 10, counting from 0.
    EXPECT_EQ(contents.lagnam_sign, 10);
    int placed = 0;
    for (int sign = 0; sign < 12; ++sign) {
        const SignSquare& square = contents.signs[sign];
        for (int i = 0; i < square.count; ++i) {
            EXPECT_EQ(chart_sign_index(bodies[square.bodies[i].slot].longitude), sign)
                << "slot " << square.bodies[i].slot;
            ++placed;
        }
    }
    // The loop checks only bodies it finds, so a dropped body would pass it; the total catches
    // that.
    EXPECT_EQ(placed, 10);
    // Simham holds the Sun, Mercury, Jupiter and Venus in report order.
    const SignSquare& simham = contents.signs[4];
    ASSERT_EQ(simham.count, 4);
    // Neither slot order nor longitude order would give this sequence, as both put Mercury first.
    EXPECT_EQ(simham.bodies[0].slot, slot_sun);
    EXPECT_EQ(simham.bodies[1].slot, slot_mercury);
    EXPECT_EQ(simham.bodies[2].slot, slot_jupiter);
    EXPECT_EQ(simham.bodies[3].slot, slot_venus);
    // 136.31 - 120 leaves 16.31 degrees, and 0.31 * 60 = 18.6 is cut to 18.
    EXPECT_EQ(simham.bodies[0].in_sign.degrees, 16);
    EXPECT_EQ(simham.bodies[0].in_sign.minutes, 18);
}

TEST(ChartContents, NineBodiesInOneSquareAreAllKept) {
    BodyTable bodies{};
    // Longitudes 280 to 289 all fall in sign 9 (270 to 300). Moving Rahu to 100 degrees, sign 3,
    // leaves nine there, the Lagnam among them.
    for (int slot = 0; slot < 10; ++slot) bodies[slot].longitude = (280.0 + slot) * radians_per_degree;
    bodies[slot_rahu].longitude = 100.0 * radians_per_degree;
    const ChartContents contents = chart_contents(bodies);
    EXPECT_EQ(contents.signs[9].count, 9);
    EXPECT_EQ(contents.signs[3].count, 1);
    EXPECT_EQ(contents.lagnam_sign, 9);
}

}  // namespace
}  // namespace velor
