// The dasa on the command line: the table after the page or alone, within
// 80 columns; its JSON gives the same periods; the periods named by
// --dasa-at are the table's; births at the ends of the range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "json_reader.h"
#include "program_run.h"

namespace velor::e2e {
namespace {

struct Birth {
    const char* what;
    std::vector<std::string> arguments;  // the horoscope and the dasa options
};

const Birth births[] = {
    {"Madras 1991, depth 3, a date asked",
     {"--date", "1991-09-01", "--time", "17:30", "--zone", "+05:30", "--longitude", "80:16",
      "--latitude", "13:05", "--dasa-depth", "3", "--dasa-at", "2000-01-01"}},
    {"the first UT instant, 360-day year, zone -12:00",
     {"--date", "-6000-01-01", "--time", "12:00", "--zone", "-12:00", "--longitude", "0",
      "--latitude", "0", "--dasa-year", "360", "--dasa-at", "-5990-06-15"}},
    {"AD 6000 in zone +14:00, depth 1, a date past AD 6100",
     {"--date", "6000-12-31", "--time", "23:59", "--zone", "+14:00", "--longitude", "-75",
      "--latitude", "40", "--dasa-depth", "1", "--dasa-at", "6110-01-01"}},
    {"1 BC, sidereal year",
     {"--date", "0000-03-01", "--time", "06:00", "--longitude", "35:13", "--latitude", "31:47",
      "--dasa-year", "365.256363"}},
};

std::vector<std::string> with(std::vector<std::string> arguments,
                              std::initializer_list<const char*> more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// The horoscope's arguments without the dasa's.
std::vector<std::string> without_dasa(const std::vector<std::string>& arguments) {
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        if (arguments[i].rfind("--dasa", 0) == 0) continue;
        kept.push_back(arguments[i]);
        kept.push_back(arguments[i + 1]);
    }
    return kept;
}

ProgramRun succeed(const std::vector<std::string>& arguments, const std::string& what) {
    const ProgramRun run = run_velor_with(arguments);
    expect_success(run, what);
    return run;
}

TEST(DasaOutput, TableAfterThePageOrAloneWithin80Columns) {
    for (const Birth& b : births) {
        const ProgramRun page = succeed(without_dasa(b.arguments), b.what);
        const ProgramRun both = succeed(with(b.arguments, {"--dasa"}), b.what);
        const ProgramRun alone = succeed(with(b.arguments, {"--format", "dasa"}), b.what);
        EXPECT_EQ(both.out, page.out + "\n" + alone.out) << b.what;
        for (const std::string& line : split_lines(alone.out)) {
            EXPECT_LE(line.size(), 80u) << b.what << ": " << line;
            EXPECT_EQ(line.find_last_not_of(' ') + 1, line.size()) << b.what << ": trailing blanks";
        }
    }
}

// The help's example with a date asked: written once, read over by hand
// (Moon in Rohini 21% run, so 7.82 of the Moon's 10 years are left; Mars's 7
// years of 2556.75 days from 1999-06-28 07:09:15 end on 2006-06-28 01:09:15,
// the 2557 days of seven calendar years less 6 hours), then kept.
TEST(DasaOutput, TheExampleTable) {
    const ProgramRun run =
        succeed({"--date", "1991-09-01", "--time", "17:30", "--zone", "+05:30", "--longitude",
                 "80:16", "--latitude", "13:05", "--name", "Ravi", "--format", "dasa",
                 "--dasa-at", "2000-01-01"},
                "example");
    expect_fixture("dasa_1991_september_1.txt", run.out);
}

TEST(DasaOutput, JsonGivesTheTable) {
    if (!have_python) GTEST_SKIP() << "no Python to read the JSON";
    for (const Birth& b : births) {
        const ProgramRun table = succeed(with(b.arguments, {"--format", "dasa"}), b.what);
        const ProgramRun json = succeed(with(b.arguments, {"--format", "json", "--dasa"}), b.what);
        const PythonRun check =
            python("dasa " + temporary_file(table.out) + " " + temporary_file(json.out));
        EXPECT_EQ(check.status, 0) << b.what << ":\n" << check.output;
        // The members of the horoscope come first, as they are without the dasa.
        const ProgramRun plain =
            succeed(with(without_dasa(b.arguments), {"--format", "json"}), b.what);
        ASSERT_GE(plain.out.size(), 2u);
        EXPECT_EQ(json.out.substr(0, plain.out.size() - 2) + "}\n", plain.out) << b.what;
        EXPECT_EQ(json.out.substr(plain.out.size() - 2, 8), ",\"dasa\":") << b.what;
    }
}

// A table row: its level (by indent), lord, start and end as written.
struct Row {
    int level;
    std::string lord, start, end;
};

std::vector<Row> table_rows(const std::string& table) {
    std::vector<Row> rows;
    bool in_rows = false;
    for (const std::string& line : split_lines(table)) {
        if (line.rfind("Mahadasa", 0) == 0) {
            in_rows = true;
            continue;
        }
        if (!in_rows) continue;
        if (line.empty()) break;
        const std::size_t indent = line.find_first_not_of(' ');
        const int level = indent == 0 ? 0 : indent == 10 ? 1 : 2;
        rows.push_back({level, line.substr(indent, line.find(' ', indent) - indent),
                        line.substr(37, 19 + (line[37] == '-')), line.substr(58)});
    }
    return rows;
}

// The table's dates compare as text while their years have four digits and
// the same sign.
TEST(DasaOutput, DasaAtNamesTheRowsOfTheTable) {
    const std::vector<std::string> birth = {"--date", "1991-09-01", "--time", "17:30", "--zone",
                                            "+05:30", "--longitude", "80:16", "--latitude",
                                            "13:05", "--format", "dasa", "--dasa-depth", "3"};
    const std::vector<Row> rows = table_rows(succeed(birth, "table").out);
    ASSERT_GT(rows.size(), 500u);
    const std::string dates[] = {"1991-09-02", "1995-04-28", "2000-01-01", "2024-06-27",
                                 "2024-06-28", "2059-06-28", "2109-06-28"};
    for (const std::string& date : dates) {
        const ProgramRun run = succeed(with(birth, {"--dasa-at", date.c_str()}), date);
        std::string expected = "Running at " + date + " 00:00:00:";
        const std::string at = date + " 00:00:00";
        int level = 0;
        for (const Row& r : rows) {
            if (r.level == level && r.start <= at && at < r.end) {
                expected += (level == 0 ? " " : " / ") + r.lord;
                ++level;
            }
        }
        EXPECT_EQ(level, 3) << date << ": a period at every level";
        EXPECT_EQ(split_lines(run.out).back(), expected) << date;
    }
    const ProgramRun before = succeed(with(birth, {"--dasa-at", "1991-09-01"}), "before");
    EXPECT_EQ(split_lines(before.out).back(), "Running at 1991-09-01 00:00:00: none, before birth");
    const ProgramRun after = succeed(with(birth, {"--dasa-at", "2109-06-29"}), "after");
    EXPECT_EQ(split_lines(after.out).back(),
              "Running at 2109-06-29 00:00:00: none, after the last period");
}

// From the last admitted instant the periods run on past AD 6000, every
// row starting where the one before it at its level ended.
TEST(DasaOutput, PeriodsPastAD6000) {
    const ProgramRun run = succeed({"--date", "6000-12-31", "--time", "23:59", "--longitude", "0",
                                    "--latitude", "0", "--format", "dasa", "--dasa-depth", "2"},
                                   "AD 6000");
    const std::vector<Row> rows = table_rows(run.out);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().start, "6000-12-31 23:59:30");
    EXPECT_GE(rows.back().end, "6100-12-31 00:00:00");
    EXPECT_LE(rows.back().end, "6121-01-01 00:00:00");
    std::string last_end[2] = {rows.front().start, rows.front().start};
    for (const Row& r : rows) {
        EXPECT_EQ(r.start, last_end[r.level]) << r.lord << " " << r.start;
        EXPECT_LT(r.start, r.end) << r.lord << " " << r.start;
        last_end[r.level] = r.end;
        if (r.level == 0) last_end[1] = r.start;
    }
}

}  // namespace
}  // namespace velor::e2e
