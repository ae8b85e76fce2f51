/*
 * Writes a finished page to a stream, either as trimmed text lines or as the unaltered printer
 * text.
 */
#include "cli/output.h"

#include <array>
#include <cstring>
#include <string_view>

namespace velor {

void write_page_lines(std::FILE* out, const Page& page) {
    // The lines gathered and written in one piece rather than two writes a row.
    std::array<char, page_rows * (page_text_columns + 1)> lines;
    std::size_t length = 0;
    for (int row = 0; row < page_rows; ++row) {
        std::string_view text(page.cells.data() + cell(row, 0), page_text_columns);
        // For a row "AB" followed by blanks, end is 1 and two characters are copied; a blank row
        // gives npos and leaves only its line feed.
        const std::size_t end = text.find_last_not_of(' ');
        if (end != std::string_view::npos) {
            std::memcpy(lines.data() + length, text.data(), end + 1);
            length += end + 1;
        }
        lines[length++] = '\n';
    }
    std::fwrite(lines.data(), 1, length, out);
}

void write_printer_page(std::FILE* out, const Page& page) {
    const std::string_view text = page_text(page);
    std::fwrite(text.data(), 1, text.size(), out);
}

}  // namespace velor
