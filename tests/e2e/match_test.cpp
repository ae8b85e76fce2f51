// velor match through the program: its JSON and SVG read back with Python's
// parsers, a birth's star and pada against velor --format json for the same
// entries, the table, and bad input told in one line with nothing on
// standard output.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "json_reader.h"
#include "program_run.h"

namespace velor::e2e {
namespace {

// Runs velor match as a separate program and judges its exit status, standard output and standard
// error. Argument lists are put together by chaining with, so the same two births serve several
// tests as girl and boy. One test passes the JSON and SVG through temporary files to a Python
// script, another takes star and pada from the JSON by text search and compares them with the Moon
// of the horoscope, and the others look at the readable text and at refused input. The tests share
// only constant entries, so they can run in any order.
std::vector<std::string> with(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void expect_match_success(const ProgramRun& run, const std::string& what) {
    expect_success(run, what);
    EXPECT_FALSE(run.out.empty()) << what;
}

// The text after "name": from a position on, up to the next comma or brace.
std::string member_after(const std::string& json, const std::string& name, std::size_t from) {
    // A plain text search, not a parse: the first match after the position wins, at whatever depth
    // it lies. A missing member gives "?", which equals no number and makes std::stoi throw.
    const std::size_t at = json.find("\"" + name + "\":", from);
    if (at == std::string::npos) return "?";
    // The 3 covers the two quotes and the colon: for pada, the 4 letters and 3 signs of "pada":
    // are skipped, and the value starts at the 8th character.
    const std::size_t start = at + name.size() + 3;
    return json.substr(start, json.find_first_of(",}", start) - start);
}

#if defined(VELOR_PYTHON) && defined(VELOR_MATCH_CHECK)
PythonRun read_back(const std::string& json_path, const std::string& svg_path) {
    PythonRun run;
    // Standard error is joined to standard output so that a Python traceback reaches the failure
    // message as well.
    const std::string command = std::string(VELOR_PYTHON) + " " + VELOR_MATCH_CHECK + " " +
                                json_path + " " + svg_path + " 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    // pclose waits for the child and returns a wait status, not an exit code, so it has to be
    // taken apart before it can be compared with 0.
    const int status = pclose(pipe);
    // A child ended by a signal has no exit code; -1 keeps it from passing for a success.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
#endif

const std::vector<std::string> girl_birth = {
    "--girl-date", "1991-09-01", "--girl-time", "17:30", "--girl-zone", "+05:30",
    "--girl-longitude", "80:16", "--girl-latitude", "13:05"};
// Written in other forms than the girl's birth: seconds in the time, a named zone and hemisphere
// letters. The "--boy-" prefix matters, since a later test rewrites it to "--girl-".
const std::vector<std::string> boy_birth = {
    "--boy-date", "2024-07-04", "--boy-time", "21:15:20", "--boy-zone", "America/New_York",
    "--boy-longitude", "74W", "--boy-latitude", "40:43N"};

TEST(Match, JsonAndSvgReadBackAndAgree) {
#if !defined(VELOR_PYTHON) || !defined(VELOR_MATCH_CHECK)
    GTEST_SKIP() << "no Python interpreter was found to read the outputs back";
#else
    // The persons cover a star by name, by number and with a pada, two births, a birth against a
    // star, and a chosen ayanamsa.
    const std::vector<std::vector<std::string>> persons = {
        {"--girl-star", "aswini", "--boy-star", "rohini:2"},
        {"--girl-star", "KARTHIKAI:1", "--boy-star", "3:2"},
        {"--girl-star", "27", "--boy-star", "magam"},
        with(girl_birth, boy_birth),
        with(girl_birth, {"--boy-star", "utthiradam:3"}),
        with(with(girl_birth, boy_birth), {"--ayanamsa", "lahiri"}),
    };
    for (const auto& p : persons) {
        const std::string what = p[0] + " " + p[1];
        const ProgramRun json = run_velor_with(with(with({"match"}, p), {"--format", "json"}));
        // The format is in capitals here and in small letters above, so both spellings must be
        // taken.
        const ProgramRun svg = run_velor_with(with(with({"match"}, p), {"--format", "SVG"}));
        expect_match_success(json, what);
        expect_match_success(svg, what);
        const std::string json_path = temporary_file(json.out);
        const std::string svg_path = temporary_file(svg.out);
        const PythonRun check = read_back(json_path, svg_path);
        EXPECT_EQ(check.status, 0) << what << ":\n" << check.output;
        // The checks above are EXPECT, not ASSERT, so a failed one still reaches the removal of
        // both files.
        std::remove(json_path.c_str());
        std::remove(svg_path.c_str());
    }
#endif
}

TEST(Match, ABirthsStarAndPadaAreTheHoroscopesMoon) {
    struct Entries {
        std::vector<std::string> match, horoscope;
    } cases[] = {
        {girl_birth,
         {"--date", "1991-09-01", "--time", "17:30", "--zone", "+05:30", "--longitude", "80:16",
          "--latitude", "13:05"}},
        {boy_birth,
         {"--date", "2024-07-04", "--time", "21:15:20", "--zone", "America/New_York",
          "--longitude", "74W", "--latitude", "40:43N"}},
        {{"--girl-date", "-0044-03-15", "--girl-time", "12:00", "--girl-longitude", "12:29E",
          "--girl-latitude", "41:54N", "--girl-zone", "LMT"},
         {"--date", "-0044-03-15", "--time", "12:00", "--longitude", "12:29E", "--latitude",
          "41:54N", "--zone", "LMT"}},
    };
    for (const Entries& c : cases) {
        // The person as the girl, against a fixed boy.
        std::vector<std::string> girl = c.match;
        // Only option names start with "--boy-", so values such as -0044-03-15 stay as they are;
        // substr(6) drops that prefix and "--boy-date" becomes "--girl-date".
        for (std::string& a : girl)
            if (a.rfind("--boy-", 0) == 0) a = "--girl-" + a.substr(6);
        const ProgramRun match =
            run_velor_with(with(with({"match"}, girl), {"--boy-star", "1", "--format", "json"}));
        const ProgramRun horoscope = run_velor_with(with(c.horoscope, {"--format", "json"}));
        // These must stop the test: without output the searches below give "?" and the number
        // conversions throw.
        ASSERT_EQ(match.status, 0) << match.err;
        ASSERT_EQ(horoscope.status, 0) << horoscope.err;
        // The Moon's entry is found by its code, and its members are read from there on, so the
        // entries of bodies before it are passed over.
        const std::size_t moon = horoscope.out.find("\"code\":\"MO\"");
        // The horoscope counts stars from 0 and the match from 1, hence the added 1.
        const int star = std::stoi(member_after(horoscope.out, "nakshatra_index", moon)) + 1;
        const double degrees = std::stod(member_after(horoscope.out, "sidereal_degrees", moon));
        // The 108 padas are 3 1/3 degrees each, four to a star. At 45 degrees the quotient is
        // 13.5, cut to 13; 13 % 4 + 1 gives pada 2, and the star is the fourth.
        const int pada = static_cast<int>(degrees / (360.0 / 108.0)) % 4 + 1;
        // Searching from position 0 finds the first index in the document, which has to be the
        // girl's; that is why the person under test is always put in as the girl.
        EXPECT_EQ(member_after(match.out, "index", 0), std::to_string(star)) << c.horoscope[1];
        EXPECT_EQ(member_after(match.out, "pada", 0), std::to_string(pada)) << c.horoscope[1];
    }
}

TEST(Match, TheTableAndTheText) {
    const ProgramRun table = run_velor_with({"match", "--table", "--girl-star", "Pooradam:2"});
    expect_match_success(table, "table");
    EXPECT_EQ(table.out.rfind("Girl  Pooradam, pada 2, Dhanusam: every star as her match", 0), 0u)
        << table.out;
    const ProgramRun text = run_velor_with(with(with({"match"}, girl_birth), boy_birth));
    expect_match_success(text, "text");
    EXPECT_NE(text.out.find("\nChevvai dosham: "), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("\nConventions: "), std::string::npos);
    const ProgramRun help = run_velor_with({"help", "match"});
    EXPECT_EQ(help.out.rfind("Usage: velor match --girl-star STAR", 0), 0u) << help.out;
}

TEST(Match, BadInputIsOneLineWithNothingOnStandardOutput) {
    // Each case breaks one rule: star 0, pada 5, a star that needs its pada, no boy, a format
    // match does not take, an option of another command, a star and a birth for one person, an
    // option given twice, and a match option without the command. Star 3 runs from 26 2/3 to 40
    // degrees, across the sign boundary at 30, so only its pada settles the sign.
    const std::vector<std::vector<std::string>> cases = {
        {"match", "--girl-star", "0", "--boy-star", "4"},
        {"match", "--girl-star", "4", "--boy-star", "rohini:5"},
        {"match", "--girl-star", "4", "--boy-star", "3"},
        {"match", "--girl-star", "4"},
        {"match", "--girl-star", "4", "--boy-star", "4", "--format", "page"},
        {"match", "--girl-star", "4", "--boy-star", "4", "--date", "1991-09-01"},
        with(with({"match", "--girl-star", "4"}, girl_birth), {"--boy-star", "4"}),
        {"match", "--girl-star", "4", "--boy-star", "4", "--boy-star", "5"},
        {"--girl-star", "4"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = run_velor_with(c);
        // The last case has just two arguments, so c[2] may be read only after the size is
        // checked.
        const std::string what = c.size() > 2 ? c[1] + " " + c[2] : c[0];
        EXPECT_EQ(run.status, 2) << what;
        EXPECT_EQ(run.out, "") << what;
        EXPECT_EQ(run.err.rfind("velor: ", 0), 0u) << what << ": " << run.err;
        // The first line feed must also be the last character, which means exactly one line. An
        // empty text would pass this comparison, since both sides wrap to the same value; the
        // prefix check above rules it out.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << what << ": " << run.err;
    }
}

}  // namespace
}  // namespace velor::e2e
