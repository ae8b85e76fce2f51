// Local clock times of named zones to UT: the history of offsets as the
// database records it, checked against Python's zoneinfo reading the same
// database; the readings of doubled and missing local times; local mean
// time; the names and the texts.
#include "zones/zone_readings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <date/tz.h>

#include "calendar/gregorian.h"
#include "zones/zone_choice.h"

namespace velor {
namespace {

// A wall-clock time in a named zone, to the minute. On its own it may name two instants or none,
// so the tests pair it with a fold where that matters.
struct LocalTime {
    const char* zone;
    int year, month, day, hour, minute;
};

// The braces zero the fields not set here, so the time falls exactly on the minute. No offset is
// applied: the result is still local time, which resolve_zone or ut_instant turns into UT.
DayTime local_day_time(const LocalTime& t) {
    CalendarTime c{};
    c.year = static_cast<std::int16_t>(t.year);
    c.month = static_cast<std::int16_t>(t.month);
    c.day = static_cast<std::int16_t>(t.day);
    c.hour = static_cast<std::int16_t>(t.hour);
    c.minute = static_cast<std::int16_t>(t.minute);
    return date_to_day_time(c);
}

// Used only in failure messages. snprintf cuts a text that is too long instead of writing past the
// buffer.
std::string shown(const LocalTime& t) {
    char text[96];
    std::snprintf(text, sizeof text, "%s %04d-%02d-%02d %02d:%02d", t.zone, t.year, t.month, t.day,
                  t.hour, t.minute);
    return text;
}

// Historical local times across zones with daylight saving, war time and
// changes of standard time; the doubled and missing ones are read with both
// folds.
const LocalTime history[] = {
    // India: the database's mean time of Kolkata, then Howrah and Madras mean
    // times, standard time, and the war time of 1942 to 1945.
    {"Asia/Kolkata", 1850, 1, 1, 12, 0},    {"Asia/Kolkata", 1900, 1, 1, 12, 0},
    {"Asia/Kolkata", 1930, 6, 1, 12, 0},    {"Asia/Kolkata", 1942, 6, 1, 12, 0},
    {"Asia/Kolkata", 1943, 6, 1, 12, 0},    {"Asia/Kolkata", 1945, 10, 14, 23, 30},
    {"Asia/Kolkata", 1950, 6, 1, 12, 0},    {"Asia/Kolkata", 1991, 9, 1, 17, 30},
    // Sri Lanka: war time, and the changes of 1996 and 2006.
    {"Asia/Colombo", 1880, 1, 1, 12, 0},    {"Asia/Colombo", 1942, 6, 1, 12, 0},
    {"Asia/Colombo", 1945, 6, 1, 12, 0},    {"Asia/Colombo", 1996, 8, 1, 12, 0},
    {"Asia/Colombo", 2000, 1, 1, 12, 0},    {"Asia/Colombo", 2006, 6, 1, 12, 0},
    // Nepal: +05:30 until 1986, then +05:45.
    {"Asia/Kathmandu", 1900, 1, 1, 12, 0},  {"Asia/Kathmandu", 1980, 1, 1, 12, 0},
    {"Asia/Kathmandu", 1990, 1, 1, 12, 0},
    // The USA: New York's mean time, war time, the all-year saving of 1974,
    // today's rules and the years past the database's listed transitions.
    {"America/New_York", 1883, 11, 18, 11, 0}, {"America/New_York", 1883, 11, 18, 13, 0},
    {"America/New_York", 1943, 6, 1, 12, 0},   {"America/New_York", 1974, 1, 15, 12, 0},
    {"America/New_York", 2024, 1, 15, 12, 0},  {"America/New_York", 2024, 7, 4, 21, 15},
    {"America/New_York", 2024, 3, 10, 2, 30},  {"America/New_York", 2024, 11, 3, 1, 30},
    {"America/New_York", 2050, 7, 1, 12, 0},   {"America/New_York", 2050, 12, 1, 12, 0},
    {"America/New_York", 2100, 3, 14, 2, 30},  {"America/New_York", 2400, 7, 1, 12, 0},
    {"America/Chicago", 1960, 7, 1, 12, 0},    {"America/Los_Angeles", 1950, 6, 1, 12, 0},
    {"America/Phoenix", 1970, 7, 1, 12, 0},    {"America/Indiana/Indianapolis", 2000, 7, 1, 12, 0},
    {"America/Indiana/Indianapolis", 2010, 7, 1, 12, 0},
    // Europe: Paris mean time, occupation, the doubled hour of 1983; London's
    // double summer time and its all-year summer time; Berlin 1945.
    {"Europe/Paris", 1900, 1, 1, 12, 0},    {"Europe/Paris", 1940, 7, 1, 12, 0},
    {"Europe/Paris", 1983, 9, 25, 2, 30},   {"Europe/Paris", 2024, 3, 31, 2, 30},
    {"Europe/London", 1941, 6, 1, 12, 0},   {"Europe/London", 1968, 12, 1, 12, 0},
    {"Europe/London", 2024, 10, 27, 1, 30}, {"Europe/Berlin", 1945, 6, 1, 12, 0},
    {"Europe/Amsterdam", 1937, 7, 1, 12, 0},
    // Australia: both sides of Sydney's changes, Adelaide's half hour, Lord
    // Howe's half-hour saving, Perth's war time.
    {"Australia/Sydney", 2024, 1, 15, 12, 0}, {"Australia/Sydney", 2024, 7, 1, 12, 0},
    {"Australia/Sydney", 2024, 4, 7, 2, 30},  {"Australia/Sydney", 2024, 10, 6, 2, 30},
    {"Australia/Sydney", 2060, 1, 15, 12, 0}, {"Australia/Adelaide", 1990, 1, 1, 12, 0},
    {"Australia/Lord_Howe", 2024, 1, 1, 12, 0}, {"Australia/Lord_Howe", 2024, 7, 1, 12, 0},
    {"Australia/Lord_Howe", 2024, 4, 7, 1, 45}, {"Australia/Perth", 1943, 1, 1, 12, 0},
    // Chatham: +12:45 and +13:45, its mean time before.
    {"Pacific/Chatham", 1900, 1, 1, 12, 0},  {"Pacific/Chatham", 2024, 1, 15, 12, 0},
    {"Pacific/Chatham", 2024, 7, 1, 12, 0},  {"Pacific/Chatham", 2024, 4, 7, 3, 15},
    {"Pacific/Chatham", 2024, 9, 29, 3, 0},
};

#ifdef VELOR_PYTHON
// Python's offset for every row and fold, in the order asked.
std::vector<int> zoneinfo_offsets(const std::vector<std::string>& questions) {
    // mkstemp writes the real name over the six X's, so this must be a writable array and not a
    // pointer to a literal.
    char path[] = "/tmp/velor-zoneinfo-XXXXXX";
    const int fd = mkstemp(path);
    std::vector<int> offsets;
    // Failure is reported as an empty list, which the caller's check on the count then catches.
    if (fd < 0) return offsets;
    // The stream takes over the descriptor, so the fclose below closes both. That fclose must also
    // come before the command runs, because it flushes the questions still held in the buffer.
    std::FILE* f = fdopen(fd, "w");
    for (const std::string& q : questions) std::fprintf(f, "%s\n", q.c_str());
    std::fclose(f);
    // The two macros are strings set by the build. Error output is joined to the answers, so that
    // a message from Python shows up as extra lines in the count instead of being lost.
    const std::string command = std::string(VELOR_PYTHON) + " " + VELOR_ZONEINFO_SCRIPT + " < " +
                                path + " 2>&1";
    std::FILE* p = popen(command.c_str(), "r");
    char line[256];
    // If popen failed the loop does not run and the list stays empty. Each line read is one
    // answer, an offset in seconds.
    while (p != nullptr && std::fgets(line, sizeof line, p) != nullptr)
        offsets.push_back(std::atoi(line));
    if (p != nullptr) pclose(p);
    // The file can go only now, since pclose has waited for the command that reads it.
    std::remove(path);
    return offsets;
}
#endif

// The questions are all written first and answered by one Python process, then compared in a
// second pass. Answers carry no label, so both passes must go through the rows and folds in the
// same order.
TEST(ZoneHistory, TheUtInstantIsWhatPythonsZoneinfoGivesForTheSameDatabase) {
#ifndef VELOR_PYTHON
    GTEST_SKIP() << "no Python interpreter was found to read the database independently";
#else
    std::vector<std::string> questions;
    for (const LocalTime& t : history) {
        // Python's fold 0 and 1 stand for Fold::earlier and Fold::later. For a local time that
        // comes once, both give the same offset.
        for (int fold = 0; fold < 2; ++fold) {
            char q[128];
            std::snprintf(q, sizeof q, "%s %d %d %d %d %d %d", t.zone, t.year, t.month, t.day,
                          t.hour, t.minute, fold);
            questions.push_back(q);
        }
    }
    const std::vector<int> python = zoneinfo_offsets(questions);
    // This has to stop the test, not just record a failure, because the loop below indexes the
    // answers without a bounds check.
    ASSERT_EQ(python.size(), questions.size()) << "Python's zoneinfo answered every row";
    std::size_t at = 0;
    for (const LocalTime& t : history) {
        for (const Fold fold : {Fold::earlier, Fold::later}) {
            ZoneChoice zone;
            zone.kind = ZoneChoice::Kind::named;
            zone.name = t.zone;
            zone.fold = fold;
            const DayTime local = local_day_time(t);
            // The last argument is the birthplace's longitude, which matters only for local mean
            // time; for a named zone 0.0 will do.
            const ZoneResolution got = resolve_zone(zone, local, 0.0);
            // The index moves on once per fold, whatever the checks find, so one wrong row does
            // not shift the rows after it.
            const int expected = python[at++];
            // New York's 01:30 on 3 November 2024 shows the effect of the fold: the earlier one,
            // at -14400 s, gives 05:30 UT and the later, at -18000 s, gives 06:30 UT.
            const DayTime expected_ut = ut_instant(local, expected);
            EXPECT_EQ(got.offset_seconds, expected)
                << shown(t) << (fold == Fold::earlier ? " fold 0" : " fold 1") << ": expected "
                << offset_text(expected) << ", got " << offset_text(got.offset_seconds)
                << ", difference " << got.offset_seconds - expected << " s";
            EXPECT_EQ(got.ut, expected_ut) << shown(t);
        }
    }
#endif
}

// Offsets are seconds east of UT, so New York's are negative. The mean time of 1850 is (5 * 60 +
// 53) * 60 + 28 = 21208 s. These rows need no Python and so are checked in every build.
TEST(ZoneHistory, TheOffsetsTheIssueStates) {
    struct Case {
        LocalTime t;
        int offset_seconds;
        const char* abbreviation;  // "" for a numeric one
    } cases[] = {
        {{"Asia/Kolkata", 1943, 6, 1, 12, 0}, (6 * 60 + 30) * 60, ""},
        {{"Asia/Kolkata", 1950, 6, 1, 12, 0}, (5 * 60 + 30) * 60, "IST"},
        {{"America/New_York", 2024, 7, 4, 21, 15}, -4 * 3600, "EDT"},
        {{"America/New_York", 2024, 1, 15, 12, 0}, -5 * 3600, "EST"},
        {{"Asia/Kolkata", 1850, 1, 1, 12, 0}, (5 * 60 + 53) * 60 + 28, "LMT"},
    };
    for (const Case& c : cases) {
        const LocalTimeInZone r = read_local_time(c.t.zone, local_day_time(c.t));
        // A unique reading has a single offset, held in first, so second is not looked at here.
        EXPECT_EQ(r.reading, LocalReading::unique) << shown(c.t);
        EXPECT_EQ(r.first.seconds, c.offset_seconds)
            << shown(c.t) << ": expected " << offset_text(c.offset_seconds) << ", got "
            << offset_text(r.first.seconds);
        EXPECT_EQ(r.first.abbreviation, c.abbreviation) << shown(c.t);
    }
}

// In both kinds of reading, first is the offset before the clock change and second the one after
// it. Fold::earlier applies first and Fold::later second, which in a gap makes the "later" fold
// the earlier instant.
TEST(ZoneReadings, DoubledAndMissingLocalTimesAndWhatEachFoldTakes) {
    struct Case {
        LocalTime t;
        LocalReading reading;
        int first, second;        // offsets, seconds
        // Paris: 02:30 less 2 h is 00:30 UT, less 1 h is 01:30. New York: 02:30 plus 5 h is 07:30
        // UT, plus 4 h is 06:30.
        int earlier_ut_hour, later_ut_hour;
    } cases[] = {
        // The clock went back from CEST to CET: 02:30 came twice.
        {{"Europe/Paris", 1983, 9, 25, 2, 30}, LocalReading::ambiguous, 7200, 3600, 0, 1},
        // Forward from EST to EDT: no 02:30. "later" applies EDT, the earlier instant.
        {{"America/New_York", 2024, 3, 10, 2, 30}, LocalReading::gap, -18000, -14400, 7, 6},
    };
    for (const Case& c : cases) {
        const DayTime local = local_day_time(c.t);
        const LocalTimeInZone r = read_local_time(c.t.zone, local);
        EXPECT_EQ(r.reading, c.reading) << shown(c.t);
        EXPECT_EQ(r.first.seconds, c.first) << shown(c.t);
        EXPECT_EQ(r.second.seconds, c.second) << shown(c.t);
        ZoneChoice zone{ZoneChoice::Kind::named, 0, c.t.zone, Fold::none};
        EXPECT_FALSE(resolve_zone(zone, local, 0.0).resolved) << shown(c.t) << ": no fold, no instant";
        for (const Fold fold : {Fold::earlier, Fold::later}) {
            zone.fold = fold;
            const ZoneResolution got = resolve_zone(zone, local, 0.0);
            // The instant means something only once the choice is resolved, so the test stops here
            // rather than compare its hour.
            ASSERT_TRUE(got.resolved);
            EXPECT_EQ(day_time_to_gregorian(got.ut).hour,
                      fold == Fold::earlier ? c.earlier_ut_hour : c.later_ut_hour)
                << shown(c.t);
        }
    }
    // The two texts below use cases[0] for the doubled time and cases[1] for the missing one, so
    // the order of the table matters.
    ZoneChoice paris{ZoneChoice::Kind::named, 0, "Europe/Paris", Fold::none};
    EXPECT_EQ(unresolved_reading(paris, resolve_zone(paris, local_day_time(cases[0].t), 0.0)),
              "Europe/Paris shows this local time twice, at +02:00 (CEST) and at +01:00 (CET)");
    ZoneChoice new_york{ZoneChoice::Kind::named, 0, "America/New_York", Fold::none};
    EXPECT_EQ(
        unresolved_reading(new_york, resolve_zone(new_york, local_day_time(cases[1].t), 0.0)),
        "America/New_York skips this local time: its clock went from -05:00 (EST) to -04:00 (EDT)");
}

// A turn of 360 degrees takes 86400 s, which makes 240 s to the degree: 80 degrees 16 minutes
// gives 80.2667 * 240 = 19264 s. Rounding is to the nearest second and the same on both sides of
// zero, and offset_text leaves out seconds that are zero.
TEST(ZoneReadings, LocalMeanTimeOfALongitudeToTheSecond) {
    struct Case {
        double longitude;
        int seconds;
        const char* text;
    } cases[] = {
        {(80 * 60 + 16) / 60.0, 19264, "+05:21:04"},  // 321.0667 minutes of time
        {88.3625, 21207, "+05:53:27"},                // 21207.0 s exactly
        {-74.0, -17760, "-04:56"},
        {0.001, 0, "+00:00"},                          // 0.24 s rounds to 0
        {0.0021, 1, "+00:00:01"},                      // 0.504 s rounds to 1
        {-0.0021, -1, "-00:00:01"},
        {180.0, 43200, "+12:00"},
        {-180.0, -43200, "-12:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mean_time_offset_seconds(c.longitude), c.seconds) << c.longitude;
        EXPECT_EQ(offset_text(mean_time_offset_seconds(c.longitude)), c.text) << c.longitude;
    }
    const ZoneChoice lmt{ZoneChoice::Kind::mean_time, 0, "", Fold::none};
    // Noon at 80 degrees 16 minutes east: 43200 - 19264 = 23936 s, which is 06:38:56 UT on the
    // same day.
    const ZoneResolution r = resolve_zone(lmt, DayTime{0, 43200}, (80 * 60 + 16) / 60.0);
    // The extra parentheses are needed: without them the preprocessor would split the macro's
    // argument at the comma inside the braces.
    EXPECT_EQ(r.ut, (DayTime{0, 43200 - 19264}));
    EXPECT_EQ(r.abbreviation, "LMT");
    EXPECT_FALSE(r.database_mean_time) << "the birthplace's own, no notice";
}

// The notice is for times when the database has only its reference city's own mean time. A mean
// time that was in legal use under a name gets none. New York's two rows fall on the day standard
// time took over, about noon, so they lie on either side of the change.
TEST(ZoneReadings, TheDatabasesMeanTimeIsToldAndItsNamedMeanTimesAreNot) {
    struct Case {
        LocalTime t;
        bool notice;
    } cases[] = {
        {{"Asia/Kolkata", 1850, 1, 1, 12, 0}, true},
        {{"America/New_York", 1883, 11, 18, 11, 0}, true},
        {{"America/New_York", 1883, 11, 18, 13, 0}, false},
        {{"Asia/Kolkata", 1900, 1, 1, 12, 0}, false},  // Howrah mean time: a standard time
        {{"Europe/Paris", 1900, 1, 1, 12, 0}, false},  // Paris mean time
    };
    for (const Case& c : cases) {
        const ZoneChoice zone{ZoneChoice::Kind::named, 0, c.t.zone, Fold::none};
        const ZoneResolution r = resolve_zone(zone, local_day_time(c.t), 0.0);
        EXPECT_EQ(r.database_mean_time, c.notice) << shown(c.t) << " " << r.abbreviation;
        // The text and the flag must agree: the notice is empty exactly when database_mean_time is
        // false.
        EXPECT_EQ(mean_time_notice(zone, r).empty(), !c.notice) << shown(c.t);
    }
    const ZoneChoice kolkata{ZoneChoice::Kind::named, 0, "Asia/Kolkata", Fold::none};
    EXPECT_EQ(mean_time_notice(kolkata, resolve_zone(kolkata, local_day_time(cases[0].t), 0.0)),
              "Asia/Kolkata keeps the local mean time of its reference city at that date "
              "(+05:53:28), not of the birthplace; --zone LMT takes the birthplace's longitude");
}

// Only a whole name matches, in any case, and it comes back in the database's spelling. An older
// name such as Asia/Calcutta is kept as it is, not exchanged for the current one. A city alone, a
// bare region and an empty text find nothing.
TEST(ZoneNames, TheDatabasesSpellingInAnyCaseAndTheClosestForAnUnknownOne) {
    struct Case {
        const char* written;
        const char* name;  // "" none
    } cases[] = {
        {"Asia/Kolkata", "Asia/Kolkata"},   {"asia/kolkata", "Asia/Kolkata"},
        {"AMERICA/NEW_YORK", "America/New_York"}, {"Asia/Calcutta", "Asia/Calcutta"},
        {"UTC", "UTC"},                     {"Asia/Kolkatta", ""},
        {"Kolkata", ""},                    {"", ""},
        {"Asia/", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(database_zone_name(c.written), c.name) << c.written;

    const std::vector<std::string> closest = closest_zone_names("Asia/Kolkatta", 3);
    ASSERT_EQ(closest.size(), 3u);
    EXPECT_EQ(closest[0], "Asia/Kolkata");
    const std::vector<std::string> city = closest_zone_names("kolkata", 1);
    ASSERT_EQ(city.size(), 1u);
    EXPECT_EQ(city[0], "Asia/Kolkata") << "the city alone is matched to the name's last part";
}

// The search that stops counting a name once it cannot be among the closest
// finds what counting every name in full finds: the full edit distance to
// the whole name or its last part, sorted with ties in database order.
TEST(ZoneReadings, TheClosestNamesAreThoseOfTheFullCount) {
    // Edit distance by the usual table: d[i][j] is the least number of insertions, deletions and
    // replacements that turn the first i characters of a into the first j of b. From
    // "Asia/Kolkatta" to "Asia/Kolkata" it is 1, for the extra t.
    const auto distance = [](std::string_view a, std::string_view b) {
        // Lowers ASCII letters only, by the fixed step of 32, and so does not depend on the
        // locale.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
        // Against an empty text the distance is the other text's length. This row and the column
        // below must be set first, as the remaining cells build on them.
        for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
        for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
        for (std::size_t i = 1; i <= a.size(); ++i)
            for (std::size_t j = 1; j <= b.size(); ++j)
                d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1,
                                    d[i - 1][j - 1] + (lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1)});
        return d[a.size()][b.size()];
    };
    std::vector<std::string> all;
    // The order of this list decides ties, so it is kept as the database gives it.
    for (const auto& zone : date::get_tzdb().zones) all.push_back(zone.name());
    // Besides showing that the database was loaded, this ensures that full[i] below exists for
    // counts up to 10.
    ASSERT_GT(all.size(), 300u);
    // Near misses sit beside extremes that strain an early stop: for the empty text the distance
    // is just the length of a name's last part, which gives many ties, and the long run of one
    // letter is far from any name.
    for (const std::string_view written :
         {"Asia/Kolkatta", "kolkata", "Amerika/New_York", "IST", "x", "", "Europe/Londn",
          "Pacific/Auckland", "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB"}) {
        std::vector<std::pair<std::size_t, std::string>> full;
        for (const std::string& name : all) {
            std::size_t d = distance(written, name);
            // The nearer of the whole name and its last part counts. "kolkata" is 5 from
            // "Asia/Kolkata" but 0 from "Kolkata", so it scores 0. A name without a slash has only
            // the first distance.
            if (const std::size_t slash = name.rfind('/'); slash != std::string::npos)
                d = std::min(d, distance(written, std::string_view(name).substr(slash + 1)));
            full.emplace_back(d, name);
        }
        // The sort must be stable, since only the distance is compared: names equally far away
        // have to stay in database order for the lists to match.
        std::stable_sort(full.begin(), full.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const std::size_t count : {1u, 3u, 10u}) {
            std::vector<std::string> expected;
            for (std::size_t i = 0; i < count; ++i) expected.push_back(full[i].second);
            EXPECT_EQ(closest_zone_names(written, count), expected) << "'" << written << "', " << count;
        }
    }
}

// UT is local time less the offset, with the seconds brought back into 0 to 86399 and the day
// moved to suit. 1000 - 19800 = -18800, which becomes 67600 on the day before; 86000 + 14400 =
// 100400 becomes 14000 on the day after. The borrow works the same way for negative days: -2000000
// goes to -2000001.
TEST(ZoneReadings, TheUtInstantCarriesTheDay) {
    struct Case {
        DayTime local;
        int offset;
        DayTime ut;
    } cases[] = {
        {{100, 43200}, 19800, {100, 23400}},
        {{100, 1000}, 19800, {99, 67600}},
        {{100, 86000}, -14400, {101, 14000}},
        {{-2000000, 10}, 21208, {-2000001, 65202}},
        {{5, 30}, 0, {5, 30}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ut_instant(c.local, c.offset), c.ut)
            << "{" << c.local.day << ", " << c.local.seconds << "} - " << c.offset << " s";
    }
}

}  // namespace
}  // namespace velor
