/*
 * Turns the page's cells into line-feed-ended text; a row of blanks alone has no last character to
 * find and becomes an empty line.
 */
#include "report/page_lines.h"

#include <string_view>

namespace velor {

std::string page_lines(const Page& page) {
    std::string lines;
    lines.reserve(page_rows * (page_text_columns + 1));
    for (int row = 0; row < page_rows; ++row) {
        const std::string_view text(page.cells.data() + cell(row, 0), page_text_columns);
        const std::size_t end = text.find_last_not_of(' ');
        if (end != std::string_view::npos) lines.append(text.data(), end + 1);
        lines.push_back('\n');
    }
    return lines;
}

}  // namespace velor
