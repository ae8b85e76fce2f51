/*
 * Checks the square chart: twelve sign cells around an open centre, each with room for eight
 * two-letter body codes. Whole charts are compared as text through chart_area, and
 * expect_blank_outside confirms that the rest of the page is untouched. Slot choice is checked a
 * second way, with place_body_code and find_free_slot, which work on the page as drawn so far, so
 * the grid has to be there before any code is placed. Longitudes are in radians and may lie any
 * number of turns away from the first.
 */
#include "report/square_chart.h"

#include <gtest/gtest.h>

#include "support/page_rows.h"
#include "support/chart_slots.h"

#include <limits>
#include <random>
#include <string>

#include "base/angles.h"
#include "vargas/varga_table.h"

namespace velor {
namespace {

using test_support::cleared;
using test_support::find_free_slot;
using test_support::place_body_code;

// The chart's 33 x 21 area from its base, one line per row.
std::string chart_area(const Page& page, int base) {
    std::string text;
    for (int row = 0; row < chart_rows; ++row) {
        // get_cell takes the column before the row, the reverse of cell().
        for (int column = 0; column < chart_columns; ++column) text += get_cell(page, base, column, row);
        text += '\n';
    }
    return text;
}

// Everything outside the chart areas stays as the cleared page had it.
void expect_blank_outside(const Page& page, int first_column, int last_column) {
    const Page blank = cleared();
    for (int position = 0; position < page_size; ++position) {
        const int row = position / page_row_length;
        const int column = position % page_row_length;
        // Rows 8 to 28 are the chart's 21 rows from base row 8. The caller gives the columns, as
        // one chart or two may stand there.
        if (row >= 8 && row <= 28 && column >= first_column && column <= last_column) continue;
        // A failed ASSERT leaves only this helper, so the first differing cell is reported and the
        // calling test goes on.
        ASSERT_EQ(page.cells[position], blank.cells[position]) << "row " << row << ", column " << column;
    }
}

// Middle of sign k by the chart's reduction.
double sign_middle(int k) { return (k + 0.5) * two_pi / 12.0; }

// Puts bodies in the middle of their signs, well away from the boundaries, where rounding cannot
// move a code to the next cell.
BodyTable example_bodies() {
    BodyTable bodies{};
    bodies[slot_lagnam].longitude = sign_middle(0);
    bodies[slot_sun].longitude = sign_middle(0);
    bodies[slot_moon].longitude = sign_middle(0);
    bodies[slot_mercury].longitude = sign_middle(0);
    bodies[slot_mars].longitude = sign_middle(3);
    bodies[slot_jupiter].longitude = sign_middle(8);
    bodies[slot_venus].longitude = sign_middle(11);
    bodies[slot_ketu].longitude = sign_middle(11);
    bodies[slot_saturn].longitude = sign_middle(6);
    bodies[slot_rahu].longitude = sign_middle(5);
    return bodies;
}

// LG, SU, MO, ME in sign 0, MA in 3, JU in 8, VE, KE in 11, SA in 6, RA in 5.
constexpr const char* example_chart = R"( ------------------------------- 
| VE KE | LG SU |       |       |
|       | MO ME |       |       |
|       |       |       |       |
|       |       |       |       |
|-------+-------+-------+-------|
|       |               | MA    |
|       |               |       |
|       |               |       |
|       |               |       |
|-------+     Velor     +-------|
|       |               |       |
|       |               |       |
|       |               |       |
|       |               |       |
|-------+-------+-------+-------|
| JU    |       | SA    | RA    |
|       |       |       |       |
|       |       |       |       |
|       |       |       |       |
 ------------------------------- 
)";

TEST(SquareChart, SignChartExampleCharacterForCharacter) {
    Page page = cleared();
    // The title goes in as nine characters at column 12, so two blanks on each side centre the
    // five letters where "Navaamsam" fills the whole width.
    draw_square_chart(page, cell(8, 7), example_bodies(), "  Velor  ");
    EXPECT_EQ(chart_area(page, cell(8, 7)), example_chart);
    expect_blank_outside(page, 7, 39);
}

TEST(SquareChart, GridAloneHasTheOpenCentreAndBlankCorners) {
    Page page = cleared();
    draw_chart_grid(page, cell(8, 7));
    std::string expected = example_chart;
    // The expected grid is the example with its codes and title blanked out by strings of equal
    // length, which keeps every other character in its place.
    for (const char* code : {"VE KE", "LG SU", "MO ME", "MA", "JU", "SA", "RA"}) {
        const std::size_t at = expected.find(code);
        expected.replace(at, std::string(code).size(), std::string(std::string(code).size(), ' '));
    }
    expected.replace(expected.find("Velor"), 5, "     ");
    EXPECT_EQ(chart_area(page, cell(8, 7)), expected);
}

// All but KE in Mithunam (the top-right corner cell): eight codes fill the
// slots in placement order and the ninth, RA, goes over the "+-" of the
// crossing below the cell's lower-left corner.
constexpr const char* crowded_chart = R"( ------------------------------- 
|       |       |       | LG SU |
|       |       |       | MO MA |
|       |       |       | ME JU |
|       |       |       | VE SA |
|-------+-------+-------RA------|
|       |               |       |
|       |               |       |
|       |               |       |
|       |               |       |
|-------+   Navaamsam   +-------|
|       |               |       |
|       |               |       |
|       |               |       |
|       |               |       |
|-------+-------+-------+-------|
| KE    |       |       |       |
|       |       |       |       |
|       |       |       |       |
|       |       |       |       |
 ------------------------------- 
)";

