/*
 * Checks the ninefold chart's longitudes as varga_bodies computes them, then follows one of them
 * through place_body_code to its cell on a drawn grid.
 */
#include "vargas/varga_table.h"

#include <gtest/gtest.h>

#include "report/square_chart.h"
#include "support/chart_slots.h"

namespace velor {
namespace {

using test_support::place_body_code;

TEST(Navaamsam, MultipliesEveryLongitudeByNineUnreduced) {
    BodyTable bodies{};
    for (int slot = 0; slot < 10; ++slot) {
        bodies[slot] = {0.5 + slot, 0.01 * slot, 0.2, 0.3};
    }
    // A negative longitude shows that nothing is brought into a turn: -0.25 x 9 stays -2.25, just
    // as slot 9 keeps 9.5 x 9 = 85.5 radians.
    bodies[slot_ketu].longitude = -0.25;
    bodies = varga_bodies(navaamsam_varga(), bodies);
    for (int slot = 0; slot < 10; ++slot) {
        const double expected = slot == slot_ketu ? -2.25 : (0.5 + slot) * 9.0;
        // Exact comparison holds because these halves and quarters times nine have exact doubles.
        EXPECT_EQ(bodies[slot].longitude, expected) << "slot " << slot;
        EXPECT_EQ(bodies[slot].latitude, 0.01 * slot) << "slot " << slot;
        EXPECT_EQ(bodies[slot].mean_anomaly, 0.2);
        EXPECT_EQ(bodies[slot].parallax, 0.3);
    }
}

TEST(Navaamsam, HalfARadianFallsInDhanusamOnTheChart) {
    BodyTable bodies{};
    bodies[slot_lagnam].longitude = 0.5;
    bodies = varga_bodies(navaamsam_varga(), bodies);
    EXPECT_EQ(bodies[slot_lagnam].longitude, 4.5);
    // 4.5 / 6.283185308 x 12 = 8.59...: sign 8, the bottom-left corner cell.
    Page page;
    clear_page(page, page_rows);
    draw_chart_grid(page, cell(8, 40));
    place_body_code(page, cell(8, 40), bodies[slot_lagnam].longitude, "LG");
    // Sign 8 has its corner at column 0, row 15 of the chart; the first slot lies two columns in
    // and one row down.
    EXPECT_EQ(get_cell(page, cell(8, 40), 2, 16), 'L');
    EXPECT_EQ(get_cell(page, cell(8, 40), 3, 16), 'G');
}

}  // namespace
}  // namespace velor
