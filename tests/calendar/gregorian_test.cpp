/*
 * Checks the conversion between calendar dates and DayTime, a day number with the seconds since
 * that day's noon. Fixed values anchor the epoch, the weekdays and the leap years; then long walks
 * go out and back through date_to_day_time and day_time_to_gregorian and compare with a separate
 * calendar kept here. Years are historical: -1 is 1 BC and the next is 1, with Gregorian rules
 * throughout. Since a day number changes at noon, the morning of a civil day carries the number of
 * the day before, which most expected values reflect.
 */
#include "calendar/gregorian.h"

#include <gtest/gtest.h>

#include "support/calendar_dates.h"

#include <cstdint>
#include <cstring>
#include <ostream>

namespace velor {

// Printed by GoogleTest in failure messages.
void PrintTo(const DayTime& t, std::ostream* os) { *os << "{" << t.day << ", " << t.seconds << "}"; }
// GoogleTest finds PrintTo by argument-dependent lookup, which does not look inside unnamed
// namespaces, so it has to stay in velor itself.
void PrintTo(const CalendarTime& c, std::ostream* os) {
    *os << "{weekday " << c.weekday << ", " << c.year << "-" << c.month << "-" << c.day << " "
        << c.hour << ":" << c.minute << ":" << c.second << "}";
}

namespace {

using test_support::date;

// Leap years follow a count that has a year 0, so BC years move up by one first: -1 becomes 0 and
// -401 becomes -400, both leap, while -101 becomes -100, which is not. The remainder tests hold
// for negative years because a multiple leaves 0 whatever its sign.
bool is_leap(int historical_year) {
    const int y = historical_year < 0 ? historical_year + 1 : historical_year;
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The month must be 1 to 12, as it indexes the table unchecked. The walks take their month ends
// from here rather than from gregorian_scheme, so an error in that table cannot hide itself.
int month_length(int historical_year, int month) {
    static constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && is_leap(historical_year) ? 29 : lengths[month - 1];
}

// The block holds 48 months, one leap year and three common ones: 366 + 3 * 365 = 1461 days.
// February sits at 1, 13, 25 and 37, and the other months must repeat every 12 entries.
TEST(GregorianTables, MonthBlockAndNames) {
    const auto& days = gregorian_scheme.month_days;
    EXPECT_EQ(gregorian_scheme.epoch_offset, 693960);
    int total = 0;
    for (std::int16_t d : days) total += d;
    EXPECT_EQ(total, 1461);
    EXPECT_EQ(days[1], 29) << "the block begins with a leap year";
    EXPECT_EQ(days[13], 28);
    EXPECT_EQ(days[25], 28);
    EXPECT_EQ(days[37], 28);
    EXPECT_EQ(days[0], 31);
    EXPECT_EQ(days[47], 31);
    for (int i = 0; i < 48; ++i) {
        if (i % 12 != 1) {
            EXPECT_EQ(days[i], days[i % 12]) << "entry " << i;
        }
    }

    EXPECT_STREQ(english_month_names[0], "January");
    EXPECT_STREQ(english_month_names[8], "September");
    EXPECT_STREQ(english_month_names[11], "December");
    // Both weekday tables are indexed by the weekday number the conversion returns, where 0 is
    // Sunday.
    EXPECT_STREQ(english_weekday_names[0], "Sunday");
    EXPECT_STREQ(english_weekday_names[3], "Wednesday");
    EXPECT_STREQ(english_weekday_names[6], "Saturday");
    EXPECT_STREQ(tamil_weekday_names[0], "NYaayar");
    EXPECT_STREQ(tamil_weekday_names[4], "Viyaazhan");
    EXPECT_STREQ(tamil_weekday_names[5], "Velli");
    EXPECT_STREQ(tamil_weekday_names[6], "Sani");
}

// Seconds run from noon, so 10:30:30 is 37830 s after midnight and 37830 + 43200 = 81030 s after
// the previous noon. That is why 2000 January 1 in the morning has day 36524, while its noon opens
// day 36525.
TEST(DateToDayTime, CheckValues) {
    struct Case {
        const char* source;
        CalendarTime date;
        DayTime expected;
    } cases[] = {
        {"the epoch, 1900 January 0.5", date(1899, 12, 31, 12, 0, 0), {0, 0}},
        {"one second before the epoch", date(1899, 12, 31, 11, 59, 59), {-1, 86399}},
        {"1900 January 1, midnight", date(1900, 1, 1, 0, 0, 0), {0, 43200}},
        {"1900 January 1, noon", date(1900, 1, 1, 12, 0, 0), {1, 0}},
        {"2000 January 1 10:30:30", date(2000, 1, 1, 10, 30, 30), {36524, 81030}},
        {"AD 1 January 1", date(1, 1, 1, 0, 0, 0), {-693595, 43200}},
        {"6000 December 31 23:59:59", date(6000, 12, 31, 23, 59, 59), {1497860, 43199}},
        {"6000 BC January 1", date(-6000, 1, 1, 0, 0, 0), {-2885050, 43200}},
    };
    for (const Case& c : cases) EXPECT_EQ(date_to_day_time(c.date), c.expected) << c.source;
}

TEST(DateToDayTime, IgnoresWeekdayAndTakesYearZeroAsOneBC) {
    EXPECT_EQ(date_to_day_time(date(1990, 4, 20, 10, 30, 30, 3)),
              date_to_day_time(date(1990, 4, 20, 10, 30, 30, 5)));
    for (int month = 1; month <= 12; ++month) {
        const DayTime zero = date_to_day_time(date(0, month, 15, 6, 0, 30));
        EXPECT_EQ(zero, date_to_day_time(date(-1, month, 15, 6, 0, 30))) << "month " << month;
        // Year 0 is accepted on input but comes back as -1. The weekday is copied from the result,
        // so only the date and time are tested here.
        EXPECT_EQ(day_time_to_gregorian(zero), date(-1, month, 15, 6, 0, 30, day_time_to_gregorian(zero).weekday));
    }
}

// The weekday belongs to the civil day, midnight to midnight, not to the DayTime day: 11:59:59 on
// 1899 December 31 has day -1 and is still a Sunday.
TEST(DayTimeToGregorian, Weekdays) {
    struct Case {
        const char* source;
        CalendarTime date;
        int weekday;
    } cases[] = {
        {"the epoch day was a Sunday", date(1899, 12, 31, 12, 0, 0), 0},
        {"and so was its morning", date(1899, 12, 31, 11, 59, 59), 0},
        {"2000 January 1", date(2000, 1, 1), 6},
        {"AD 1 January 1", date(1, 1, 1), 1},
        {"1582 October 10, no gap before it", date(1582, 10, 10), 0},
        {"1582 October 4", date(1582, 10, 4), 1},
        {"1990 April 20", date(1990, 4, 20, 10, 30, 30), 5},
        {"3102 BC April 13, first day of the Tamil count", date(-3102, 4, 13), 1},
    };
    for (const Case& c : cases) {
        const CalendarTime got = day_time_to_gregorian(date_to_day_time(c.date));
        EXPECT_EQ(got.weekday, c.weekday) << c.source;
        EXPECT_EQ(got.year, c.date.year) << c.source;
        EXPECT_EQ(got.day, c.date.day) << c.source;
    }
}

// A day past the month's end is counted on from the month's start, not rejected. 1990 February 30
// is two days past the 28th, so it equals March 2, and 1 BC December 32 lands in AD 1 with no year
// 0 between.
TEST(DayTimeToGregorian, OverflowingDaysCountOn) {
    struct Case {
        const char* source;
        CalendarTime entered;
        CalendarTime normal;
    } cases[] = {
        {"1900 is a common year", date(1900, 2, 29, 8), date(1900, 3, 1, 8)},
        {"1990 February 30", date(1990, 2, 30), date(1990, 3, 2)},
        {"1990 January 32", date(1990, 1, 32), date(1990, 2, 1)},
        {"1990 December 32, last second", date(1990, 12, 32, 23, 59, 59), date(1991, 1, 1, 23, 59, 59)},
        {"2 BC December 32 into 1 BC", date(-2, 12, 32, 1), date(-1, 1, 1, 1)},
        {"1 BC December 32 into AD 1", date(-1, 12, 32, 1), date(1, 1, 1, 1)},
    };
    for (const Case& c : cases) {
        const DayTime t = date_to_day_time(c.entered);
        EXPECT_EQ(t, date_to_day_time(c.normal)) << c.source;
        CalendarTime got = day_time_to_gregorian(t);
        // Equality includes the weekday, so it is cleared to compare the date and time alone.
        got.weekday = 0;
        EXPECT_EQ(got, c.normal) << c.source;
    }
}

TEST(DayTimeToGregorian, LeapYearsBeforeAndAfterTheEra) {
    struct Case {
        int year;
        bool leap;
    } cases[] = {
        {2000, true}, {1900, false}, {1996, true}, {1999, false}, {2100, false}, {2400, true},
        {-1, true},   {-5, true},    {-9, true},   {-2, false},   {-4, false},   {-101, false},
        {-201, false}, {-301, false}, {-401, true}, {-97, true},   {-6000, false}, {-5997, true},
    };
    for (const Case& c : cases) {
        // February 29 serves as the probe: a leap year returns it unchanged, while a common year
        // counts on to March 1, so the returned month alone gives the answer.
        CalendarTime got = day_time_to_gregorian(date_to_day_time(date(c.year, 2, 29, 12)));
        EXPECT_EQ(got.month == 2, c.leap) << "year " << c.year << " gave month " << got.month
                                          << " day " << got.day;
    }
}

TEST(DayTimeToGregorian, FourHundredYearCycleStarts) {
    // c is the civil day count, N = c + 693960; the noon of civil day c is
    // DayTime {c, 0}.
    struct Case {
        // Day count from January 1 of 1 BC, in cycles of 400 * 365 + 97 = 146097 days. Five cycles
        // make 730485, and 730485 - 693960 = 36525, the civil day of 2000 January 1.
        std::int32_t n;
        int year;  // historical
    } cases[] = {
        {0, -1},
        {-146097, -401},
        {-2 * 146097, -801},
        {-15 * 146097, -6001},
        {146097, 400},
        {5 * 146097, 2000},
        {15 * 146097, 6000},
    };
    for (const Case& c : cases) {
        const std::int32_t civil = c.n - 693960;
        CalendarTime got = day_time_to_gregorian({civil, 0});
        EXPECT_EQ(got, date(c.year, 1, 1, 12, 0, 0, got.weekday)) << "N = " << c.n;
        // 43199 s after the previous day's noon is its 23:59:59, the last second before the cycle.
        // Plain c.year - 1 works because no case has year 1, whose predecessor is -1.
        got = day_time_to_gregorian({civil - 1, 43199});
        EXPECT_EQ(got, date(c.year - 1, 12, 31, 23, 59, 59, got.weekday))
            << "the day before N = " << c.n;
    }
}

// Seconds may exceed a day here. From midnight, 129599 becomes 129599 + 43200 = 172799, one second
// short of two days, so it is the largest value that needs only a single carry.
TEST(DayTimeToGregorian, CarriesOneDayOutOfTheSeconds) {
    EXPECT_EQ(day_time_to_gregorian({0, 129599}), date(1900, 1, 1, 23, 59, 59, 1));
    EXPECT_EQ(day_time_to_gregorian({0, 86400}), date(1900, 1, 1, 12, 0, 0, 1));
    EXPECT_EQ(day_time_to_gregorian({-1, 86399}), date(1899, 12, 31, 11, 59, 59, 0));
    EXPECT_EQ(day_time_to_gregorian({-1, 43199}), date(1899, 12, 30, 23, 59, 59, 6));
    EXPECT_EQ(day_time_to_gregorian({-1, 43200}), date(1899, 12, 31, 0, 0, 0, 0));
}

// The civil day (midnight to midnight, 0 = 1899 December 31) of an instant.
std::int32_t civil_day(DayTime t) { return t.seconds >= 43200 ? t.day + 1 : t.day; }

// Walks every civil day from the first year's January 1 to the last year's
// December 31: the civil day counts and weekdays must advance by one a day,
// and each date with several times of day must come back unchanged. Returns
// the civil day after the last.
std::int32_t walk_every_day(int first_year, int last_year) {
    // The times sit on both sides of noon, where the DayTime day changes, and at both ends of the
    // civil day.
    static constexpr int times[][3] = {{0, 0, 0},  {0, 0, 1},    {11, 59, 59}, {12, 0, 0},
                                       {12, 0, 1}, {17, 42, 30}, {23, 59, 59}};
    const DayTime first = date_to_day_time(date(first_year, 1, 1));
    // The starting day and weekday come from the code under test, so the walk proves only that
    // they advance evenly; the fixed-value tests anchor them.
    std::int32_t expected_day = civil_day(first);
    int expected_weekday = day_time_to_gregorian(first).weekday;
    int failures = 0;
    // The failure cap is looked at between years, so a year already begun is finished. A walk cut
    // short returns an earlier day, which the callers' totals then catch.
    for (int year = first_year; year <= last_year && failures < 10; ++year) {
        // Year 0 would be taken as 1 BC, walking that year twice and throwing the expected day off
        // by 366.
        if (year == 0) continue;
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= month_length(year, month); ++day) {
                for (const auto& hms : times) {
                    const CalendarTime in = date(year, month, day, hms[0], hms[1], hms[2]);
                    const DayTime t = date_to_day_time(in);
                    const CalendarTime out = day_time_to_gregorian(t);
                    // The seconds must also be in range, because civil_day carries at most one
                    // day.
                    const bool ok = civil_day(t) == expected_day && t.seconds >= 0 &&
                                    t.seconds <= 86399 &&
                                    out == date(year, month, day, hms[0], hms[1], hms[2],
                                                expected_weekday);
                    if (!ok) {
                        ADD_FAILURE() << "entered " << testing::PrintToString(in) << " gave "
                                      << testing::PrintToString(t) << " and back "
                                      << testing::PrintToString(out) << "; expected civil day "
                                      << expected_day << ", weekday " << expected_weekday;
                        ++failures;
                    }
                }
                // Advanced once per date, outside the loop over times, as all seven times share
                // one civil day.
                expected_day = expected_day + 1;
                expected_weekday = (expected_weekday + 1) % 7;
            }
        }
    }
    return expected_day;
}

TEST(DateToDayTime, RoundTripEveryDayOfTheRange) {
    const std::int32_t after = walk_every_day(-6000, 6000);
    // Ties the day reached by counting month lengths to the direct conversion of the next January
    // 1. From -6000 to 6000 there are 12000 years, not 12001, as there is no year 0.
    EXPECT_EQ(after, civil_day(date_to_day_time(date(6001, 1, 1))));
    EXPECT_EQ(after - civil_day(date_to_day_time(date(-6000, 1, 1))), 12000 / 400 * 146097)
        << "30 whole cycles";
}

// The dasa's periods of a birth in AD 6000 run 120 years on, and a zone
// moves them by up to a day: the same arithmetic holds there (the breakdown
// is good while the year fits 16 bits).
TEST(DateToDayTime, RoundTripEveryDayPastAD6000) {
    const std::int32_t after = walk_every_day(6001, 6200);
    EXPECT_EQ(after - civil_day(date_to_day_time(date(6001, 1, 1))), 200 * 365 + 48)
        << "200 years, 48 leap days (6100 and 6200 have none)";
}

TEST(DateToDayTime, RoundTripEverySecondOfTwoDays) {
    const CalendarTime days[] = {date(1990, 4, 20), date(-4713, 11, 24)};
    for (const CalendarTime& d : days) {
        // Second 0 is the starting point, at midnight with 43200 s, so the loop begins at 1.
        DayTime previous = date_to_day_time(d);
        for (int s = 1; s < 86400; ++s) {
            const CalendarTime in = date(d.year, d.month, d.day, s / 3600, (s / 60) % 60, s % 60);
            const DayTime t = date_to_day_time(in);
            const CalendarTime out = day_time_to_gregorian(t);
            // One second later means one more second on the same day, or a step to the next day
            // with 0 s. The step comes once, at s = 43200, which is noon.
            const bool next = (t.day == previous.day && t.seconds == previous.seconds + 1) ||
                              (t.day == previous.day + 1 && t.seconds == 0 && previous.seconds == 86399);
            if (!next || out.hour != in.hour || out.minute != in.minute || out.second != in.second ||
                out.day != in.day || out.month != in.month || out.year != in.year) {
                ADD_FAILURE() << "second " << s << " of " << testing::PrintToString(d) << ": "
                              << testing::PrintToString(t) << " after " << testing::PrintToString(previous)
                              << ", back " << testing::PrintToString(out);
                // After one bad second the later ones would likely repeat it, so this day ends
                // here and the other is still tried.
                break;
            }
            previous = t;
        }
    }
}

}  // namespace
}  // namespace velor
