/*
 * Checks the plain-text dasa table: its date and zone texts, its headings and period rows, and the
 * line naming the periods running at an instant. Most expectations start from a Moon at longitude
 * 0, where the first dasa still has its full length and each boundary can be worked out by hand.
 * Years of 360 days keep those sums in whole days at the upper levels. Instants are held in UT,
 * and an offset in minutes is applied only when they are turned into text.
 */
#include "report/dasa_table.h"

#include <gtest/gtest.h>

#include "calendar/gregorian.h"
#include "support/calendar_dates.h"

namespace velor {
namespace {

using test_support::date;

TEST(DasaTable, DatesTimesAndZones) {
    struct Case {
        const char* source;
        CalendarTime local;
        char separator;
        const char* text;
    };
    const Case cases[] = {
        {"an ordinary date", date(1991, 9, 1, 17, 30, 30), ' ', "1991-09-01 17:30:30"},
        {"ISO form", date(1991, 9, 1, 7, 3, 5), 'T', "1991-09-01T07:03:05"},
        {"44 BC as --date writes it", date(-44, 3, 15), ' ', "-0044-03-15 00:00:00"},
        {"past AD 6000", date(6121, 1, 1, 23, 59, 59), 'T', "6121-01-01T23:59:59"},
    };
    for (const Case& c : cases) EXPECT_EQ(date_time_text(c.local, c.separator), c.text) << c.source;
    EXPECT_EQ(zone_text(0), "+00:00");
    EXPECT_EQ(zone_text(330), "+05:30");
    // The sign applies to the whole offset: 570 minutes is 9 h 30 min, so -570 reads -09:30, not
    // -10:30.
    EXPECT_EQ(zone_text(-570), "-09:30");
    EXPECT_EQ(zone_text(14 * 60), "+14:00");
    // 1999 December 31 20:00 UT is 2000 January 1 01:30 at +05:30, and
    // 1999 December 31 08:00 at -12:00.
    const DayTime t = date_to_day_time(date(1999, 12, 31, 20, 0, 0));
    // The last argument of date is the weekday, counted from Sunday as 0. It has to follow the
    // local date: Saturday, 6, once the offset passes midnight, but Friday, 5, when it doesn't.
    EXPECT_EQ(local_date_time(t, 330), date(2000, 1, 1, 1, 30, 0, 6));
    EXPECT_EQ(local_date_time(t, -720), date(1999, 12, 31, 8, 0, 0, 5));
}

TEST(DasaTable, HeadingNamesTheLevelsShown) {
    const DayTime birth = date_to_day_time(date(1990, 4, 20, 14, 25, 30));
    const std::string one = dasa_table_text(compute_dasa(0.0, birth, 360.0, 1), "velor", 0);
    EXPECT_NE(one.find("\nMahadasa                             Start                End\n"),
              std::string::npos)
        << one;
    // rfind with position 0 can match only at the very start, so this tests a prefix.
    EXPECT_EQ(one.rfind("Vimshottari dasa: ayanamsa velor, year of 360 days, local times at +00:00\n"
                        "Moon in Aswini, 0% run: the dasa of Ketu\n"
                        "Balance at birth: 7 years 0 months 0.00 days (2520.00 days)\n",
                        0),
              0u)
        << one;
    const std::string three = dasa_table_text(compute_dasa(0.0, birth, 360.0, 3), "velor", 0);
    // With three levels each period is followed by its subperiods, whose first starts at the same
    // instant. The 8.575 days are 8 days 13 h 48 min, which takes 14:25:30 on April 20 to 04:13:30
    // on April 29.
    EXPECT_NE(three.find("\nMahadasa  Antardasa  Pratyantardasa  Start                End\n"),
              std::string::npos);
    // Ketu's 2520 days from birth, its Ketu antardasa of 7 x 7 / 120 x 360 =
    // 147 days and their Ketu pratyantardasa of 7 x 7 x 7 / 14400 x 360 =
    // 8.575 days (dates by Python's datetime).
    EXPECT_NE(three.find("\nKetu                                 1990-04-20 14:25:30  1997-03-14 14:25:30\n"
                         "          Ketu                       1990-04-20 14:25:30  1990-09-14 14:25:30\n"
                         "                     Ketu            1990-04-20 14:25:30  1990-04-29 04:13:30\n"),
              std::string::npos)
        << three.substr(0, 600);
}

TEST(DasaTable, TheRunningLine) {
    const DayTime birth = date_to_day_time(date(1990, 4, 20, 14, 25, 30));
    const Dasa d = compute_dasa(0.0, birth, 360.0, 2);
    const DayTime at = date_to_day_time(date(1990, 5, 1, 0, 0, 0));
    // May 1 falls inside both the Ketu dasa and its 147-day Ketu antardasa, so one name appears
    // for each of the two levels computed.
    EXPECT_EQ(dasa_at_text(d, dasa_at(d, at), at, 0), "Running at 1990-05-01 00:00:00: Ketu / Ketu\n");
    const DayTime before = date_to_day_time(date(1990, 4, 20, 0, 0, 0));
    EXPECT_EQ(dasa_at_text(d, dasa_at(d, before), before, 330),
              "Running at 1990-04-20 05:30:00: none, before birth\n");
    // A full cycle of 120 years of 360 days is 43200 days and runs from 1990 to 2108, so 2200 lies
    // well past it.
    const DayTime after = date_to_day_time(date(2200, 1, 1, 0, 0, 0));
    EXPECT_EQ(dasa_at_text(d, dasa_at(d, after), after, 0),
              "Running at 2200-01-01 00:00:00: none, after the last period\n");
}

}  // namespace
}  // namespace velor