TEST(SquareChart, NinthCodeInOneCellGoesOverTheBorderCrossing) {
    BodyTable bodies{};
    for (BodyPosition& body : bodies) body.longitude = sign_middle(2);
    bodies[slot_ketu].longitude = sign_middle(8);
    Page page = cleared();
    draw_square_chart(page, cell(8, 7), bodies, "Navaamsam");
    // The crowded cell's corner is at column 24, row 0, so the ninth code starts at column 24, row
    // 5, and replaces the '+' and the '-' after it.
    EXPECT_EQ(chart_area(page, cell(8, 7)), crowded_chart);
}

// The chart counts the codes of each sign instead of reading the page for a
// free slot; on the blank area both give the same page. Bodies drawn from
// few signs crowd cells up to the ninth code over the crossing; longitudes
// of any turn, and both base cells of the report.
TEST(SquareChart, CountedSlotsGiveThePageThatFreeSlotsGive) {
    std::mt19937_64 draw(1216);
    std::uniform_int_distribution<int> turn(-3, 12);
    std::uniform_real_distribution<double> within(0.0, 1.0);
    int bad = 0;
    for (int i = 0; i < 20000; ++i) {
        // One to six signs in turn. When i % 6 is 0, all ten codes share one sign, two more than
        // its cell has slots.
        const int signs_used = 1 + i % 6;
        BodyTable bodies{};
        for (BodyPosition& body : bodies) {
            // Multiplying by 5 modulo 12 spreads the signs round the chart without repeats: 0, 5,
            // 10, 3, 8, 1 for six of them.
            const int sign = static_cast<int>(draw() % static_cast<unsigned>(signs_used)) * 5 % 12;
            body.longitude = (sign + within(draw)) * two_pi / 12.0 + turn(draw) * two_pi;
        }
        // Even draws use the left base and odd ones the right, so 1, 3 or 5 signs go with the left
        // chart and 2, 4 or 6 with the right.
        const int base = i % 2 == 0 ? cell(8, 7) : cell(8, 40);
        Page page = cleared();
        draw_square_chart(page, base, bodies, "Navaamsam");
        Page reference = cleared();
        // The reference page is built in steps: grid and title first, then the codes one at a
        // time, each looking for a free slot among those already placed.
        draw_chart_grid(reference, base);
        put_text(reference, base, 12, 10, "Navaamsam");
        // The order matters, since the first code placed in a cell gets its first slot; a
        // different order would give a different page.
        for (int slot : report_order) {
            place_body_code(reference, base, bodies[static_cast<std::size_t>(slot)].longitude,
                            body_codes[static_cast<std::size_t>(slot)]);
        }
        // Every mismatch is counted, but only the first three print their charts.
        if (page.cells != reference.cells && ++bad <= 3)
            ADD_FAILURE() << "draw " << i << ":\n" << chart_area(page, base) << "expected:\n"
                          << chart_area(reference, base);
    }
    EXPECT_EQ(bad, 0);
}

TEST(SquareChart, FreeSlotsAreTakenRowByRowLeftThenRight) {
    Page page = cleared();
    const int base = cell(8, 40);
    draw_chart_grid(page, base);
    // Sign 5 is the bottom-right cell, at column 24, row 15 of the chart.
    const int corner = base + cell(chart_cell_rows[5], chart_cell_columns[5]);
    // cell(1, 2) is row 1, column 2. The two slots of a row begin in columns 2 and 5, which leaves
    // a blank between their codes.
    EXPECT_EQ(find_free_slot(page, corner), corner + cell(1, 2));
    put_cell(page, corner, 2, 1, 'X');
    EXPECT_EQ(find_free_slot(page, corner), corner + cell(1, 5));
    put_cell(page, corner, 5, 1, 'X');
    EXPECT_EQ(find_free_slot(page, corner), corner + cell(2, 2));
    // Only the first character of a slot is looked at.
    put_cell(page, corner, 3, 2, 'X');
    EXPECT_EQ(find_free_slot(page, corner), corner + cell(2, 2));
    // Marks the first character of all eight slots, four rows of two, so that no free one is left.
    for (int row = 1; row <= 4; ++row) {
        put_cell(page, corner, 2, row, 'X');
        put_cell(page, corner, 5, row, 'X');
    }
    // The bottom-right cell's lower-left crossing is a point of the bottom edge.
    EXPECT_EQ(find_free_slot(page, corner), corner + cell(5, 0));
    // Row 15 + 5 = 20 is the chart's last row, where the edge has a '-' and no '+'. Looking for a
    // slot has not changed it.
    EXPECT_EQ(get_cell(page, corner, 0, 5), '-');
}

