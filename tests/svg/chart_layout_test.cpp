// The two chart styles' geometry, and the text of a square staying inside
// it however many bodies the square holds.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/angles.h"
#include "svg/chart_square.h"
#include "svg/north_chart.h"
#include "svg/south_chart.h"
#include "svg/square_text.h"

namespace velor {
namespace {

// Both arrays are indexed by sign, 0 for Mesham to 11 for Meenam, and hold the square's column and
// row counted from the top left.
TEST(SouthChart, MeenamTopLeftAndTheSignsClockwiseRoundTheBorder) {
    EXPECT_EQ(south_columns[11], 0);
    EXPECT_EQ(south_rows[11], 0);
    // Each sign's square is the neighbour, clockwise, of the one before.
    for (int sign = 0; sign < 12; ++sign) {
        // Adding 11 instead of taking 1 away keeps the index from going negative. Sign 0 looks
        // back to sign 11, so the loop also checks that the ring closes.
        const int before = (sign + 11) % 12;
        const int dc = south_columns[sign] - south_columns[before];
        const int dr = south_rows[sign] - south_rows[before];
        EXPECT_EQ(std::abs(dc) + std::abs(dr), 1) << "sign " << sign;
        // A distance of one square would also pass for a ring running the other way, so each edge
        // is tied to its clockwise step. Rows count downwards, so the right edge is walked with dr
        // == 1 and the left with dr == -1.
        const bool top = south_rows[before] == 0 && dc == 1;
        const bool right = south_columns[before] == 3 && dr == 1;
        const bool bottom = south_rows[before] == 3 && dc == -1;
        const bool left = south_columns[before] == 0 && dr == -1;
        EXPECT_TRUE(top || right || bottom || left) << "sign " << sign << " runs clockwise";
    }
}

TEST(NorthChart, HouseOneOnTopAndTheHousesCounterclockwise) {
    const double size = 520.0;
    const Region first = north_house_region(1, 0.0, 0.0, size);
    EXPECT_DOUBLE_EQ(first.centre.x, size / 2) << "house 1 is the top centre house";
    EXPECT_LT(first.centre.y, size / 2);
    // Seen from the chart's centre, with y upwards, each house's centre lies
    // further round counterclockwise than the one before.
    double previous = 0.0;
    for (int house = 1; house <= 12; ++house) {
        const Region r = north_house_region(house, 0.0, 0.0, size);
        // Region y grows downwards, so it is subtracted from the centre to turn it upwards. Since
        // atan2 stops at 180 degrees, angles under 89 get a full turn added, which keeps the
        // sequence rising from house 1 at 90. The limit is 89, not 90, so that rounding cannot
        // push house 1 itself up to 450.
        double angle = std::atan2(size / 2 - r.centre.y, r.centre.x - size / 2) * 180.0 / pi;
        if (angle < 89.0) angle += 360.0;
        if (house > 1) {
            EXPECT_GT(angle, previous) << "house " << house;
        }
        previous = angle;
        EXPECT_EQ(r.count, house % 3 == 1 ? 4 : 3) << "houses 1, 4, 7, 10 are the diamonds";
    }
}

// House 1 takes the Lagnam's sign and the count wraps after 11: house 7 with the Lagnam in 8 gives
// 8 + 6 = 14, which is sign 2.
TEST(NorthChart, TheSignsFollowTheLagnamsRoundTheHouses) {
    struct Case {
        int house, lagnam_sign, sign;
    } cases[] = {{1, 10, 10}, {2, 10, 11}, {3, 10, 0}, {12, 10, 9}, {1, 0, 0}, {12, 0, 11}, {7, 8, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(north_house_sign(c.house, c.lagnam_sign), c.sign)
            << "house " << c.house << " with the Lagnam in " << c.lagnam_sign;
    }
}

// Nine bodies in one sign, and one alone.
SignSquare square_of(int count) {
    SignSquare square;
    square.count = count;
    for (int i = 0; i < count; ++i) square.bodies[i] = {report_order[i], {29, 59}};
    return square;
}

// In either script: the Tamil names are wider than the Latin ones.
TEST(SquareText, SomeFormFitsEveryRegionOfBothStylesEvenWithNineBodies) {
    const double size = 520.0;
    std::vector<Region> regions;
    for (int house = 1; house <= 12; ++house) regions.push_back(north_house_region(house, 0, 0, size));
    Region cell;
    // A quarter of the 520 chart, as the south chart has four columns and four rows. It goes in
    // last, at index 12, which the test r < 12 below relies on.
    cell.corners = {Point{0, 0}, Point{130, 0}, Point{130, 130}, Point{0, 130}};
    cell.centre = {65, 65};
    regions.push_back(cell);
    for (const NameScript script : {NameScript::latin, NameScript::tamil})
    for (const int count : {0, 1, 4, 9}) {
        for (std::size_t r = 0; r < regions.size(); ++r) {
            for (const int sign : {2, 7}) {  // Mithunam, Vrischikam: the longest names
                const bool numbered = r < 12;
                const std::vector<TextStack> stacks =
                    square_stacks(square_of(count), sign, numbered, script);
                const PlacedStack placed = first_fitting(stacks, regions[r], 4.0);
                EXPECT_TRUE(stack_fits(*placed.stack, regions[r], placed.centre, 4.0))
                    << count << " bodies in region " << r << " (12 is the square cell), script "
                    << (script == NameScript::tamil ? "tamil" : "latin");
                // The stacks are tried in order, fullest first. Triangles and fuller squares may
                // fall back to a later form, but a diamond with at most one body must not.
                if (count <= 1 && numbered && regions[r].count == 4) {
                    EXPECT_EQ(placed.stack, &stacks[0])
                        << "the fullest form for one body in a diamond, region " << r;
                }
            }
        }
    }
}

TEST(SquareText, ARowWiderThanTheRegionDoesNotFit) {
    Region narrow;
    narrow.corners = {Point{0, 0}, Point{40, 0}, Point{40, 100}, Point{0, 100}};
    narrow.centre = {20, 50};
    // Both stacks are a single row of the same size and the region is 100 high, so only the width,
    // 18 characters against 2, can decide.
    const TextStack wide = {{TextItem{{Span{"Vrischikam Scorpio"}}, 14.0, ""}}};
    const TextStack short_one = {{TextItem{{Span{"SA"}}, 14.0, ""}}};
    EXPECT_FALSE(stack_fits(wide, narrow, narrow.centre, 2.0));
    EXPECT_TRUE(stack_fits(short_one, narrow, narrow.centre, 2.0));
    const std::vector<TextStack> stacks = {wide, short_one};
    EXPECT_EQ(first_fitting(stacks, narrow, 2.0).stack, &stacks[1]);
}

}  // namespace
}  // namespace velor
