// Zones past their last listed transition: the POSIX rule at the end of each
// zone's file, read and applied, checked against Python's zoneinfo for every
// zone over 2038-2100.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "calendar/gregorian.h"
#include "zones/posix_rule.h"
#include "zones/tzif_footer.h"
#include "zones/zone_history.h"

namespace velor {
namespace {

// Seconds from 1970 of a UT date and time.
std::int64_t unix_seconds(int year, int month, int day, int hour, int minute) {
    // Value-initialising zeroes the fields that are not set below, so none holds an indeterminate
    // value.
    CalendarTime c{};
    c.year = static_cast<std::int16_t>(year);
    c.month = static_cast<std::int16_t>(month);
    c.day = static_cast<std::int16_t>(day);
    c.hour = static_cast<std::int16_t>(hour);
    c.minute = static_cast<std::int16_t>(minute);
    const DayTime t = date_to_day_time(c);
    // 2209032000 is 25567 days of 86400 s plus 43200 s, so the day count starts at 12:00 on 31
    // December 1899 and 1970 begins half-way through day 25567. The product must be taken in 64
    // bits: dates in 2050 are more than 4.7 billion seconds from that start.
    return std::int64_t{t.day} * 86400 + t.seconds - 2209032000;
}

TEST(PosixRule, ReadsTheFormsTheZoneFilesUse) {
    // Lord Howe: a half-hour standard offset and a half-hour saving.
    const auto lord_howe = parse_posix_rule("<+1030>-10:30<+11>-11,M10.1.0,M4.1.0");
    ASSERT_TRUE(lord_howe.has_value());
    // A POSIX offset is what is added to local time to reach UT, so the sign flips on reading:
    // -10:30 becomes 10 * 3600 + 1800 = 37800 s east.
    EXPECT_EQ(lord_howe->standard.seconds, 37800);
    EXPECT_EQ(lord_howe->standard.abbreviation, "") << "a numeric abbreviation is not shown";
    EXPECT_EQ(lord_howe->daylight.seconds, 39600);
    EXPECT_EQ(lord_howe->start.month, 10);
    EXPECT_EQ(lord_howe->end.seconds, 7200) << "02:00 unless written";
    // Gaza: a change at 50:00, past the day it is counted from.
    const auto gaza = parse_posix_rule("EET-2EEST,M3.4.4/50,M10.4.4/50");
    ASSERT_TRUE(gaza.has_value());
    EXPECT_EQ(gaza->daylight.seconds, 10800) << "an hour ahead of standard unless written";
    // The hours are kept whole, not wrapped into a day: 50:00 counted from the fourth Thursday of
    // March is 02:00 on the Saturday.
    EXPECT_EQ(gaza->start.seconds, 50 * 3600);
    EXPECT_EQ(gaza->daylight.abbreviation, "EEST");
    // Scoresbysund: a negative time of change.
    const auto scoresbysund = parse_posix_rule("<-02>2<-01>,M3.5.0/-1,M10.5.0/0");
    ASSERT_TRUE(scoresbysund.has_value());
    // -1 is 23:00 on the Saturday before the last Sunday of March; at two hours behind UT that is
    // 01:00 UT on the Sunday.
    EXPECT_EQ(scoresbysund->start.seconds, -3600);
    const auto kolkata = parse_posix_rule("IST-5:30");
    ASSERT_TRUE(kolkata.has_value());
    EXPECT_FALSE(kolkata->has_daylight);
    EXPECT_EQ(kolkata->standard.seconds, 19800);
    // In order: nothing at all, a two-letter abbreviation, no offset, a stray letter after the
    // offset, daylight time without changes, one change only, month 13, week 6 and an unclosed
    // bracket.
    for (const char* bad : {"", "IS-5", "IST", "IST-5:30X", "EST5EDT", "EST5EDT,M3.2.0",
                            "EST5EDT,M13.2.0,M11.1.0", "EST5EDT,M3.6.0,M11.1.0", "<+05-5"})
        EXPECT_FALSE(parse_posix_rule(bad).has_value()) << "'" << bad << "' is not a rule";
}

// Each change is written in the local time in force just before it, so the start is converted with
// the standard offset and the end with the daylight one. For New York 02:00 is therefore 07:00 UT
// in March but 06:00 UT in November, and the cases a minute apart pin both instants, with the new
// offset holding from the change itself.
TEST(PosixRule, PutsTheDaylightOffsetInForceBetweenItsChanges) {
    struct Case {
        const char* rule;
        int year, month, day, hour, minute;  // UT
        // Seconds east of UT, as in ZoneOffset.
        int expected;
        const char* why;
    };
    // In the all-year rule daylight time starts on 1 January at 00:00 EST, 05:00 UT, and ends on
    // 31 December at 25:00 EDT, which is 05:00 UT on the next 1 January, so the periods meet
    // without a gap. At 04:00 UT on 1 January 2050 that year's start is still an hour away, and
    // only the period begun in 2049 gives -14400.
    const Case cases[] = {
        {"EST5EDT,M3.2.0,M11.1.0", 2050, 3, 13, 6, 59, -18000, "2050-03-13 01:59 EST"},
        {"EST5EDT,M3.2.0,M11.1.0", 2050, 3, 13, 7, 0, -14400, "02:00 EST is 03:00 EDT"},
        {"EST5EDT,M3.2.0,M11.1.0", 2050, 11, 6, 5, 59, -14400, "01:59 EDT"},
        {"EST5EDT,M3.2.0,M11.1.0", 2050, 11, 6, 6, 0, -18000, "02:00 EDT is 01:00 EST"},
        // The southern hemisphere: daylight time over the year's turn.
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", 2050, 1, 1, 0, 0, 39600, "January: AEDT"},
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", 2050, 7, 1, 0, 0, 36000, "July: AEST"},
        // Day n of a year without and with 29 February counted.
        {"XST0XDT,J60/0,J61/0", 2048, 3, 1, 12, 0, 3600, "J60 is 1 March in a leap year too"},
        {"XST0XDT,59/0,60/0", 2048, 2, 29, 12, 0, 3600, "day 59 from 0 is 29 February"},
        // Daylight time all year, as the database writes it.
        {"EST5EDT,0/0,J365/25", 2050, 1, 1, 4, 0, -14400, "the turn of the year"},
        {"EST5EDT,0/0,J365/25", 2050, 7, 1, 0, 0, -14400, "mid-year"},
        {"EST5EDT,0/0,J365/25", 2050, 12, 31, 23, 59, -14400, "the year's end"},
    };
    for (const Case& c : cases) {
        const auto rule = parse_posix_rule(c.rule);
        // Stops the test here, since the rule is dereferenced next.
        ASSERT_TRUE(rule.has_value()) << c.rule;
        const ZoneOffset got =
            posix_rule_offset(*rule, unix_seconds(c.year, c.month, c.day, c.hour, c.minute));
        EXPECT_EQ(got.seconds, c.expected) << c.rule << ", " << c.why << ": expected " << c.expected
                                           << ", got " << got.seconds;
    }
}

TEST(TzifFooter, IsTheLastLineOfAVersion2File) {
    using namespace std::string_literals;
    EXPECT_EQ(tzif_footer("TZif2...\nEST5EDT,M3.2.0,M11.1.0\n"s), "EST5EDT,M3.2.0,M11.1.0");
    // An empty footer is a value, distinct from the absent one that the malformed samples below
    // give.
    EXPECT_EQ(tzif_footer("TZif3...\n\n"s), "") << "an empty footer: no rule";
    EXPECT_FALSE(tzif_footer("TZif\0...\nEST5\n"s).has_value()) << "version 1 has no footer";
    EXPECT_FALSE(tzif_footer("TZif2...EST5"s).has_value()) << "no final newline";
    EXPECT_FALSE(tzif_footer("ZZZZ2\nEST5\n"s).has_value()) << "not a zone file";
    EXPECT_EQ(read_zone_footer("America/New_York"), "EST5EDT,M3.2.0,M11.1.0");
    EXPECT_FALSE(read_zone_footer("No/Such_Zone").has_value());
}

// Every zone, 12:00 on every DAY_STEP-th day and one minute either side of
// every change of offset from 2038 to 2100, with both folds, as zoneinfo
// reads them. VELOR_ZONE_SWEEP_STEP=1 reads every day (a few minutes).
TEST(ZoneRules, EveryZoneAgreesWithPythonsZoneinfoFrom2038To2100) {
#ifndef VELOR_PYTHON
    GTEST_SKIP() << "no Python interpreter was found to read the database independently";
#else
    const char* step = std::getenv("VELOR_ZONE_SWEEP_STEP");
    // With 2>&1 an error message from Python arrives among the readings, fails the eight-field
    // match below and is shown in the failure text.
    const std::string command = std::string(VELOR_PYTHON) + " " + VELOR_ZONEINFO_SWEEP +
                                " 2038 2100 " + (step != nullptr ? step : "23") + " 2>&1";
    std::FILE* p = popen(command.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::map<std::string, ZoneHistory> histories;
    std::set<std::string> unknown;  // zoneinfo's names the library does not list ("Factory")
    char line[256];
    std::size_t readings = 0, wrong = 0;
    while (std::fgets(line, sizeof line, p) != nullptr) {
        char zone[128];
        int year, month, day, hour, minute, fold0, fold1;
        // The width 127 leaves room for the terminating zero in zone[128]. The last two fields are
        // offsets in seconds, for fold 0 and fold 1.
        ASSERT_EQ(std::sscanf(line, "%127s %d %d %d %d %d %d %d", zone, &year, &month, &day, &hour,
                              &minute, &fold0, &fold1),
                  8)
            << "zoneinfo wrote: " << line;
        // A name the library does not give back unchanged is skipped and not counted as a reading;
        // the set makes it print once, however many lines it has.
        if (database_zone_name(zone) != zone) {
            if (unknown.insert(zone).second) std::printf("not in the date library: %s\n", zone);
            continue;
        }
        auto found = histories.find(zone);
        // The history is built once per zone and reused for its later lines; the lookup comes
        // first because emplace would evaluate zone_history every time.
        if (found == histories.end()) found = histories.emplace(zone, zone_history(zone)).first;
        CalendarTime c{};
        c.year = static_cast<std::int16_t>(year);
        c.month = static_cast<std::int16_t>(month);
        c.day = static_cast<std::int16_t>(day);
        c.hour = static_cast<std::int16_t>(hour);
        c.minute = static_cast<std::int16_t>(minute);
        const LocalTimeInZone r = read_local_time(found->second, date_to_day_time(c));
        const bool single = r.reading == LocalReading::unique;
        // Python's fold 0 takes the offset before a change and fold 1 the one after it, for
        // repeated and skipped times alike, so first and second must keep that order in both. New
        // York at 01:30 on 6 November 2050 is -14400/-18000; at 02:30 on 13 March, a skipped time,
        // it is -18000/-14400. A unique time has one offset for both folds.
        const int earlier = r.first.seconds, later = single ? r.first.seconds : r.second.seconds;
        ++readings;
        if (earlier != fold0 || later != fold1) {
            // Only the first 20 differences are printed, but wrong goes on counting them all for
            // the totals.
            if (++wrong <= 20)
                ADD_FAILURE() << zone << " " << year << "-" << month << "-" << day << " " << hour
                              << ":" << minute << ": expected " << fold0 << "/" << fold1
                              << " (fold 0/1), got " << earlier << "/" << later << ", difference "
                              << earlier - fold0 << "/" << later - fold1 << " s";
        }
    }
    pclose(p);
    EXPECT_EQ(wrong, 0u) << "of " << readings << " readings in " << histories.size() << " zones";
    // Without this a sweep that wrote no lines would pass, having nothing to differ.
    EXPECT_GT(histories.size(), 400u) << "zoneinfo listed the database's zones";
    EXPECT_LE(unknown.size(), 1u) << "the library lists the zones zoneinfo lists";
    std::printf("%zu readings in %zu zones, %zu differ\n", readings, histories.size(), wrong);
#endif
}

}  // namespace
}  // namespace velor
