#include "report/square_chart.h"

#include "base/angles.h"
#include "reckoning/zodiac_division.h"

namespace velor {
namespace {

constexpr std::array<int, 5> line_columns = {0, 8, 16, 24, 32};
constexpr std::array<int, 3> inner_line_rows = {5, 10, 15};
constexpr int slot_columns[2] = {2, 5};

}  // namespace

void draw_chart_grid(Page& page, int base) {
    fill_row(page, base + 1, 0, 31, '-');
    for (int row : inner_line_rows) fill_row(page, base, row, 33, '-');
    fill_row(page, base + 1, 20, 31, '-');
    for (int column : line_columns) fill_column(page, base + cell(1, 0), column, 19, '|');
    for (int row : inner_line_rows) {
        for (int column : {8, 16, 24}) put_cell(page, base, column, row, '+');
    }
    // Opens the central 2 x 2 block into one cell for the title.
    fill_column(page, base + cell(6, 0), 16, 9, ' ');
    fill_row(page, base + cell(10, 9), 0, 15, ' ');
}

int find_free_slot(const Page& page, int corner) {
    for (int row = 1; row <= 4; ++row) {
        for (int column : slot_columns) {
            if (get_cell(page, corner, column, row) == ' ') return corner + cell(row, column);
        }
    }
    // Only RA and KE are always half a turn apart, so at most nine codes
    // share a cell; the ninth goes over the border crossing below the cell.
    return corner + cell(5, 0);
}

void place_body_code(Page& page, int base, double x, std::string_view code) {
    const int index = chart_sign_index(x);
    const int corner = base + cell(chart_cell_rows[index], chart_cell_columns[index]);
    const int position = find_free_slot(page, corner);
    put_text(page, position, 0, 0, code.substr(0, 2));
}

void draw_square_chart(Page& page, int base, const BodyTable& bodies, std::string_view title) {
    draw_chart_grid(page, base);
    put_text(page, base, 12, 10, title);
    for (int slot : report_order) {
        place_body_code(page, base, bodies[slot].longitude, body_codes[slot]);
    }
}

}  // namespace velor
