#pragma once
#include <cstddef>
#include <string>

#include "report/page.h"

namespace velor::test_support {

// A page as the dialogue clears it before anything is written.
inline Page cleared() {
    Page page;
    clear_page(page, page_rows);
    return page;
}

// The 78 text columns of one row.
inline std::string row_text(const Page& page, int row) {
    return std::string(page.cells.data() + cell(row, 0), page_text_columns);
}

// The row as it should read: the text from the column on, blanks elsewhere.
inline std::string padded(const std::string& text, int column = 8) {
    std::string row(page_text_columns, ' ');
    row.replace(static_cast<std::size_t>(column), text.size(), text);
    return row;
}

}  // namespace velor::test_support
