/*
 * Clears, reads, writes and prints the page, one flat array in which a cell's position is base +
 * row * 80 + column. Positions are checked against the whole array, not against their row.
 */
#include "report/page.h"

#include <algorithm>

namespace velor {

void clear_page(Page& page, int rows) {
    if (rows <= 0) return;
    if (rows > page_rows) rows = page_rows;
    for (int r = 0; r < rows; ++r) {
        const int start = r * page_row_length;
        for (int c = 0; c < page_text_columns; ++c) page.cells[start + c] = ' ';
        page.cells[start + 78] = '\r';
        page.cells[start + 79] = '\n';
    }
    // With 4 rows this is cell 319, the last line feed written.
    page.cells[rows * page_row_length - 1] = '\0';
}

char get_cell(const Page& page, int base, int column, int row) {
    const int position = base + row * page_row_length + column;
    if (position < 0 || position >= page_size) return '\0';
    return page.cells[position];
}

void put_text_by_cells(Page& page, int base, int column, int row, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A text crossing the row's end loses two characters and continues below: from column 76,
        // the third and fourth are dropped and the fifth lands in column 0.
        put_cell(page, base, column + static_cast<int>(i), row, text[i]);
    }
}

void print_rows(std::FILE* out, const Page& page, int base, int first, int count) {
    int start = base + first * page_row_length;
    int length = count * page_row_length;
    // Rows above the page are cut off: first -1 and count 3 leave 160 characters from cell 0.
    if (start < 0) {
        length += start;
        start = 0;
    }
    // Leaves out the final terminator; a start beyond the page makes the length negative, and only
    // the line feed is written.
    if (start + length > page_text_length) length = page_text_length - start;
    if (length > 0) std::fwrite(page.cells.data() + start, 1, static_cast<std::size_t>(length), out);
    std::fputc('\n', out);
}

void print_star_rule(std::FILE* out) {
    static constexpr std::string_view rule =
        "\n******************************************************************************";
    static_assert(rule.size() == 1 + 78);
    std::fwrite(rule.data(), 1, rule.size(), out);
}

std::string_view page_text(const Page& page) {
    return std::string_view(page.cells.data(), page_text_length);
}

}  // namespace velor
