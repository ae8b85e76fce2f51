#include "cli/output.h"

#include <string_view>

namespace velor {

void write_page_lines(std::FILE* out, const Page& page) {
    for (int row = 0; row < page_rows; ++row) {
        std::string_view text(page.cells.data() + cell(row, 0), page_text_columns);
        const std::size_t end = text.find_last_not_of(' ');
        if (end != std::string_view::npos) std::fwrite(text.data(), 1, end + 1, out);
        std::fputc('\n', out);
    }
}

void write_printer_page(std::FILE* out, const Page& page) {
    const std::string_view text = page_text(page);
    std::fwrite(text.data(), 1, text.size(), out);
}

}  // namespace velor
