/*
 * Checks the text that compose_header writes into the top rows of a report page and the calendar
 * fields it leaves in the Run, then two of the line formatters by themselves. run_for builds a Run
 * from a date, a place in degrees and a name and composes its header; the tests read whole rows
 * back. The formatter tests go round compose_header, so the weekday and month they print are the
 * ones set by hand.
 */
#include "report/header.h"

#include <gtest/gtest.h>

#include "support/page_rows.h"
#include "support/page_fills.h"

#include "support/calendar_dates.h"

#include <string>

#include "calendar/gregorian.h"
#include "report/report_formatters.h"
#include "base/angles.h"

namespace velor {
namespace {

using test_support::row_text;
using test_support::fill_row;
using test_support::padded;

velor::Run run_for(CalendarTime entered, double longitude_degrees, double latitude_degrees,
            const char* name) {
    velor::Run run;
    // The page is cleared before compose_header runs, so a cell the header leaves alone reads back
    // as a blank.
    clear_page(run.page, page_rows);
    run.entered = entered;
    run.observer = {deg_to_rad(longitude_degrees), deg_to_rad(latitude_degrees)};
    // copy() stops at subject_name_width characters and writes no terminator, so a longer name is
    // cut at the field's end.
    std::string_view(name).copy(run.subject_name.data(), subject_name_width);
    compose_header(run);
    return run;
}

using test_support::date;

TEST(ComposeHeader, WritesOmNameDateAndLocationRows) {
    const velor::Run run = run_for(date(1991, 9, 1, 12, 0, 30), 0.0, 0.0, "Ravi");
    EXPECT_EQ(row_text(run.page, 0), padded("Om", 40));
    EXPECT_EQ(row_text(run.page, 1), padded("Name: Ravi"));
    EXPECT_EQ(row_text(run.page, 2), padded("Sunday, 1991 September  1, 12h 0 UT(GMT)."));
    EXPECT_EQ(row_text(run.page, 3),
              padded("LOCATION: Longitude:   0.000 deg.,   Latitude:    0.000 deg."));
    EXPECT_EQ(run.now, date_to_day_time(run.entered));
    EXPECT_EQ(run.gregorian.weekday, 0);
    // The header keeps to rows 0 to 3; the rest of the page must still be blank.
    for (int r = 4; r < page_rows; ++r) EXPECT_EQ(row_text(run.page, r), padded("")) << r;
}

TEST(ComposeHeader, DayHourAndMinutePadWithBlanksAndBcYearsShowTheirSign) {
    // 1 January 6000 BC (astronomical year -5999) was a Monday in the
    // proleptic Gregorian calendar, counted back from Saturday 1 January 2000.
    const velor::Run run = run_for(date(-6000, 1, 1, 5, 7, 30), 0.0, 0.0, "");
    // The year prints as entered, -6000 for 6000 BC, not as the astronomical -5999.
    EXPECT_EQ(row_text(run.page, 2), padded("Monday, -6000 January  1,  5h 7 UT(GMT)."));
    EXPECT_EQ(row_text(run.page, 1), padded("Name:"));
}

TEST(ComposeHeader, January32Of1990ShowsAsFebruary1WithItsWeekday) {
    const velor::Run run = run_for(date(1990, 1, 32, 23, 59, 30), 0.0, 0.0, "X");
    EXPECT_EQ(row_text(run.page, 2), padded("Thursday, 1990 February  1, 23h59 UT(GMT)."));
    // The overflowing day is carried into the next month in run.gregorian. Weekdays count from
    // Sunday as 0, so 4 is Thursday.
    EXPECT_EQ(run.gregorian.month, 2);
    EXPECT_EQ(run.gregorian.day, 1);
    EXPECT_EQ(run.gregorian.weekday, 4);
}

TEST(ComposeHeader, WestAndSouthShowNegativeAndTheCommaStaysVisible) {
    const velor::Run run = run_for(date(1991, 9, 1, 12, 0, 30), -9.5, -12.25, "Y");
    EXPECT_EQ(row_text(run.page, 3),
              padded("LOCATION: Longitude:  -9.500 deg.,   Latitude:  -12.250 deg."));
    // 180 deg 59 min is 180 + 59/60 degrees, brought by a whole turn into
    // (-180, 180]: 59/60 - 180 = -179.017 degrees. (Worked out as 59/60 - 179
    // elsewhere, which would be -178.017; the reduction by 360 gives -179.017.)
    const velor::Run far = run_for(date(1991, 9, 1, 12, 0, 30), 180.0 + 59.0 / 60.0, 90.0 + 59.0 / 60.0, "Y");
    // -179.017 takes all eight places of its field, so no blank follows the colon. The latitude is
    // not reduced: 90 + 59/60 prints as 90.983.
    EXPECT_EQ(row_text(far.page, 3),
              padded("LOCATION: Longitude:-179.017 deg.,   Latitude:   90.983 deg."));
}

TEST(ComposeHeader, FullLengthNameEndsByColumn71) {
    const std::string name(58, 'N');
    const velor::Run run = run_for(date(1991, 9, 1, 12, 0, 30), 0.0, 0.0, name.c_str());
    EXPECT_EQ(row_text(run.page, 1), padded("Name: " + name));
    // The row's text starts in column 8 and "Name: " takes six, so the name runs from column 14 to
    // 14 + 58 - 1 = 71.
    EXPECT_EQ(run.page.cells[cell(1, 71)], 'N');
    EXPECT_EQ(run.page.cells[cell(1, 72)], ' ');
}

TEST(Formatters, DateLineEndsInABlankAndDegreesInNothing) {
    Page page;
    clear_page(page, page_rows);
    // Filling the row with x first shows exactly which cells the formatter writes, its trailing
    // blank included.
    fill_row(page, cell(4, 0), 0, page_text_columns, 'x');
    CalendarTime t = date(2000, 1, 1, 0, 0, 30);
    t.weekday = 6;
    format_date_line(page, cell(0, 0), 8, 4, t, english_month_names, english_weekday_names);
    const std::string line = "Saturday, 2000 January  1,  0h 0 UT(GMT).";
    EXPECT_EQ(row_text(page, 4).substr(8, line.size() + 2), line + " x");

    fill_row(page, cell(5, 0), 0, page_text_columns, 'x');
    format_degrees(page, cell(0, 0), 10, 5, deg_to_rad(123.4567));
    // From column 10 the number takes eight places and " deg." five, so the x in columns 9 and 23
    // must survive.
    EXPECT_EQ(row_text(page, 5).substr(9, 15), "x 123.457 deg.x");
    EXPECT_EQ(page.cells[cell(5, 79)], '\n');
}

TEST(Formatters, NamesOutsideTheirTablesPrintEmpty) {
    Page page;
    clear_page(page, page_rows);
    CalendarTime t = date(1, 13, 1, 0, 0, 30);
    t.weekday = 9;
    format_date_line(page, cell(0, 0), 0, 0, t, english_month_names, english_weekday_names);
    // With both names empty, the blanks on either side of the month and the day's own padding
    // leave three blanks between year and day.
    EXPECT_EQ(row_text(page, 0).substr(0, 30), ", 1   1,  0h 0 UT(GMT).       ");
}

}  // namespace
}  // namespace velor
