// --format table through the program: the report as a whole (a fixture),
// its marks and balance against other sources, and the options it takes.
// Every field against the JSON over random charts: table_agrees_with_json.py.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_run.h"

namespace velor::e2e {
namespace {

std::vector<std::string> with(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<std::string> birth = {"--name", "Ravi", "--date", "1991-09-01", "--time",
                                        "17:30", "--zone", "+05:30", "--longitude", "80:16",
                                        "--latitude", "13:05"};

// The line of the table that starts with `start`, or "".
std::string line_starting(const std::string& text, const std::string& start) {
    for (const std::string& line : split_lines(text))
        if (line.rfind(start, 0) == 0) return line;
    return {};
}

TEST(TableFormat, TheWholeReportWithChartsAndTheDasa) {
    const ProgramRun run = run_velor_with(
        with(birth, {"--format", "table", "--vargas", "D9,D10,D60", "--dasa", "--dasa-depth", "1"}));
    expect_success(run, "--format table");
    expect_fixture("table_1991_september_1.txt", run.out);
    for (const std::string& line : split_lines(run.out)) EXPECT_LE(line.size(), 80u) << line;
}

// 2025 March 20, 12:00 IST at Chennai: Mercury and Venus were both moving
// back 0.62 degrees a day (a modern ephemeris, as the issue of motion
// records it); Mercury, 8 degrees from the Sun, and Venus, 4.5, are combust
// within their smaller retrograde orbs of 12 and 8, and Saturn, 7, within 15.
TEST(TableFormat, MarksRetrogradeAndCombustPlanets) {
    const ProgramRun run = run_velor_with({"--date", "2025-03-20", "--time", "12:00", "--zone",
                                           "+05:30", "--longitude", "80:16", "--latitude", "13:05",
                                           "--format", "table"});
    expect_success(run, "2025-03-20");
    const std::string mercury = line_starting(run.out, "ME Mercury");
    const std::string venus = line_starting(run.out, "VE Venus");
    ASSERT_FALSE(mercury.empty() || venus.empty()) << run.out;
    EXPECT_EQ(mercury.substr(mercury.size() - 3), "R C") << mercury;
    EXPECT_EQ(venus.substr(venus.size() - 3), "R C") << venus;
    const std::string saturn = line_starting(run.out, "SA Saturn");
    EXPECT_EQ(saturn.substr(saturn.size() - 3), "- C") << saturn;
    EXPECT_NE(venus.find(" -0.6"), std::string::npos) << venus;
    EXPECT_EQ(line_starting(run.out, "RA Rahu").back(), '-') << "the nodes are not marked";
}

// The balance the table gives is the dasa table's.
TEST(TableFormat, TheBalanceIsTheDasaTables) {
    const ProgramRun table = run_velor_with(with(birth, {"--format", "table"}));
    const ProgramRun dasa = run_velor_with(with(birth, {"--format", "dasa"}));
    expect_success(table, "table");
    const std::string from_dasa = line_starting(dasa.out, "Balance at birth: ");
    const std::string from_table = line_starting(table.out, "  Balance at birth: ");
    ASSERT_FALSE(from_dasa.empty() || from_table.empty());
    // "Balance at birth: 7 years 9 months 25.88 days (2856.57 days)" and
    // "  Balance at birth: the dasa of Moon, 7 years 9 months 25.88 days".
    const std::string span = from_dasa.substr(18, from_dasa.find(" (") - 18);
    EXPECT_EQ(from_table, "  Balance at birth: the dasa of Moon, " + span);
}

TEST(TableFormat, TakesTheChartOptionsAndTheSvgFileButNotTheSvgStyle) {
    const ProgramRun page = run_velor_with(with(birth, {"--vargas", "D9"}));
    EXPECT_EQ(page.status, 2);
    EXPECT_EQ(page.out, "");
    EXPECT_EQ(page.err,
              "velor: --vargas adds the divisional charts to --format json, table or --batch\n");
    const ProgramRun north = run_velor_with(with(birth, {"--format", "table", "--chart", "north"}));
    EXPECT_EQ(north.status, 2);
    EXPECT_EQ(north.out, "");
    const ProgramRun bad = run_velor_with(with(birth, {"--format", "tables"}));
    EXPECT_EQ(bad.err,
              "velor: --format 'tables': expected page, printer, json, dasa, svg or table\n");
    const ProgramRun node = run_velor_with(with(birth, {"--format", "table", "--node", "true"}));
    expect_success(node, "--node true");
    EXPECT_EQ(line_starting(node.out, "Rahu the "), "Rahu the true (osculating) node, Ketu opposite");
}

}  // namespace
}  // namespace velor::e2e
