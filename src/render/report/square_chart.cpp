#include "report/square_chart.h"

#include <string>

#include "base/angles.h"
#include "reckoning/zodiac_division.h"

namespace velor {
namespace {

constexpr std::array<int, 5> line_columns = {0, 8, 16, 24, 32};
constexpr std::array<int, 3> inner_line_rows = {5, 10, 15};

using ChartRows = std::array<std::array<char, chart_columns>, chart_rows>;

// The chart's area with the grid drawn on it, row by row: the edges, the
// inner lines, their crossings, and the centre opened into one cell.
constexpr ChartRows chart_grid_rows() {
    ChartRows rows{};
    for (auto& row : rows) row.fill(' ');
    for (int c = 1; c <= 31; ++c) rows[0][c] = rows[20][c] = '-';
    for (int r : inner_line_rows) {
        for (int c = 0; c < chart_columns; ++c) rows[r][c] = '-';
    }
    for (int c : line_columns) {
        for (int r = 1; r <= 19; ++r) rows[r][c] = '|';
    }
    for (int r : inner_line_rows) {
        for (int c : {8, 16, 24}) rows[r][c] = '+';
    }
    for (int r = 6; r <= 14; ++r) rows[r][16] = ' ';
    for (int c = 9; c <= 23; ++c) rows[10][c] = ' ';
    return rows;
}

constexpr ChartRows chart_grid = chart_grid_rows();

constexpr bool codes_are_two_letters() {
    for (const char* code : body_codes) {
        if (std::char_traits<char>::length(code) != 2 || code[0] == ' ') return false;
    }
    return true;
}
// A placed code fills its slot's first character, so the next free slot of
// the cell is the next in order.
static_assert(codes_are_two_letters());

}  // namespace

int chart_cell_corner(int base, int sign) {
    const auto k = static_cast<std::size_t>(sign);
    return base + cell(chart_cell_rows[k], chart_cell_columns[k]);
}

void draw_chart_grid(Page& page, int base) {
    for (int r = 0; r < chart_rows; ++r) {
        const auto& row = chart_grid[static_cast<std::size_t>(r)];
        put_text(page, base, 0, r, std::string_view(row.data(), row.size()));
    }
}

void draw_square_chart(Page& page, int base, const BodyTable& bodies, std::string_view title) {
    draw_chart_grid(page, base);
    put_text(page, base, 12, 10, title);
    // On the blank area, the slots of a cell that a look at the page would find
    // taken are the ones filled here before: so many codes of the cell's sign,
    // one slot each, in order; the grid, the title and the other cells' codes
    // (crossings included) never touch a slot's first character.
    std::array<int, 12> taken{};
    for (int slot : report_order) {
        const int sign = chart_sign_index(bodies[static_cast<std::size_t>(slot)].longitude);
        int& count = taken[static_cast<std::size_t>(sign)];
        const int k = count < chart_slots_per_cell ? count : chart_slots_per_cell;
        ++count;
        const int position =
            chart_cell_corner(base, sign) + chart_slot_offsets[static_cast<std::size_t>(k)];
        put_text(page, position, 0, 0, std::string_view(body_codes[static_cast<std::size_t>(slot)], 2));
    }
}

}  // namespace velor
