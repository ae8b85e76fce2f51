#pragma once
#include <span>

#include "calendar/calendar_types.h"
#include "report/page.h"

namespace velor {

// "%s, %i %s %2i, %2ih%2i UT(GMT)." with the weekday name, year, month name,
// day, hour and minute of t, printed into the page at (row, column) from the
// base cell, followed by one blank where the text's terminator would go.
// A weekday or month outside its table prints as an empty name.
void format_date_line(Page& page, int base, int column, int row, CalendarTime t,
                      std::span<const char* const> month_names,
                      std::span<const char* const> weekday_names);

// "%8.3f deg." with the angle in degrees, (-180, 180]: 13 characters, and
// nothing after them.
void format_degrees(Page& page, int base, int column, int row, double radians);

}  // namespace velor
