/*
 * Checks the conversion of day and time to the Tamil calendar, and the 60-year cycle of year
 * names. Dates start as Gregorian ones, pass through date_to_day_time and come out of
 * day_time_to_tamil, so the tests rest on the Gregorian conversion as well. The month table is
 * checked first, then worked dates and new year days, then every day of twelve thousand years
 * against the leap rule. Years are numbered without a year 0, as in the Gregorian dates used here.
 */
#include "calendar/tamil.h"

#include <gtest/gtest.h>

#include "support/calendar_dates.h"

#include <cstdint>
#include <string>

#include "calendar/gregorian.h"

namespace velor {
namespace {

using test_support::date;

CalendarTime tamil_of(CalendarTime gregorian) {
    return day_time_to_tamil(date_to_day_time(gregorian));
}

// The fields appear in the order in which the tables below initialise CalendarTime, weekday first,
// so a failure message can be compared with its row directly.
std::string show(const CalendarTime& c) {
    return "{weekday " + std::to_string(c.weekday) + ", " + std::to_string(c.year) + " " +
           std::to_string(c.month) + " " + std::to_string(c.day) + ", " + std::to_string(c.hour) +
           ":" + std::to_string(c.minute) + ":" + std::to_string(c.second) + "}";
}

TEST(TamilTables, MonthBlockAndNames) {
    // The table holds four years of twelve months end to end, so month m of year y, both from 0,
    // is at 12 * y + m. Index 33 is 12 * 2 + 9, the tenth month of the third year, the one with
    // 366 days.
    const auto& days = tamil_scheme.month_days;
    EXPECT_EQ(tamil_scheme.epoch_offset, 1826474);
    const int year_totals[4] = {365, 365, 366, 365};
    for (int y = 0; y < 4; ++y) {
        int total = 0;
        for (int m = 0; m < 12; ++m) total += days[12 * y + m];
        EXPECT_EQ(total, year_totals[y]) << "year " << y << " of the block";
    }
    EXPECT_EQ(days[2], 32);
    EXPECT_EQ(days[13], 32);
    EXPECT_EQ(days[15], 32);
    EXPECT_EQ(days[33], 30) << "the leap year's last three months are 30, 29, 31";
    EXPECT_EQ(days[34], 29);
    EXPECT_EQ(days[35], 31);
    EXPECT_EQ(days[21], 29);
    EXPECT_EQ(days[47], 30);

    EXPECT_STREQ(tamil_month_names[0], "Chitthirai");
    EXPECT_STREQ(tamil_month_names[7], "Kaartthikai");
    EXPECT_STREQ(tamil_month_names[11], "Panguni");
    EXPECT_STREQ(year_names[0], "Prabava");
    EXPECT_STREQ(year_names[3], "Promodooda");
    EXPECT_STREQ(year_names[17], "DharaNa");
    EXPECT_STREQ(year_names[46], "Pramaadheesa");
    EXPECT_STREQ(year_names[57], "raktaakshi");
    EXPECT_STREQ(year_names[59], "Akshaya");
}

// The weekday counts from Sunday as 0. From the new year in April the Tamil year is the Gregorian
// one plus 3101, before it plus 3100: 1990 April 20 falls in 5091, 2000 January 1 in 5100. The
// rows for 3102 and 3101 BC show year -1 followed directly by year 1.
TEST(DayTimeToTamil, WorkedDates) {
    struct Case {
        const char* source;
        CalendarTime gregorian;
        CalendarTime tamil;
    } cases[] = {
        {"1990 April 20 10:30:30, a Friday", date(1990, 4, 20, 10, 30, 30),
         {5, 5091, 1, 7, 10, 30, 30}},
        {"last second of the 366-day year 5090", date(1990, 4, 13, 23, 59, 59),
         {5, 5090, 12, 31, 23, 59, 59}},
        {"first second of 5091, a Saturday", date(1990, 4, 14, 0, 0, 0), {6, 5091, 1, 1, 0, 0, 0}},
        {"the epoch day, a Sunday", date(1899, 12, 31, 12, 0, 0), {0, 5000, 9, 15, 12, 0, 0}},
        {"2000 January 1", date(2000, 1, 1), {6, 5100, 9, 16, 0, 0, 0}},
        {"AD 1 January 1", date(1, 1, 1), {1, 3101, 9, 17, 0, 0, 0}},
        {"3101 BC April 13", date(-3101, 4, 13), {tamil_of(date(-3101, 4, 13)).weekday, 1, 1, 1, 0, 0, 0}},
        {"3102 BC April 13, a Monday", date(-3102, 4, 13, 6), {1, -1, 1, 1, 6, 0, 0}},
        {"the day before", date(-3102, 4, 12, 18), {0, -2, 12, 30, 18, 0, 0}},
    };
    for (const Case& c : cases) {
        const CalendarTime got = tamil_of(c.gregorian);
        EXPECT_EQ(got, c.tamil) << c.source << ": expected " << show(c.tamil) << ", got " << show(got);
    }
}

TEST(DayTimeToTamil, NewYearDays) {
    const CalendarTime firsts[] = {date(1987, 4, 14), date(1988, 4, 13), date(1989, 4, 13),
                                   date(1990, 4, 14), date(1991, 4, 14), date(1992, 4, 13),
                                   date(2024, 4, 12)};
    for (const CalendarTime& g : firsts) {
        const CalendarTime first = tamil_of(g);
        EXPECT_EQ(first.year, g.year + 3101) << g.year;
        EXPECT_EQ(first.month, 1) << g.year;
        EXPECT_EQ(first.day, 1) << g.year;
        const DayTime t = date_to_day_time(g);
        // One second before 0h is still the eve, so the year must be one lower and the month the
        // twelfth.
        const CalendarTime eve = day_time_to_tamil({t.day, t.seconds - 1});
        EXPECT_EQ(eve.year, g.year + 3100) << g.year;
        EXPECT_EQ(eve.month, 12) << g.year;
    }
}

// Walks every civil day from 6000 BC to AD 6000: the Tamil date must advance
// by one day at a time through the months of the table, the years must skip
// 0, begin on April 12, 13 or 14 and carry the Gregorian year plus 3101 in
// the era, and the year lengths must follow the 400-year scheme.
TEST(DayTimeToTamil, EveryDayOfTheRangeFollowsTheScheme) {
    // A DayTime with 0 seconds stands for noon, as the hour check in the loop confirms, so whole
    // day numbers step from noon to noon.
    const std::int32_t first = date_to_day_time(date(-6000, 1, 1, 12)).day;
    const std::int32_t last = date_to_day_time(date(6000, 12, 31, 12)).day;
    // Starting from the day before lets the first pass of the loop compare two real dates.
    CalendarTime previous = day_time_to_tamil({first - 1, 0});
    // The walk starts in January, part way through a Tamil year. About a hundred days later the
    // count is still negative at the first new year, so that partial year is not measured.
    int year_length = -400;  // negative until the first whole year begins
    int failures = 0;
    for (std::int32_t day = first; day <= last && failures < 10; ++day) {
        const CalendarTime got = day_time_to_tamil({day, 0});
        const CalendarTime gregorian = day_time_to_gregorian({day, 0});
        bool ok = got.weekday == gregorian.weekday && got.hour == 12 && got.minute == 0 &&
                  got.second == 0;
        // Counted before the new year check, so on the first day of a year it holds the full
        // length of the year that ended.
        ++year_length;
        if (got.year == previous.year && got.month == previous.month) {
            ok = ok && got.day == previous.day + 1;
        } else {
            ok = ok && got.day == 1 && previous.day >= 29 && previous.day <= 32;
            if (got.year == previous.year) {
                ok = ok && got.month == previous.month + 1;
            } else {
                ok = ok && got.month == 1 && previous.month == 12 &&
                     got.year == (previous.year == -1 ? 1 : previous.year + 1) &&
                     gregorian.month == 4 && gregorian.day >= 12 && gregorian.day <= 14;
                // Before the era the difference is not 3101, because the two calendars skip their
                // year 0 at different times: Gregorian -3101 goes with Tamil 1.
                if (gregorian.year > 0) ok = ok && got.year == gregorian.year + 3101;
                // The year that just ended: 366 days in third place of a
                // block (astronomical count), except in the first block of a
                // century that does not open its 400-year cycle.
                const int y = previous.year < 0 ? previous.year + 1 : previous.year;
                // The remainder of a negative number is negative in C++, so 400 is added: -2899
                // gives -99, then 301.
                const int in_cycle = ((y % 400) + 400) % 400;
                // 5090 gives 290, which leaves 2 by 4 and 90 by 100, so it has 366 days. 5102
                // gives 302, in the first block of its century, so it has 365. That makes 97 leap
                // years in 400, as in the Gregorian calendar, which keeps the new year within
                // April 12 to 14.
                const bool leap = in_cycle % 4 == 2 && !(in_cycle >= 100 && in_cycle % 100 < 4);
                if (year_length > 0) ok = ok && year_length == (leap ? 366 : 365);
                year_length = 0;
            }
        }
        if (!ok) {
            ADD_FAILURE() << "day " << day << ": " << show(previous) << " then " << show(got)
                          << " (Gregorian " << show(gregorian) << "), year length " << year_length;
            ++failures;
        }
        previous = got;
    }
}

TEST(DayTimeToTamil, LeapYearsNearTheEpoch) {
    struct Case {
        int year;
        int days;
    } cases[] = {{5090, 366}, {5094, 366}, {5098, 366}, {5102, 365}, {5101, 365}, {5106, 366}};
    for (const Case& c : cases) {
        const int g = c.year - 3101;
        // The year's first day is April 12, 13 or 14 of Gregorian year g.
        auto first_day = [](int gregorian_year) {
            for (int d = 12; d <= 14; ++d) {
                const DayTime t = date_to_day_time(date(gregorian_year, 4, d, 12));
                const CalendarTime k = day_time_to_tamil(t);
                if (k.month == 1 && k.day == 1) return t.day;
            }
            // Reached only when no new year day was found; the difference below then cannot match
            // a year length, so the test fails.
            return 0;
        };
        EXPECT_EQ(first_day(g + 1) - first_day(g), c.days) << "Tamil year " << c.year;
    }
}

// Inside the cycle the index is the remainder of year + 12 by 60: 5088 + 12 is 5100, which gives
// 0. Below -12 the remainder turns negative and 60 is added, except when it is 0: -72 gives 0, not
// 60.
TEST(YearNameIndex, CycleInTheEraAndBeyondItsStart) {
    struct Case {
        const char* source;
        int year;
        int index;
    } cases[] = {
        {"5088, from 1987 April 14", 5088, 0},
        {"5091, from 1990 April 14", 5091, 3},
        {"5100, from 1999 April 14", 5100, 12},
        {"era year 1", 1, 13},
        {"year -1 before it", -1, 11},
        {"47", 47, 59},
        {"48", 48, 0},
        {"-12, the last year with a non-negative dividend", -12, 0},
        {"-11", -11, 1},
        {"-13, first below it: remainder -1 taken as 59", -13, 59},
        {"-71: remainder -59 taken as 1", -71, 1},
        {"-72: remainder 0", -72, 0},
        {"-73", -73, 59},
        {"Tamil year of 6000 BC", -2900, 52},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(year_name_index(c.year), c.index)
            << c.source << ": expected " << c.index << ", got " << year_name_index(c.year);
    }
    EXPECT_STREQ(year_names[year_name_index(5088)], "Prabava");
    EXPECT_STREQ(year_names[year_name_index(5091)], "Promodooda");

    const int earliest = tamil_of(date(-6000, 1, 1)).year;
    const int latest = tamil_of(date(6000, 12, 31, 23, 59, 59)).year;
    EXPECT_EQ(earliest, -2900);
    EXPECT_EQ(latest, 9101);
    for (int y = earliest; y <= latest; ++y) {
        const int i = year_name_index(y);
        ASSERT_TRUE(i >= 0 && i < 60) << "year " << y << " gave " << i;
        if (y < -12) {
            // Adding 59 modulo 60 steps back by one without going negative: index 0 at -12 gives
            // 59 at -13.
            ASSERT_EQ(i, (year_name_index(y + 1) + 59) % 60) << "the cycle runs on below -12, year " << y;
        }
    }
}

}  // namespace
}  // namespace velor
