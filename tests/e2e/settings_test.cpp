// The settings file: defaults that stay set, the command line's own options
// winning, and every problem told with the file and the line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_run.h"

namespace velor::e2e {
namespace {

// Checks the settings file by running the program and comparing what it prints. The tests share
// one set of birth options and hand each run the text of a settings file as the last argument of
// run_velor_with. Accepted settings are compared with a second run that spells the same choices as
// options, refused ones are matched against a message with status 2, and the report of the config
// command is searched for values and their source.
const std::vector<std::string> birth = {"--date", "1991-09-01", "--time", "17:30",
                                        "--longitude", "80:16", "--latitude", "13:05"};

// Takes the first list by value, so the shared birth options stay unchanged, and puts the second
// list after it.
std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each case runs twice, and both output streams must match byte for byte. In the first case the
// file's two lines must give the same JSON as --ayanamsa lahiri --zone Asia/Kolkata.
TEST(Settings, AFileGivesTheBytesOfTheSameOptionsOnTheCommandLine) {
    struct Case {
        std::string file;
        std::vector<std::string> arguments, same_as;
    } cases[] = {
        {"ayanamsa = lahiri\nzone = Asia/Kolkata\n", joined(birth, {"--format", "json"}),
         joined(birth, {"--format", "json", "--ayanamsa", "lahiri", "--zone", "Asia/Kolkata"})},
        {"# mine\n  chart =  north  \nsunrise=visible\n", joined(birth, {"--format", "svg"}),
         joined(birth, {"--format", "svg", "--chart", "north", "--sunrise", "visible"})},
        {"dasa-depth = 1\ndasa-year = 360\n", joined(birth, {"--dasa"}),
         joined(birth, {"--dasa", "--dasa-depth", "1", "--dasa-year", "360"})},
        // Settings that do not apply are left out: no dasa, no SVG; the page
        // casts the mean node whatever the file says, the table the true one.
        {"dasa-depth = 1\nchart = north\n", birth, birth},
        {"node = true\nvargas = D9\n", birth, birth},
        {"node = true\nvargas = D9\n", joined(birth, {"--format", "table"}),
         joined(birth, {"--format", "table", "--node", "true", "--vargas", "D9"})},
        {"ayanamsa = raman\nzone = +05:30\n",
         {"panchangam", "--date", "2026-12-20", "--longitude", "80:16", "--latitude", "13:05"},
         {"--panchangam", "--date", "2026-12-20", "--longitude", "80:16", "--latitude", "13:05",
          "--ayanamsa", "raman", "--zone", "+05:30"}},
        // The command line wins.
        {"ayanamsa = lahiri\n", joined(birth, {"--ayanamsa", "raman", "--format", "json"}),
         joined(birth, {"--ayanamsa", "raman", "--format", "json"})},
        // --no-config reads none.
        {"ayanamsa = lahiri\n", joined(birth, {"--no-config", "--format", "json"}),
         joined(birth, {"--format", "json"})},
    };
    for (const Case& c : cases) {
        const ProgramRun with_file = run_velor_with(c.arguments, "", "velor.prn", c.file);
        const ProgramRun spelt = run_velor_with(c.same_as);
        // Without this check, two runs that failed alike would pass the comparisons below.
        EXPECT_EQ(with_file.status, 0) << c.file << with_file.err;
        EXPECT_EQ(with_file.out, spelt.out) << c.file;
        EXPECT_EQ(with_file.err, spelt.err) << c.file;
    }
}

TEST(Settings, EveryProblemNamesTheFileTheLineAndTheAcceptedValues) {
    struct Case {
        // Starts right after the quote that closes the file name, so it pins the line number.
        // Blank and comment lines count, which is why nirayana on the third line gives :3.
        std::string file, message_tail;
    } cases[] = {
        {"colour = red\n", ":1: unknown key 'colour'; the keys are zone, place, ayanamsa, sunrise,"},
        {"\n# a comment\nayanamsa = nirayana\n",
         ":3: ayanamsa 'nirayana': expected velor, lahiri, raman, krishnamurti, fagan-bradley, "
         "tropical or user:YYYY-MM-DD:DEGREES"},
        {"chart north\n", ":1: expected key = value, the key one of zone, place, ayanamsa,"},
        {"chart = north\nchart = south\n", ":2: chart set twice (first on line 1)"},
        {"date = 1991-09-01\n", ":1: unknown key 'date'"},
        {"dasa-depth = 4\n", ":1: dasa-depth '4': expected 1, 2 or 3"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = run_velor_with(birth, "", "velor.prn", c.file);
        EXPECT_EQ(run.status, 2) << c.file;
        EXPECT_EQ(run.out, "") << c.file;
        EXPECT_EQ(run.err.rfind("velor: '", 0), 0u) << run.err;
        // Only the end of the path is matched, and the tail may stop before the message does.
        EXPECT_NE(run.err.find("velor.conf'" + c.message_tail), std::string::npos) << run.err;
        // The first line feed must be the last character. Empty text would also satisfy this,
        // since npos equals size() - 1 wrapped around, but the prefix check above rejects it.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    }
}

TEST(Settings, ConfigTellsWhatIsInForceAndWhereItCameFrom) {
    const ProgramRun run = run_velor_with({"config"}, "", "velor.prn", "\nayanamsa = lahiri\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("settings file: /"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("ayanamsa = lahiri"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("# line 2 of the file"), std::string::npos) << run.out;
    // The file does not set chart, so a value from elsewhere must be listed too.
    EXPECT_NE(run.out.find("chart = south"), std::string::npos) << run.out;
    EXPECT_EQ(run_velor_with({"config"}).out.rfind("no settings file\n", 0), 0u);
    EXPECT_EQ(run_velor_with({"config", "--no-config"}, "", "velor.prn", "chart = north\n").out,
              "no settings file (--no-config)\n");
    // With no settings file, the dialogue without arguments and --no-config
    // alone are the same dialogue.
    EXPECT_EQ(run_velor_with({"--no-config"}, "q").out, run_velor_with({}, "q").out);
}

}  // namespace
}  // namespace velor::e2e
