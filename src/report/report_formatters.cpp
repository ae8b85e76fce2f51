/*
 * Writes a date line and an angle into the cells of a page. Each text is built in a fixed buffer
 * first, then handed to the page with its length at a base, column and row.
 */
#include "report/report_formatters.h"

#include <cstdio>
#include <string_view>

#include "base/angles.h"

namespace velor {
namespace {

// The sign is tested before the cast, since a negative index would turn into a huge unsigned one.
// Outside the list the name is empty text.
const char* name_at(std::span<const char* const> names, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= names.size()) return "";
    return names[static_cast<std::size_t>(index)];
}

}  // namespace

void format_date_line(Page& page, int base, int column, int row, CalendarTime t,
                      std::span<const char* const> month_names,
                      std::span<const char* const> weekday_names) {
    char scratch[96];
    int length = std::snprintf(scratch, sizeof scratch, "%s, %i %s %2i, %2ih%2i UT(GMT).",
                               name_at(weekday_names, t.weekday), t.year,
                               name_at(month_names, t.month - 1), t.day, t.hour, t.minute);
    if (length < 0) return;
    // snprintf returns the length the whole text would need; a cut text holds only 95 characters
    // and the terminator.
    if (length >= static_cast<int>(sizeof scratch)) length = sizeof scratch - 1;
    put_text(page, base, column, row, std::string_view(scratch, static_cast<std::size_t>(length)));
    put_cell(page, base, column + length, row, ' ');
}

void format_degrees(Page& page, int base, int column, int row, double radians) {
    char scratch[32];
    const int length = std::snprintf(scratch, sizeof scratch, "%8.3f deg.", rad_to_deg(radians));
    if (length < 0) return;
    put_text(page, base, column, row, std::string_view(scratch, static_cast<std::size_t>(length)));
}

}  // namespace velor