TEST(SquareChart, CellTablesRunClockwiseFromTheSecondTopCell) {
    // The sizes are asserted first because the loop below indexes both tables up to 11.
    ASSERT_EQ(chart_cell_columns.size(), 12u);
    ASSERT_EQ(chart_cell_rows.size(), 12u);
    // Pairs are column, then row. Neighbouring cells are 8 columns or 5 rows apart, a border being
    // shared between them.
    const int expected[12][2] = {{8, 0},  {16, 0},  {24, 0}, {24, 5}, {24, 10}, {24, 15},
                                 {16, 15}, {8, 15}, {0, 15}, {0, 10}, {0, 5},   {0, 0}};
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(chart_cell_columns[k], expected[k][0]) << "sign " << k;
        EXPECT_EQ(chart_cell_rows[k], expected[k][1]) << "sign " << k;
    }
}

TEST(SquareChart, LongitudesOfAnyTurnGoToTheCellOfTheirReducedValue) {
    struct Case {
        const char* source;
        double x;
        int sign;
    } cases[] = {
        {"exactly zero: second cell of the top row", 0.0, 0},
        {"-0.1 reduces to 6.183185308", -0.1, 11},
        {"-1e-10: the chart's own reduction never gives a thirteenth sign", -1e-10, 11},
        {"7.0 reduces to 0.716814692", 7.0, 1},
        {"-7.0 reduces to 5.566370616", -7.0, 10},
        {"navaamsam of 0.5: 4.5 / 6.283185308 x 12 = 8.59", 4.5, 8},
        {"navaamsam of 6.2: about nine turns", 55.8, 10},
        {"one full turn of the rounded constant", two_pi, 0},
        {"non-finite taken as zero", std::numeric_limits<double>::infinity(), 0},
    };
    for (const Case& c : cases) {
        Page page = cleared();
        const int base = cell(8, 7);
        draw_chart_grid(page, base);
        // Kept from before the code is placed, to count afterwards which cells changed.
        const Page grid = page;
        place_body_code(page, base, c.x, "JU");
        const int corner = base + cell(chart_cell_rows[c.sign], chart_cell_columns[c.sign]);
        EXPECT_EQ(get_cell(page, corner, 2, 1), 'J') << c.source;
        EXPECT_EQ(get_cell(page, corner, 3, 1), 'U') << c.source;
        int changed = 0;
        for (int position = 0; position < page_size; ++position) {
            changed += page.cells[position] != grid.cells[position];
        }
        // Just the two letters may differ, so the code stands nowhere else and no border is
        // damaged.
        EXPECT_EQ(changed, 2) << c.source;
    }
}

TEST(SquareChart, TwoChartsSideBySideStayIntact) {
    const BodyTable signs = example_bodies();
    // Ninefold longitudes spread the bodies differently: the middle of sign 0 is 0.5 signs, times
    // nine 4.5, so sign 4; the middle of sign 3 gives 31.5, less 24 is 7.5, so sign 7.
    const BodyTable navaamsam = varga_bodies(navaamsam_varga(), signs);

    // The right chart is first drawn on a page of its own, as the reference for the page that
    // holds both.
    Page alone = cleared();
    draw_square_chart(alone, cell(8, 40), navaamsam, "Navaamsam");
    const std::string right_alone = chart_area(alone, cell(8, 40));

    Page page = cleared();
    draw_square_chart(page, cell(8, 7), signs, "  Velor  ");
    draw_square_chart(page, cell(8, 40), navaamsam, "Navaamsam");
    EXPECT_EQ(chart_area(page, cell(8, 7)), example_chart);
    EXPECT_EQ(chart_area(page, cell(8, 40)), right_alone);
    // The charts are 33 columns wide and touch: 7 to 39 and 40 to 72.
    expect_blank_outside(page, 7, 72);
    // The first chart's right edge is column 39, the second's left edge 40.
    EXPECT_EQ(std::string(page.cells.data() + cell(9, 38), 4), " || ");
    // The chart's corners are blank, so its top edge shows two blanks where the charts meet, while
    // the row below has two bars.
    EXPECT_EQ(std::string(page.cells.data() + cell(8, 38), 4), "-  -");
    EXPECT_EQ(std::string(page.cells.data() + cell(18, 19), 9), "  Velor  ");
    // Both titles are in row 8 + 10 = 18, at columns 7 + 12 = 19 and 40 + 12 = 52.
    EXPECT_EQ(std::string(page.cells.data() + cell(18, 52), 9), "Navaamsam");
}

}  // namespace
}  // namespace velor
