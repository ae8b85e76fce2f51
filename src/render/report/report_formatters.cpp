/*
 * Builds the date line and the angle text in fixed stack buffers, then copies each onto the page
 * with put_text.
 */
#include "report/report_formatters.h"

#include <string_view>

#include "base/angles.h"
#include "report/line_text.h"

namespace velor {
namespace {

// Gives empty text for an index outside the table: month 0 arrives here as -1 and leaves the line
// without a month name.
const char* name_at(std::span<const char* const> names, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= names.size()) return "";
    return names[static_cast<std::size_t>(index)];
}

}  // namespace

void format_date_line(Page& page, int base, int column, int row, CalendarTime t,
                      std::span<const char* const> month_names,
                      std::span<const char* const> weekday_names) {
    // "%s, %i %s %2i, %2ih%2i UT(GMT)." into 96 bytes.
    char scratch[96];
    LineText line(scratch);
    line.c_text(name_at(weekday_names, t.weekday)).text(", ").integer(t.year, 0).text(" ");
    line.c_text(name_at(month_names, t.month - 1)).text(" ").integer(t.day, 2).text(", ");
    line.integer(t.hour, 2).text("h").integer(t.minute, 2).text(" UT(GMT).");
    const std::string_view text = line.view();
    put_text(page, base, column, row, text);
    // The blank goes into the cell after the last character, so a text of n characters changes n +
    // 1 cells, and whatever stood there before is lost.
    put_cell(page, base, column + static_cast<int>(text.size()), row, ' ');
}

void format_degrees(Page& page, int base, int column, int row, double radians) {
    // "%8.3f deg." into 32 bytes.
    char scratch[32];
    LineText line(scratch);
    line.fixed(rad_to_deg(radians), 3, 8).text(" deg.");
    put_text(page, base, column, row, line.view());
}

}  // namespace velor
