#pragma once
#include <algorithm>

#include "report/page.h"

namespace velor::test_support {

// Reference forms of a run of one character along a row or down a column,
// for the tests that draw on a page: count cells from (0, row) or
// (column, 0) of base, each as put_cell writes it (a cell outside the text
// columns or the page is dropped). A run that lies wholly in the text is
// written in one piece.
inline void fill_row(Page& page, int base, int row, int count, char c) {
    const int start = base + row * page_row_length;
    if (start >= 0 && start < page_size && count >= 0 && count <= page_text_columns &&
        start % page_row_length + count <= page_text_columns) {
        std::fill_n(page.cells.begin() + start, count, c);
        return;
    }
    for (int i = 0; i < count; ++i) put_cell(page, base, i, row, c);
}

inline void fill_column(Page& page, int base, int column, int count, char c) {
    const int start = base + column;
    if (count > 0 && start >= 0 && start % page_row_length < page_text_columns &&
        start + (count - 1) * page_row_length < page_size) {
        for (int i = 0; i < count; ++i) page.cells[start + i * page_row_length] = c;
        return;
    }
    for (int i = 0; i < count; ++i) put_cell(page, base, column, i, c);
}

}  // namespace velor::test_support
