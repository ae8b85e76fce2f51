// The computation phase on runs made as the dialogue makes them: entries,
// compose_header, then cast_horoscope, and the page read back row by row.
#include "report/cast.h"
#include "report/report_page.h"

#include <gtest/gtest.h>

#include "support/page_rows.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calendar/gregorian.h"
#include "calendar/tamil.h"
#include "report/square_chart.h"
#include "report/header.h"
#include "report/notice.h"
#include "report/report_formatters.h"
#include "base/angles.h"
#include "ephemeris/moon.h"
#include "ephemeris/planet_positions.h"
#include "ephemeris/sun.h"
#include "reckoning/ayanamsa.h"
#include "report/body_lines.h"
#include "reckoning/lagnam.h"
#include "reckoning/sign_names.h"
#include "reckoning/zodiac_division.h"

namespace velor {
namespace {

using test_support::row_text;
using test_support::padded;

// An entry as the dialogue gives it: second 30 unless a worked instant on
// the whole minute is wanted.
CalendarTime entry(int year, int month, int day, int hour, int minute, int second = 30) {
    // Nothing is checked or normalised here: day 32 of December goes into the field as typed, and
    // later cases count on that to test how the calendar carries it over. The casts only narrow
    // the int arguments to the 16-bit fields.
    CalendarTime t;
    t.year = static_cast<std::int16_t>(year);
    t.month = static_cast<std::int16_t>(month);
    t.day = static_cast<std::int16_t>(day);
    t.hour = static_cast<std::int16_t>(hour);
    t.minute = static_cast<std::int16_t>(minute);
    t.second = static_cast<std::int16_t>(second);
    return t;
}

// longitude and latitude in whole degrees and minutes of arc, as typed.
velor::Run cast(CalendarTime entered, int lon_deg = 0, int lon_min = 0, int lat_deg = 0, int lat_min = 0,
         const char* name = "Test") {
    velor::Run run;
    clear_page(run.page, page_rows);
    // The entries must be set before compose_header, which derives run.now and run.gregorian from
    // them. The horoscope is then computed for that instant and observer.
    run.entered = entered;
    // Degrees and minutes are added before the division, so a western or southern place needs the
    // minus on both parts: -43 and -12 give (-2580 - 12) / 60 = -43.2 degrees, while -43 and 12
    // would give -42.8.
    run.observer = {deg_to_rad((lon_deg * 60 + lon_min) / 60.0),
                    deg_to_rad((lat_deg * 60 + lat_min) / 60.0)};
    // string_view::copy stops after subject_name_width characters and writes no terminator, so a
    // longer name is cut, and after a shorter one the rest of the field stays as it was.
    std::string_view(name).copy(run.subject_name.data(), subject_name_width);
    compose_header(run);
    cast_horoscope(run);
    return run;
}

// Labels failure messages with the fields as they stand, without normalising them, so an entry of
// December 32 reads 12-32 and can be found again in the case tables.
std::string when(CalendarTime t) {
    char text[64];
    std::snprintf(text, sizeof text, "%d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

// Length of the Tamil date line alone, as format_date_line prints it.
int tamil_line_length(const velor::Run& run) {
    // The line is measured on a page of its own because on a cast page the year text covers
    // whatever reaches column 51. It starts at column 8, so a last visible character in column 50
    // gives 50 + 1 - 8 = 43; trailing blanks don't count.
    Page page;
    clear_page(page, page_rows);
    format_date_line(page, cell(0, 0), 8, 4, run.horoscope.tamil, tamil_month_names, tamil_weekday_names);
    const std::string row = row_text(page, 4);
    return static_cast<int>(row.find_last_not_of(' ')) + 1 - 8;
}

// The sign whose cell in the chart at base holds the code, or -1.
int chart_sign_of(const Page& page, int base, const char* code) {
    // Each sign's cell offers eight places for a two-letter code, rows 1 to 4 at columns 2 and 5.
    // The scan returns the first match in sign order, so a code that stood in two cells would be
    // reported for the lower sign only.
    for (int sign = 0; sign < 12; ++sign) {
        const int corner = base + cell(chart_cell_rows[static_cast<std::size_t>(sign)],
                                       chart_cell_columns[static_cast<std::size_t>(sign)]);
        for (int r = 1; r <= 4; ++r) {
            for (int c : {2, 5}) {
                // get_cell takes the column before the row, whereas cell takes the row first;
                // swapping the two here would look in the wrong places without any compile error.
                if (get_cell(page, corner, c, r) == code[0] &&
                    get_cell(page, corner, c + 1, r) == code[1])
                    return sign;
            }
        }
    }
    return -1;
}

// The chart's own reduction of a longitude to its sign.
int chart_sign(double x) {
    while (x < 0) x = x + 6.283185308;
    while (x >= 6.283185308) x = x - 6.283185308;
    // The reduction has to come first because the cast truncates towards zero: -0.1 becomes
    // 6.183185308 and gives 11.8, so sign 11, where the raw value would give sign 0. Below
    // 6.283185308 the result runs from 0 to 11.
    return static_cast<int>(x / 6.283185308 * 12.0);
}

// The year text is laid over the finished date line from column 51, comma first, whatever the
// line's length. A line of 43 characters from column 8 just fits; one of 46 reaches column 53 and
// loses its last three characters, so UT(GMT). is left as UT(GM before the comma.
TEST(CastHoroscope, YearNameTextOverTheTamilDateLineAtColumn51) {
    struct Case {
        CalendarTime entered;
        int line_length;  // of the Tamil date line alone
        const char* row4;
        const char* why;
    };
    const Case cases[] = {
        {entry(1990, 4, 16, 10, 30), 43,
         "Thingal, 5091 Chitthirai  3, 10h30 UT(GMT)., Promodooda varsham.",
         "43 characters end at column 50; the comma replaces the blank after them"},
        {entry(1990, 11, 22, 10, 30), 46,
         "Viyaazhan, 5091 Kaartthikai  6, 10h30 UT(GM, Promodooda varsham.",
         "a Thursday in Kaartthikai: columns 51 to 53 go to the year text"},
        {entry(1991, 1, 19, 1, 5), 34,
         "Sani, 5091 Thai  6,  1h 5 UT(GMT).         , Promodooda varsham.",
         "a short line leaves blanks before the comma"},
        {entry(1990, 4, 20, 10, 30), 41,
         "Velli, 5091 Chitthirai  7, 10h30 UT(GMT).  , Promodooda varsham.",
         "the worked Tamil date of 1990 April 20: Tamil year 5091 is Promodooda"},
        {entry(1987, 5, 1, 12, 0), 41,
         "Velli, 5088 Chitthirai 18, 12h 0 UT(GMT).  , Prabava varsham.",
         "Tamil year 5088 gives year-name index 0, Prabava"},
        {entry(1987, 4, 14, 0, 0), 43,
         "Sevvaay, 5088 Chitthirai  1,  0h 0 UT(GMT)., Prabava varsham.",
         "the first day of 5088, a Tuesday"},
        {entry(1987, 4, 13, 23, 59), 40,
         "Thingal, 5087 Panguni 30, 23h59 UT(GMT).   , Akshaya varsham.",
         "the last minute of 5087, the last name of the cycle"},
    };
    for (const Case& c : cases) {
        const velor::Run run = cast(c.entered);
        // The separate length check shows which rule a row tests. If a name in the Tamil tables
        // changed its length, this would fail along with the row and point to the date line, not
        // to the placing of the year text.
        EXPECT_EQ(tamil_line_length(run), c.line_length) << when(c.entered) << ": " << c.why;
        EXPECT_EQ(row_text(run.page, 4), padded(c.row4)) << when(c.entered) << ": " << c.why;
    }
}

TEST(CastHoroscope, ThithiLineNamesTheHalfAndShowsTwoDecimalsInFiveColumns) {
    struct Case {
        CalendarTime entered;
        const char* row5;
        const char* source;
    };
    // The instants in braces are a day count and seconds, running from noon: {0, 0} is 1899
    // December 31 12:00. So 2000 January 21 04:44 is still in the day that began at noon on
    // January 20, number 36544, 16 h 44 min or 60240 s into it.
    const Case cases[] = {
        // Whole-minute instants: the worked values of the thithi chain.
        {entry(2000, 1, 1, 12, 0, 0), "MOON PHASE (thithi): krishNa paksham (waning) 10.24",
         "worked value at {36525, 0}"},
        {entry(2000, 1, 13, 12, 0, 0), "MOON PHASE (thithi): shukla paksham (waxing)  6.35",
         "worked value at {36537, 0}: a blank pads the field"},
        {entry(1899, 12, 31, 12, 0, 0), "MOON PHASE (thithi): krishNa paksham (waning) 13.94",
         "worked value at {0, 0}"},
        {entry(2000, 1, 21, 4, 44, 0), "MOON PHASE (thithi): shukla paksham (waxing)  0.00",
         "worked value at {36544, 60240}, 116 s after the full moon: v is about +0.0001"},
        // Around the computed full moon of 2000 January 21, 04:42:04 UT
        // ({36544, 60124}), found with last_full_moon.
        {entry(2000, 1, 21, 4, 14), "MOON PHASE (thithi): shukla paksham (waxing) 14.99",
         "the last minute whose waxing value stays at or below 14.99"},
        {entry(2000, 1, 21, 4, 15), "MOON PHASE (thithi): krishNa paksham (waning)  0.00",
         "the waxing value passes 14.99 and becomes -0.001: the waning half with 0.00"},
        {entry(2000, 1, 21, 4, 41), "MOON PHASE (thithi): krishNa paksham (waning)  0.00",
         "a minute before the computed full moon, still the replaced waxing value"},
    };
    for (const Case& c : cases) {
        const velor::Run run = cast(c.entered);
        EXPECT_EQ(row_text(run.page, 5), padded(c.row5)) << when(c.entered) << ": " << c.source;
    }
}

TEST(CastHoroscope, ThithiFieldHoldsTheKeptValueFrom0To15OverAYear) {
    const std::string waxing = "MOON PHASE (thithi): shukla paksham (waxing) ";
    const std::string waning = "MOON PHASE (thithi): krishNa paksham (waning) ";
    int halves_seen[2] = {0, 0};
    // A step of 37 hours moves the time of day on by 13 hours, so the 238 samples pass through all
    // 24 hours as well as the year. The day is counted on from January without a month, up to
    // January 366, which the calendar carries over to 1996 January 1; the messages therefore print
    // run.gregorian, not the entry.
    for (int hours = 0; hours < 24 * 366; hours += 37) {
        const CalendarTime entered = entry(1995, 1, 1 + hours / 24, hours % 24, 17);
        const velor::Run run = cast(entered);
        const std::string row = row_text(run.page, 5);
        const std::string& head = run.horoscope.paksha_index == 1 ? waxing : waning;
        // This is an ASSERT because the field below is found by the length of head; with the wrong
        // heading the following substr calls would cut out unrelated characters.
        ASSERT_EQ(row.substr(8, head.size()), head) << when(run.gregorian);
        const std::string field = row.substr(8 + head.size(), 5);
        char expected[16];
        std::snprintf(expected, sizeof expected, "%5.2f", run.horoscope.thithi);
        EXPECT_EQ(field, expected) << when(run.gregorian);
        // The value ends 8 + head.size() + 5 columns into the row, which leaves row.size() - 13 -
        // head.size() columns that must be blank. A value too wide for its five columns would
        // spill into them.
        EXPECT_EQ(row.substr(8 + head.size() + 5), std::string(row.size() - 13 - head.size(), ' '))
            << when(run.gregorian) << ": nothing after the field";
        const double shown = std::atof(field.c_str());
        EXPECT_GE(shown, 0.0) << when(run.gregorian);
        // The upper bound is inclusive since two decimals can round a value just under 15 up to
        // 15.00.
        EXPECT_LE(shown, 15.0) << when(run.gregorian);
        ++halves_seen[run.horoscope.paksha_index];
    }
    // The counts guard the loop itself: if the half never changed, the checks above could pass
    // with one heading untested. The 238 samples should split about evenly, so 50 leaves ample
    // room.
    EXPECT_GT(halves_seen[0], 50);
    EXPECT_GT(halves_seen[1], 50);
}

// Every slot's final longitude is nine times its sidereal longitude, and the
// body line on its row shows the sidereal one: the lines come before the
// navaamsam transform, and each row takes its own slot.
TEST(CastHoroscope, BodyLinesShowSiderealLongitudesAndTheTableEndsInNavaamsam) {
    struct Case {
        CalendarTime entered;
        int lon_deg, lon_min, lat_deg, lat_min;
    };
    // The cases spread over eras and all four quarters of the globe. December 32 of 5990 is also
    // carried into 5991, so run.now and run.gregorian, not the entry, have to feed the
    // calculations below.
    const Case cases[] = {
        {entry(1990, 4, 20, 10, 30), 80, 16, 13, 5},
        {entry(300, 3, 21, 6, 0), 75, 46, 23, 11},  // before AD 388: sidereal above tropical
        {entry(-500, 10, 15, 18, 45), -43, -12, -22, -54},
        {entry(5990, 12, 32, 23, 59), 151, 12, -33, -52},
    };
    for (const Case& c : cases) {
        const velor::Run run = cast(c.entered, c.lon_deg, c.lon_min, c.lat_deg, c.lat_min);
        const std::string at = when(c.entered);

        // The tropical longitudes, slot by slot, made here from scratch.
        BodyTable tropical{};
        // planet_positions is given the table first and the remaining slots are set after it, so
        // the Moon, Sun, nodes and lagnam compared below are the ones assigned here.
        planet_positions(run.now, sun_position(run.now), tropical);
        tropical[slot_moon] = moon_position(run.now);
        tropical[slot_sun] = sun_position(run.now);
        tropical[slot_rahu].longitude = moon_mean_node(run.now);
        tropical[slot_ketu].longitude = moon_mean_node(run.now) + 3.141592654;
        tropical[slot_lagnam].longitude = lagnam_longitude(run.gregorian, run.observer);

        for (const BodyLabel& label : body_labels) {
            const auto slot = static_cast<std::size_t>(label.slot);
            const double sidereal = sidereal_longitude(run.now, tropical[slot].longitude);
            // The comparison is exact, with no tolerance, so it holds only while both sides do the
            // same floating-point steps. Ketu must be made with the same rounded 3.141592654, and
            // the factor 9 applied after the sidereal correction.
            EXPECT_EQ(run.horoscope.navaamsam[slot].longitude, sidereal * 9.0)
                << at << ": slot " << slot << " should end as nine times its sidereal longitude";

            // Printing the expected line on an empty page lets the texts be compared from column
            // 31 on, past the 23-character label in columns 8 to 30. A row fed from another slot,
            // or already multiplied by nine, would differ here.
            Page alone;
            clear_page(alone, page_rows);
            format_body_line(alone, cell(0, 0), 31, label.row, sidereal);
            const std::string row = row_text(run.page, label.row);
            EXPECT_EQ(row.substr(8, 23), label.text) << at;
            EXPECT_EQ(row.substr(31), row_text(alone, label.row).substr(31))
                << at << ": row " << label.row << " should show slot " << slot << " sidereal";

            // This reads the printed number back as a check that doesn't depend on
            // format_body_line. Negative results are brought up by a turn, -60 to 300 for
            // instance, and 0.0005 is half a unit of the third decimal shown.
            double degrees = rad_to_deg(reduce_longitude(sidereal));
            if (degrees < 0) degrees += 360.0;
            EXPECT_NEAR(std::atof(row.substr(31, 7).c_str()), degrees, 0.0005) << at;
        }
    }
}

TEST(CastHoroscope, BodyLabelsStandInReportOrderOnRows30To39) {
    // Report order isn't slot order: the lagnam, slot 9, comes first and the Moon, slot 0, third,
    // with Rahu and Ketu, slots 6 and 7, at the end. Labels are filled with blanks to 23
    // characters so that the values line up at column 31.
    const int slots[10] = {9, 8, 0, 3, 1, 4, 2, 5, 6, 7};
    for (std::size_t i = 0; i < body_labels.size(); ++i) {
        EXPECT_EQ(body_labels[i].row, 30 + static_cast<int>(i));
        EXPECT_EQ(body_labels[i].slot, slots[i]);
        EXPECT_EQ(std::string(body_labels[i].text).size(), 23u) << body_labels[i].text;
    }
    EXPECT_STREQ(body_labels[0].text, "LAGNAM-EASTERN HORIZON:");
    EXPECT_STREQ(body_labels[2].text, "THINGAL-CHANDRA-MOON:  ");
    EXPECT_STREQ(body_labels[8].text, "RAHU-RAHU-ASCNDNG NODE:");
    EXPECT_STREQ(body_labels[9].text, "KETHU-KETU-DESNDG NODE:");
}

// Ketu is Rahu plus 3.141592654 and is never reduced; every reader reduces
// it for itself. No entered minute puts Rahu close enough to pi for the
// tropical Ketu to pass 2 pi itself (the nearest, 1550 June 11 09:11:30, is
// 8e-10 radian short), so the second case takes a date before AD 388, where
// the negative ayanamsa lifts the sidereal Ketu above 6.283185308.
TEST(CastHoroscope, KetuIsStoredUnreducedAndStillShownInItsSign) {
    struct Case {
        CalendarTime entered;
        const char* rahu_line;
        const char* ketu_line;
        int ketu_sign;  // by the chart's reduction
    };
    // The percentages are cut, not rounded: 8.940 degrees is 8.94 / 30 = 29.8% of Mesham and
    // prints as 29%. Rahu and Ketu stand half a turn apart, so their percentages agree while their
    // signs differ by six.
    const Case cases[] = {
        {entry(1550, 6, 11, 9, 11), "RAHU-RAHU-ASCNDNG NODE:163.864 deg., Astham 28%, Kanya 46%",
         "KETHU-KETU-DESNDG NODE:343.864 deg., Utthirattadhi 78%, Meenam 46%", 11},
        {entry(-257, 12, 27, 17, 54), "RAHU-RAHU-ASCNDNG NODE:188.940 deg., Swati 17%, Thula 29%",
         "KETHU-KETU-DESNDG NODE:  8.940 deg., Aswini 67%, Mesham 29%", 0},
    };
    for (const Case& c : cases) {
        const velor::Run run = cast(c.entered);
        const std::string at = when(c.entered);
        const double rahu = moon_mean_node(run.now);
        EXPECT_GT(rahu, 3.1415926) << at << ": Rahu should lie just below pi";
        const double ketu = sidereal_longitude(run.now, rahu + 3.141592654);
        // Tested against the unreduced sum, so a reduction slipped in before the navaamsam step
        // would fail here even though the page would look the same.
        EXPECT_EQ(run.horoscope.navaamsam[slot_ketu].longitude, ketu * 9.0) << at;
        EXPECT_EQ(row_text(run.page, 38), padded(c.rahu_line)) << at;
        EXPECT_EQ(row_text(run.page, 39), padded(c.ketu_line)) << at;
        EXPECT_EQ(chart_sign_of(run.page, cell(8, 7), "KE"), c.ketu_sign) << at;
        EXPECT_EQ(chart_sign_of(run.page, cell(8, 7), "RA"), (c.ketu_sign + 6) % 12) << at;
    }
    const velor::Run ancient = cast(entry(-257, 12, 27, 17, 54));
    // Dividing by 9 undoes the navaamsam transform. The line shows 8.940 degrees, but the stored
    // value stands for about 368.94.
    EXPECT_GT(ancient.horoscope.navaamsam[slot_ketu].longitude / 9.0, 6.283185308)
        << "the sidereal Ketu of 258 BC is more than a turn and stays so";
}

// The sign chart sees the sidereal longitudes, the navaamsam chart nine
// times them; both stand at their base cells and keep each other intact.
TEST(CastHoroscope, BothChartsAtTheirBaseCellsWithTheirOwnLongitudes) {
    const velor::Run run = cast(entry(1990, 4, 20, 10, 30), 80, 16, 13, 5);
    // Each frame is 33 columns wide and 21 rows high, so the first takes columns 7 to 39 and the
    // second 40 to 72, both on rows 8 to 28. They touch without sharing a column; a wider frame
    // would overwrite its neighbour.
    for (const int base : {cell(8, 7), cell(8, 40)}) {
        for (int c = 1; c <= 31; ++c) {
            EXPECT_EQ(get_cell(run.page, base, c, 0), '-') << "top edge, column " << c;
            EXPECT_EQ(get_cell(run.page, base, c, 20), '-') << "bottom edge, column " << c;
        }
        for (int r = 1; r <= 19; ++r) {
            // Rows 5, 10 and 15 are left out of the edge check, as are the corners, so this test
            // says nothing about the characters there.
            if (r == 5 || r == 10 || r == 15) continue;
            EXPECT_EQ(get_cell(run.page, base, 0, r), '|') << "left edge, row " << r;
            EXPECT_EQ(get_cell(run.page, base, 32, r), '|') << "right edge, row " << r;
        }
    }
    // Both titles stand in the tenth row of their chart, 12 columns from its left edge: 8 + 10 =
    // 18, 7 + 12 = 19 and 40 + 12 = 52.
    EXPECT_EQ(row_text(run.page, 18).substr(19, 9), "  Velor  ");
    EXPECT_EQ(row_text(run.page, 18).substr(52, 9), "Navaamsam");
    for (int slot = 0; slot < 10; ++slot) {
        // The table holds only the ninefold longitudes at this point, so the sign chart's input is
        // recovered by division. A body at 47 degrees belongs in sign 1 there, and in the
        // navaamsam chart at 423 - 360 = 63 degrees, sign 2.
        const double sidereal = run.horoscope.navaamsam[static_cast<std::size_t>(slot)].longitude / 9.0;
        const char* code = body_codes[static_cast<std::size_t>(slot)];
        EXPECT_EQ(chart_sign_of(run.page, cell(8, 7), code), chart_sign(sidereal)) << code;
        EXPECT_EQ(chart_sign_of(run.page, cell(8, 40), code),
                  chart_sign(run.horoscope.navaamsam[static_cast<std::size_t>(slot)].longitude))
            << code;
    }
}

// Whatever the entries, the page stays one terminated text of 4799
// printable characters and row ends, with every item in its place and
// nothing written outside the layout.
TEST(CastHoroscope, PageStays4799PrintableCharactersWithRowEnds) {
    const CalendarTime entries[] = {
        entry(1990, 11, 22, 10, 30),  // the longest Tamil date line
        entry(-6000, 1, 1, 0, 0),     // the first instant admitted
        entry(6000, 12, 32, 23, 59),  // the last, normalised into 6001
        entry(-257, 12, 27, 17, 54),
    };
    const std::string long_name(58, 'N');
    for (const CalendarTime& e : entries) {
        // The longest name and the widest coordinates are combined, with the minus on degrees and
        // minutes alike, to press the text against the edges of its rows.
        const velor::Run run = cast(e, -180, -59, -90, -59, long_name.c_str());
        const std::string at = when(e);
        // Sixty rows of 80 cells make 4800, the last of which holds the terminator in place of a
        // line feed. A stray zero byte earlier would shorten the text, and the row checks below
        // would then mean little.
        ASSERT_EQ(page_text(run.page).size(), 4799u) << at;
        EXPECT_EQ(run.page.cells[4799], '\0') << at;
        for (int r = 0; r < page_rows; ++r) {
            const char* row = run.page.cells.data() + cell(r, 0);
            for (int c = 0; c < page_text_columns; ++c) {
                EXPECT_TRUE(row[c] >= 32 && row[c] <= 126) << at << " row " << r << " col " << c;
            }
            EXPECT_EQ(row[0], ' ') << at << " row " << r;
            EXPECT_EQ(row[78], '\r') << at << " row " << r;
            if (r < page_rows - 1) {
                EXPECT_EQ(row[79], '\n') << at << " row " << r;
            }
        }
        for (int r : {7, 29, 40, 41, 42, 43, 50, 55, 58, 59})
            EXPECT_EQ(row_text(run.page, r), padded("")) << at << " row " << r;
        // The charts fill columns 7 to 72, so on their rows the seven columns before and the five
        // after, up to column 77, have to stay blank.
        for (int r = 8; r <= 28; ++r) {
            EXPECT_EQ(row_text(run.page, r).substr(0, 7), "       ") << at << " row " << r;
            EXPECT_EQ(row_text(run.page, r).substr(73), "     ") << at << " row " << r;
        }
        EXPECT_EQ(row_text(run.page, 56), padded(std::string(banner_line), 5)) << at;
        EXPECT_EQ(row_text(run.page, 57), padded("NOTE: Not responsible for errors and omissions."))
            << at;
    }
}

TEST(CastHoroscope, KeepsTheRecordOfItsInstantAndPlace) {
    const velor::Run run = cast(entry(1990, 4, 20, 10, 30), 80, 16, 13, 5);
    // Recomputing from the instant and observer alone shows that the stored record depends on
    // nothing else in the run, such as the name or what is already on the page.
    const Horoscope record = compute_horoscope(run.now, run.observer);
    EXPECT_EQ(run.horoscope.now.day, record.now.day);
    EXPECT_EQ(run.horoscope.now.seconds, record.now.seconds);
    for (std::size_t slot = 0; slot < record.navaamsam.size(); ++slot) {
        EXPECT_EQ(run.horoscope.tropical[slot].longitude, record.tropical[slot].longitude);
        EXPECT_EQ(run.horoscope.navaamsam[slot].longitude, record.navaamsam[slot].longitude);
    }
    // The page shows the record: composing it again on a fresh page gives
    // the same page.
    velor::Run again = run;
    clear_page(again.page, page_rows);
    compose_header(again);
    // The recomputed record is passed in, not again.horoscope, so equal pages prove that the
    // record and the header are enough to make the report. The header goes first, as in cast.
    compose_report(again.page, record);
    EXPECT_EQ(page_text(again.page), page_text(run.page));
}

}  // namespace
}  // namespace velor
