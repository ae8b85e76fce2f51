#pragma once
#include <array>
#include <string_view>

#include "report/page.h"
#include "ephemeris/body_position.h"

namespace velor {

// A square chart covers 33 columns by 21 rows from its base cell (top-left
// corner): a 4 x 4 grid of cells 8 columns by 5 rows, the central 2 x 2 block
// opened for the title. Signs run clockwise from the second cell of the top
// row. Positions below are (column, row) offsets from the base cell.
inline constexpr int chart_columns = 33;
inline constexpr int chart_rows = 21;

// Top-left corner of each sign's cell, by sign index.
inline constexpr std::array<int, 12> chart_cell_columns = {8, 16, 24, 24, 24, 24, 16, 8, 0, 0, 0, 0};
inline constexpr std::array<int, 12> chart_cell_rows = {0, 0, 0, 5, 10, 15, 15, 15, 15, 10, 5, 0};

// Draws the grid, writes the 9-character title across the centre row and
// places the ten body codes in report order. The chart's area must be blank
// beforehand: a slot is free when its first character is a blank. The page
// comes out as draw_chart_grid, put_text of the title and each code put into
// the first free slot of its sign's cell in report order make it, the codes placed by a count of each sign's codes
// instead of a look at the page.
void draw_square_chart(Page& page, int base, const BodyTable& bodies, std::string_view title);

// The grid alone over the chart's area, row by row, the cells inside it
// blank.
void draw_chart_grid(Page& page, int base);

// A cell's code slots from its corner, in the order they are taken: rows 1 to
// 4, in each the slot at column 2 and then the one at column 5; past the
// eighth, the crossing below the cell's lower-left corner. Only RA and KE are
// always half a turn apart, so at most nine codes share a cell; the ninth
// goes over that crossing.
inline constexpr int chart_slots_per_cell = 8;
inline constexpr std::array<int, chart_slots_per_cell + 1> chart_slot_offsets = {
    cell(1, 2), cell(1, 5), cell(2, 2), cell(2, 5), cell(3, 2),
    cell(3, 5), cell(4, 2), cell(4, 5), cell(5, 0)};

// Page position of the top-left corner of the cell of sign (0 to 11) in the
// chart whose base cell is given.
int chart_cell_corner(int base, int sign);

}  // namespace velor
