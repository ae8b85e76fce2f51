// velor --panchangam run as a user would: the text fits 80 columns and names
// its ayanamsa, the JSON has exactly the members of the almanac in order, a
// polar day is told in words, and a bad combination exits 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_run.h"

namespace velor::e2e {
namespace {

// Runs the almanac command for one day and place and compares its text, JSON, notices and refusals
// with expected strings. Most tests start from the Chennai arguments below and add options or
// replace the zone by its position in the list, so the order of these entries matters. The text is
// measured line by line, while the JSON is walked by a small scanner that collects the outermost
// member names. Other runs cover a place without a sunrise, a missing zone and combinations that
// must be refused.
const std::vector<std::string> chennai = {"--panchangam", "--date", "2026-12-20", "--zone",
                                          "+05:30", "--longitude", "80:16", "--latitude", "13:05"};

// The first list is taken by value, so the shared constant is copied and stays unchanged for the
// tests that follow.
std::vector<std::string> with(std::vector<std::string> arguments,
                              std::initializer_list<const char*> more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

TEST(Panchangam, TextFitsEightyColumnsAndNamesItsAyanamsa) {
    const ProgramRun run = run_velor_with(chennai);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::size_t widest = 0;
    for (std::size_t at = 0; at < run.out.size();) {
        const std::size_t end = run.out.find('\n', at);
        // This has to stop the test: with no line feed found, end + 1 would wrap round to 0 and
        // the loop would start again without end.
        ASSERT_NE(end, std::string::npos) << "every line ends with a line feed";
        // The width is counted in bytes without the line feed, so a character of several bytes
        // counts as more than one column. That can only make the check stricter.
        widest = std::max(widest, end - at);
        at = end + 1;
    }
    EXPECT_LT(widest, 80u) << run.out;
    // Reference values (tests/almanac/fixtures): Maargazhi 1 on 2026-12-16
    // (tamil_months.csv), so the 20th is Maargazhi 5; Lahiri 24.217 degrees on
    // 2025-10-08 and 24.279 on 2030-03-15, Raman 22.771 and 22.833
    // (ayanamsa.csv), so 24.23 and 22.78 on 2026-12-20.
    for (const char* expected : {"Ayanamsa lahiri, 24.23", "Sunrise       2026-12-20 06:2",
                                 "Vara          Sunday", "Tamil date    5127 Maargazhi 5,",
                                 "Thithi        11 Ekaadhasi (shukla paksham)", "Karana"}) {
        // Some expected strings stop short on purpose: "06:2" takes any sunrise from 06:20 to
        // 06:29, so the test does not depend on the exact minute.
        EXPECT_NE(run.out.find(expected), std::string::npos) << expected << " in\n" << run.out;
    }
    // Between the two Raman reference values 438 of 1619 days have passed, so 22.771 + 0.062 * 438
    // / 1619 gives about 22.788, and "22.78" matches its first digits.
    const ProgramRun raman = run_velor_with(with(chennai, {"--ayanamsa", "raman"}));
    EXPECT_NE(raman.out.find("Ayanamsa raman, 22.78"), std::string::npos) << raman.out;
}

TEST(Panchangam, ANamedZoneGivesItsOffsetOfTheDay) {
    const ProgramRun fixed = run_velor_with(chennai);
    std::vector<std::string> named = chennai;
    // Position 4 is the value after "--zone" in the shared arguments.
    named[4] = "Asia/Kolkata";
    const ProgramRun run = run_velor_with(named);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string zone_line = "Zone Asia/Kolkata, +05:30 at local noon\n";
    const std::size_t at = run.out.find(zone_line);
    ASSERT_NE(at, std::string::npos) << run.out;
    // With the zone line cut out, the rest must equal the fixed-offset run byte for byte: the
    // named zone has the same +05:30 on this day, so no time may differ.
    EXPECT_EQ(run.out.substr(0, at) + run.out.substr(at + zone_line.size()), fixed.out);
}

TEST(Panchangam, JsonHasTheAlmanacsMembersInOrder) {
    const ProgramRun run = run_velor_with(with(chennai, {"--format", "json"}));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.out.find('\n'), run.out.size() - 1) << "one line";
    std::vector<std::string> members;
    // Depth 1 is the inside of the outermost object. Only names met there are collected, so the
    // members of place, zone and the other nested values are left out.
    int depth = 0;
    bool in_string = false;
    std::string key;
    for (std::size_t i = 0; i < run.out.size(); ++i) {
        const char c = run.out[i];
        if (in_string) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (c == '\\') ++i;
            else if (c == '"') in_string = false;
            else if (depth == 1) key += c;
            // Nothing inside a string reaches the tests below, so the colons of a time or a brace
            // in a text change neither the depth nor the list.
            continue;
        }
        // Each opening quote starts a new candidate name. Strings deeper than depth 1 add nothing
        // to it, so it stays empty there.
        if (c == '"') {
            in_string = true;
            key.clear();
        } else if (c == ':' && depth == 1 && !key.empty()) {
            // Only a colon turns the collected string into a member. In "date":"2026-12-20", the
            // colon after date stores that name; the value is then collected too, but the comma
            // after it clears it.
            members.push_back(key);
            key.clear();
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == ',' && depth == 1) {
            key.clear();
        }
    }
    const std::vector<std::string> expected = {
        "date", "place", "zone", "sunrise", "sunset", "next_sunrise", "vara", "thithi", "nakshatra", "yoga", "karana",
        "tamil_almanac", "ayanamsa", "ayanamsa_degrees", "delta_t_seconds", "day_periods",
        "moonrise", "moonset", "lunar_month", "festivals", "conventions"};
    // Comparing whole lists catches a missing, an added and a moved member alike.
    EXPECT_EQ(members, expected) << run.out;
    // The day, the place and the zone asked for, then the sunrise
    // "2026-12-20T06:MM:SS+05:30": the local time with its offset.
    const std::string head =
        "{\"date\":\"2026-12-20\",\"place\":{\"longitude_degrees\":80.266666666666666,"
        "\"latitude_degrees\":13.083333333333334,\"longitude\":1.4009176129386667,"
        "\"latitude\":0.22834724380333335},\"zone\":{\"name\":\"+05:30\",\"offset\":\"+05:30\","
        "\"offset_seconds\":19800},";
    // The entries 80:16 and 13:05 are 80 + 16/60 and 13 + 5/60 degrees; longitude and latitude
    // repeat them in radians, and 19800 seconds are 5.5 hours.
    EXPECT_EQ(run.out.substr(0, head.size()), head) << run.out;
    const std::string sunrise_head = head + "\"sunrise\":\"2026-12-20T06:";
    EXPECT_EQ(run.out.substr(0, sunrise_head.size()), sunrise_head) << run.out;
    // Adding 5 steps over the minutes and seconds, MM:SS, which are left open; the 8 characters
    // after them are the offset, the closing quote and the comma.
    EXPECT_EQ(run.out.substr(sunrise_head.size() + 5, 8), "+05:30\",") << run.out;
    EXPECT_NE(run.out.find("\"vara\":{\"number\":0,\"name\":\"Sunday\"}"), std::string::npos);
    EXPECT_NE(run.out.find("\"tamil_almanac\":{\"year\":5127,\"year_name\":\"Paraabava\",\"month\":9,"
                           "\"month_name\":\"Maargazhi\",\"day\":5,\"ayanamsa\":\"lahiri\"}"),
              std::string::npos)
        << run.out;
    // The search ends at the opening quote of the ending time, so the number, name and paksham are
    // fixed but the time is not.
    EXPECT_NE(run.out.find("{\"number\":11,\"name\":\"Ekaadhasi\",\"paksham\":\"shukla paksham (waxing)\",\"ends\":\""),
              std::string::npos);
}

TEST(Panchangam, APolarNightIsToldInWordsAndTheDayRunsMidnightToMidnight) {
    // At 69:39 north the Sun, about 23.4 degrees south in late December, stands some 3 degrees
    // below the horizon even at noon.
    const std::vector<std::string> tromso = {"--panchangam", "--date", "2026-12-20", "--zone",
                                             "+01:00", "--longitude", "18:57", "--latitude", "69:39"};
    const ProgramRun text = run_velor_with(tromso);
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("Sunrise       none: the Sun does not rise this day (polar night)"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("The limbs from local midnight to local midnight:"), std::string::npos);
    const ProgramRun json = run_velor_with(with(tromso, {"--format", "json"}));
    const std::size_t sunrise = json.out.find("\"sunrise\":");
    ASSERT_NE(sunrise, std::string::npos) << json.out;
    // The three null members take 15, 14 and 20 characters, 49 together, so this also shows that
    // they follow one another directly.
    EXPECT_EQ(json.out.substr(sunrise, 49), "\"sunrise\":null,\"sunset\":null,\"next_sunrise\":null,");
}

TEST(Panchangam, WithoutAZoneOrAPlaceOneLineSaysTheTimesAreUt) {
    const std::string note =
        "velor: the times are UT (zone +00:00); --zone ZONE or --place NAME gives them in local "
        "time\n";
    // The notice depends on whether a zone was given, not on its value: an explicit +00:00 is
    // silent, and a place brings its own zone. Both the option and the command spelling are tried,
    // and JSON gets the notice as well.
    struct Case {
        std::vector<std::string> arguments;
        std::string err;
    } cases[] = {
        {with({"--panchangam"}, {"--date", "2026-12-20", "--longitude", "80:16", "--latitude",
                                 "13:05"}),
         note},
        {with({"panchangam"}, {"--date", "2026-12-20", "--longitude", "80:16", "--latitude",
                               "13:05", "--format", "json"}),
         note},
        {with({"panchangam"}, {"--date", "2026-12-20", "--longitude", "80:16", "--latitude",
                               "13:05", "--zone", "+00:00"}),
         ""},
        {with({"panchangam"}, {"--date", "2026-12-20", "--place", "Chennai"}), ""},
        {chennai, ""},
    };
    for (const Case& c : cases) {
        const ProgramRun run = run_velor_with(c.arguments);
        // The notice is no failure: the run still ends with 0 and writes its output.
        EXPECT_EQ(run.status, 0) << c.arguments[0];
        EXPECT_EQ(run.err, c.err) << c.arguments[0] << " " << c.arguments.back();
        EXPECT_FALSE(run.out.empty());
    }
    // The place by name: the atlas place and its zone in the head.
    const ProgramRun json = run_velor_with(
        {"panchangam", "--date", "2026-12-20", "--place", "Chennai", "--format", "json"});
    // The leading comma shows that the atlas members come after the coordinates inside place; the
    // closing brace is followed at once by the zone object.
    EXPECT_NE(json.out.find(",\"name\":\"Chennai\",\"division\":\"Tamil Nadu\",\"country\":\"IN\","
                            "\"geonames_id\":1264527,\"zone\":\"Asia/Kolkata\"},\"zone\":{\"name\":"
                            "\"Asia/Kolkata\",\"offset\":\"+05:30\",\"offset_seconds\":19800},"),
              std::string::npos)
        << json.out;
}

TEST(Panchangam, BadCombinationsExitTwoWithOneLine) {
    // The refused entries are a clock time, a format the almanac does not take, a missing place,
    // and a user ayanamsa dated 30 February. The third list names its type because every element
    // here must have the same type for the loop to deduce it.
    for (const auto& arguments :
         {with(chennai, {"--time", "12:00"}), with(chennai, {"--format", "page"}),
          std::vector<std::string>{"--panchangam", "--date", "2026-12-20"},
          with(chennai, {"--ayanamsa", "user:2026-02-30:24"})}) {
        const ProgramRun run = run_velor_with(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

}  // namespace
}  // namespace velor::e2e
