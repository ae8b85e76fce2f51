#pragma once
#include <cstddef>
#include <string_view>

#include "reckoning/zodiac_division.h"
#include "report/page.h"
#include "report/square_chart.h"

namespace velor::test_support {

// The reference form of how a chart's codes find their slots, one code at a
// time by a look at the page (draw_square_chart counts each sign's codes
// instead and must give the same page).

// Page position for the next code in the cell whose corner is given: the
// first slot of rows 1 to 4 (columns 2 then 5) whose first character is a
// blank, or, with all eight taken, the cell's lower-left border crossing.
inline int find_free_slot(const Page& page, int corner) {
    for (int k = 0; k < chart_slots_per_cell; ++k) {
        const int slot = corner + chart_slot_offsets[static_cast<std::size_t>(k)];
        if (get_cell(page, slot, 0, 0) == ' ') return slot;
    }
    return corner + chart_slot_offsets[chart_slots_per_cell];
}

// Writes the two-character code into the first free slot of the cell of the
// sign of x (radians, any number of turns).
inline void place_body_code(Page& page, int base, double x, std::string_view code) {
    const int position = find_free_slot(page, chart_cell_corner(base, chart_sign_index(x)));
    put_text(page, position, 0, 0, code.substr(0, 2));
}

}  // namespace velor::test_support
