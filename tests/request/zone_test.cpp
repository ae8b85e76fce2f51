// From local date, time and zone to the UT entries the dialogue would have
// received: the carry across midnight, month and year ends, 1 March in leap
// and common years, and the bounds of 6000 BC and AD 6000.
#include "request/zone.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "calendar/gregorian.h"

namespace velor {
namespace {

// Second 30 and weekday 0 match what parse_date leaves. Nothing is range-checked, which the cases
// with day 32 and 30 February rely on; the casts spell out the narrowing to the 16-bit fields.
CalendarTime entries(int year, int month, int day, int hour, int minute) {
    CalendarTime t{};
    t.year = static_cast<std::int16_t>(year);
    t.month = static_cast<std::int16_t>(month);
    t.day = static_cast<std::int16_t>(day);
    t.hour = static_cast<std::int16_t>(hour);
    t.minute = static_cast<std::int16_t>(minute);
    t.second = 30;
    return t;
}

// snprintf never writes past the buffer and always ends the text, so even absurd field values from
// a failing case can be printed.
std::string shown(CalendarTime t) {
    char text[64];
    std::snprintf(text, sizeof text, "%d-%02d-%02d %02d:%02d:%02d (weekday %d)", t.year, t.month,
                  t.day, t.hour, t.minute, t.second, t.weekday);
    return text;
}

// The seconds of the result must lie in 0 to 86399, with the day taking the carry. {100, 3600} -
// 50400 leaves -46800, so one day is borrowed: 86400 - 46800 = 39600 on day 99. Days below zero
// borrow in the same direction, from -2000000 to -2000001, not towards zero.
TEST(ShiftDayTime, CarriesWholeDaysAndKeepsTheSecondsInADay) {
    struct Case {
        DayTime from;
        int seconds;
        DayTime to;
    } cases[] = {
        {{100, 0}, -1, {99, 86399}},
        {{100, 86399}, 1, {101, 0}},
        {{100, 43200}, -19800, {100, 23400}},
        {{100, 3600}, -50400, {99, 39600}},
        {{100, 80000}, 50400, {101, 44000}},
        {{-2000000, 10}, -20, {-2000001, 86390}},
        {{5, 30}, 0, {5, 30}},
    };
    for (const Case& c : cases) {
        const DayTime got = shift_day_time(c.from, c.seconds);
        EXPECT_EQ(got, c.to) << "{" << c.from.day << ", " << c.from.seconds << "} + " << c.seconds
                             << " s: expected {" << c.to.day << ", " << c.to.seconds << "}, got {"
                             << got.day << ", " << got.seconds << "}";
    }
}

// The offset is subtracted, so an eastern zone moves back: 03:15 less 5:30 is 21:45 the day
// before. With -300, 22:00 becomes 27:00, which is 03:00 the next day. Days past the month's end
// are counted on rather than refused, and the result skips from AD 1 to -1.
TEST(UtEntries, LocalTimeMinusTheOffsetAcrossDayMonthAndYearEnds) {
    struct Case {
        const char* what;
        CalendarTime local;
        int offset;
        CalendarTime ut;
    } cases[] = {
        {"India, same day", entries(1991, 9, 1, 17, 30), 330, entries(1991, 9, 1, 12, 0)},
        {"back across a year end", entries(2000, 1, 1, 3, 15), 330, entries(1999, 12, 31, 21, 45)},
        {"forward across a year end", entries(1999, 12, 31, 22, 0), -300, entries(2000, 1, 1, 3, 0)},
        {"back across 1 March, leap year", entries(2024, 3, 1, 4, 0), 540, entries(2024, 2, 29, 19, 0)},
        {"back across 1 March, common year", entries(2023, 3, 1, 4, 0), 540,
         entries(2023, 2, 28, 19, 0)},
        {"back across 1 March, 1900 is common", entries(1900, 3, 1, 0, 0), 60,
         entries(1900, 2, 28, 23, 0)},
        {"back across 1 March, 2000 is leap", entries(2000, 3, 1, 0, 0), 60, entries(2000, 2, 29, 23, 0)},
        {"forward onto 1 March, leap year", entries(2024, 2, 29, 20, 0), -300,
         entries(2024, 3, 1, 1, 0)},
        {"forward across a month end", entries(1991, 9, 30, 13, 0), -720, entries(1991, 10, 1, 1, 0)},
        {"largest offset", entries(2024, 1, 1, 5, 0), 840, entries(2023, 12, 31, 15, 0)},
        {"UT: nothing moves", entries(1991, 9, 1, 12, 0), 0, entries(1991, 9, 1, 12, 0)},
        {"day 32 counts on into the next month", entries(1990, 1, 32, 5, 7), 0,
         entries(1990, 2, 1, 5, 7)},
        {"30 February counts on, common year", entries(2023, 2, 30, 12, 0), 0,
         entries(2023, 3, 2, 12, 0)},
        {"AD 1 back to 1 BC (no year 0)", entries(1, 1, 1, 2, 0), 330, entries(-1, 12, 31, 20, 30)},
        {"entered year 0 is 1 BC", entries(0, 6, 15, 12, 0), 0, entries(-1, 6, 15, 12, 0)},
        {"44 BC", entries(-44, 3, 15, 10, 0), 60, entries(-44, 3, 15, 9, 0)},
        {"6000 BC, first minute", entries(-6000, 1, 1, 0, 0), 0, entries(-6000, 1, 1, 0, 0)},
        {"AD 6000, last minute", entries(6000, 12, 31, 23, 59), 0, entries(6000, 12, 31, 23, 59)},
    };
    for (const Case& c : cases) {
        const CalendarTime got = ut_entries(c.local, c.offset);
        EXPECT_EQ(got, c.ut) << c.what << ": expected " << shown(c.ut) << ", got " << shown(got);
        // The first and last minutes of the range are among the rows, so both bounds have to be
        // inclusive.
        EXPECT_TRUE(ut_year_admitted(got)) << c.what;
    }
}

// ut_entries still returns a plain date when the shift leaves the range, so its caller must ask
// ut_year_admitted before using it. Local 02:00 at +14:00 on the first day falls at noon of the
// day before, in year -6001.
TEST(UtEntries, AYearOutsideSixThousandBcToAdSixThousandIsNotAdmitted) {
    struct Case {
        const char* what;
        CalendarTime local;
        int offset;
        int ut_year;
    } cases[] = {
        {"one minute before 6000 BC", entries(-6000, 1, 1, 0, 0), 1, -6001},
        {"half a day before 6000 BC", entries(-6000, 1, 1, 2, 0), 840, -6001},
        {"one minute after AD 6000", entries(6000, 12, 31, 23, 59), -1, 6001},
        {"day 32 of December AD 6000", entries(6000, 12, 32, 0, 0), 0, 6001},
    };
    for (const Case& c : cases) {
        const CalendarTime got = ut_entries(c.local, c.offset);
        EXPECT_EQ(got.year, c.ut_year) << c.what << ": got " << shown(got);
        EXPECT_FALSE(ut_year_admitted(got)) << c.what;
    }
    EXPECT_TRUE(ut_year_admitted(entries(-6000, 1, 1, 0, 0)));
    EXPECT_TRUE(ut_year_admitted(entries(6000, 12, 31, 23, 59)));
}

// The UT entries, typed into the dialogue, make the very instant the local
// entries and the offset name: for dates all over the range and every kind
// of offset.
TEST(UtEntries, TypedBackTheyGiveTheShiftedInstant) {
    // The outermost values are the limits parse_zone accepts; -1 and 1 are the smallest shifts,
    // and -570 and 345 are not whole hours.
    const int offsets[] = {-720, -570, -1, 0, 1, 330, 345, 840};
    int checked = 0;
    for (int year = -6000; year <= 6000; year += 7) {
        for (int month = 1; month <= 12; month += 1) {
            // Adding 6000 keeps the left side of % from going negative, so days run from 1 to 32
            // and include dates the month does not have. For year -6000 and month 1 this gives day
            // 6, 01:07.
            const int day = 1 + (year + 6000 + month * 5) % 32;
            const CalendarTime local =
                entries(year, month, day, (year + 6000 + month) % 24,
                        (month * 7) % 60);
            for (const int offset : offsets) {
                const CalendarTime ut = ut_entries(local, offset);
                if (!ut_year_admitted(ut)) continue;
                // The expected instant never passes through calendar fields after the shift, so it
                // checks ut_entries by a separate route. An offset of 330 minutes becomes -19800
                // seconds.
                const DayTime expected = shift_day_time(date_to_day_time(local), -offset * 60);
                const DayTime got = date_to_day_time(ut);
                // ASSERT ends the test at the first mismatch; a systematic error would otherwise
                // print a message for every combination.
                ASSERT_EQ(got, expected) << "local " << shown(local) << " offset " << offset
                                         << " gave " << shown(ut) << ": day " << got.day << " s "
                                         << got.seconds << " instead of day " << expected.day
                                         << " s " << expected.seconds;
                ASSERT_EQ(ut.second, 30);
                ASSERT_EQ(ut.weekday, 0) << "the dialogue leaves the weekday unset";
                ASSERT_NE(ut.year, 0) << "historical numbering";
                ++checked;
            }
        }
    }
    // The loops make 1715 years * 12 months * 8 offsets = 164640 combinations. This floor keeps
    // the test from passing with hardly anything compared, should ut_year_admitted begin to refuse
    // too much.
    EXPECT_GT(checked, 100000);
}

}  // namespace
}  // namespace velor
