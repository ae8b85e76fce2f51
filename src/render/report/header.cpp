/*
 * Fixes the run's instant and its Gregorian date, then writes the page's top rows from them. The
 * instant must come first, as the date is derived from it.
 */
#include "report/header.h"

#include <string_view>

#include "calendar/gregorian.h"
#include "report/report_formatters.h"

namespace velor {

void compose_header(Run& run) {
    run.now = date_to_day_time(run.entered);
    run.gregorian = day_time_to_gregorian(run.now);

    Page& page = run.page;
    constexpr int base = cell(0, 0);
    put_text(page, base, 40, 0, "Om");
    put_text(page, base, 8, 1, "Name:");
    // The name may fill its whole field without a terminator; find then returns npos and substr
    // keeps everything.
    const std::string_view held(run.subject_name.data(), subject_name_width);
    put_text(page, base, 14, 1, held.substr(0, held.find('\0')));
    format_date_line(page, base, 8, 2, run.gregorian, english_month_names, english_weekday_names);
    // The label goes first, because the degrees are written into its blanks.
    put_text(page, base, 8, 3, "LOCATION: Longitude:             ,   Latitude:");
    format_degrees(page, base, 28, 3, run.observer.longitude);
    format_degrees(page, base, 55, 3, run.observer.latitude);
}

}  // namespace velor
