#pragma once
#include <array>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace velor {

// The report page: 60 rows of 80 characters, 78 text columns then carriage
// return and line feed; row 59 ends in a carriage return and the text's
// terminator. Cell (row r, column c) from a base cell b is b + r * 80 + c.
inline constexpr int page_rows = 60;
inline constexpr int page_row_length = 80;
inline constexpr int page_text_columns = 78;
inline constexpr int page_size = page_rows * page_row_length;
inline constexpr int page_text_length = page_size - 1;  // 4799 characters

struct Page {
    std::array<char, page_size> cells{};
};

// The base cell of row r, column c of the page.
constexpr int cell(int row, int column) { return row * page_row_length + column; }

// Rows 0 .. rows-1 become 78 blanks, carriage return, line feed; the last line
// feed written becomes the terminator.
void clear_page(Page& page, int rows);

// Whether a text of the length starting at the position lies wholly in one
// row's text columns.
constexpr bool fits_in_row(int position, std::size_t length) {
    return position >= 0 && position < page_size && length <= page_text_columns &&
           position % page_row_length + static_cast<int>(length) <= page_text_columns;
}

// Writes go only to the text columns of the page: a character that would land
// in a row's carriage return or line feed, or outside the page, is dropped.
void put_text_by_cells(Page& page, int base, int column, int row, std::string_view text);
char get_cell(const Page& page, int base, int column, int row);

inline void put_cell(Page& page, int base, int column, int row, char c) {
    const int position = base + row * page_row_length + column;
    if (position >= 0 && position < page_size && position % page_row_length < page_text_columns)
        page.cells[static_cast<std::size_t>(position)] = c;
}

// A text that lies wholly in one row's text columns is copied in one piece;
// any other goes cell by cell, each cell checked.
inline void put_text(Page& page, int base, int column, int row, std::string_view text) {
    const int start = base + row * page_row_length + column;
    if (fits_in_row(start, text.size())) {
        if (!text.empty()) std::memcpy(page.cells.data() + start, text.data(), text.size());
        return;
    }
    put_text_by_cells(page, base, column, row, text);
}

// Rows first .. first+count-1 from the base (a row start), each 78 columns
// with carriage return and line feed as stored, then one more line feed.
void print_rows(std::FILE* out, const Page& page, int base, int first, int count);

// A line feed and 78 asterisks, no line feed after them.
void print_star_rule(std::FILE* out);

// The page as the printer gets it: exactly 4799 characters.
std::string_view page_text(const Page& page);

}  // namespace velor
