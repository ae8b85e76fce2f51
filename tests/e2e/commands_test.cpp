// The command words: each one writes the bytes of the form without it, and
// the help and the mistakes are told as the rest of the command line tells
// them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_run.h"

namespace velor::e2e {
namespace {

// Runs the program with lists of arguments and judges it by exit status, standard output and
// standard error. Some runs are held against a second run that spells the same request
// differently, so no stored output is needed; others are held against literal text. An equal
// failure also counts as a match between two runs, which is why the batch and calendar runs have
// their status held at 0 as well.
const std::vector<std::string> birth = {"--date",      "1991-09-01", "--time",     "17:30",
                                        "--zone",      "+05:30",     "--longitude", "80:16",
                                        "--latitude",  "13:05"};

// Takes the first list by value, so birth is never changed. Order matters: joined({"horoscope"},
// birth) gives the word and then birth's ten strings, keeping the word first.
std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The last pair gives a date and nothing else, so what the program does about the options left out
// must match too.
TEST(Commands, EachCommandWritesTheBytesOfTheFormWithoutIt) {
    struct Case {
        std::vector<std::string> with_word, without;
    } cases[] = {
        {joined({"horoscope"}, birth), birth},
        {joined(joined({"horoscope"}, birth), {"--format", "json", "--dasa"}),
         joined(birth, {"--format", "json", "--dasa"})},
        {{"panchangam", "--date", "2026-12-20", "--zone", "+05:30", "--longitude", "80:16",
          "--latitude", "13:05", "--format", "json"},
         {"--panchangam", "--date", "2026-12-20", "--zone", "+05:30", "--longitude", "80:16",
          "--latitude", "13:05", "--format", "json"}},
        {{"horoscope", "--date", "1991-09-01"}, {"--date", "1991-09-01"}},
    };
    for (const Case& c : cases) {
        const ProgramRun a = run_velor_with(c.with_word);
        const ProgramRun b = run_velor_with(c.without);
        EXPECT_EQ(a.status, b.status) << c.with_word[0];
        EXPECT_EQ(a.out, b.out) << c.with_word[0];
        EXPECT_EQ(a.err, b.err) << c.with_word[0];
    }
}

TEST(Commands, HelpUnknownWordsAndMisplacedOptions) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string out_starts, err;
    } cases[] = {
        {{"help", "horoscope"}, 0, "Usage: velor horoscope ", ""},
        {{"panchangam", "--help"}, 0, "Usage: velor panchangam ", ""},
        {{"batch", "-h"}, 0, "Usage: velor batch ", ""},
        {{"help"}, 0, "Usage: velor\n", ""},
        // The list of commands grows: only its start is held here.
        {{"horoscop"}, 2, "",
         "velor: unknown command 'horoscop'; did you mean horoscope? the commands are horoscope, "
         "panchangam, batch, "},
        {{"help", "nothing"}, 2, "",
         "velor: unknown command 'nothing'; the commands are horoscope, panchangam, batch, "},
        {{"panchangam", "--time", "17:30"}, 2, "",
         "velor: --time goes with velor horoscope\n"},
        {{"horoscope", "--batch", "-"}, 2, "", "velor: --batch goes with velor batch\n"},
        {{"panchangam", "--dte", "2026-12-20"}, 2, "",
         "velor: unknown option '--dte'; did you mean --date?\n"},
        {{"horoscope", "--zone", "+05:30"}, 2, "",
         "velor: --date YYYY-MM-DD is required; see velor --help\n"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = run_velor_with(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments[0];
        EXPECT_EQ(run.out.substr(0, c.out_starts.size()), c.out_starts) << c.arguments[0];
        // The failing cases leave out_starts empty, and an empty start matches any output, so the
        // check above proves nothing for them.
        if (c.status != 0) {
            EXPECT_EQ(run.out, "") << c.arguments[0];
        }
        // An err ending in a newline is the whole message; one ending in "batch, " is only its
        // start. The empty case is tested first because back() needs a character.
        if (c.err.empty() || c.err.back() == '\n') {
            EXPECT_EQ(run.err, c.err) << c.arguments[0];
        } else {
            EXPECT_EQ(run.err.substr(0, c.err.size()), c.err) << c.arguments[0];
            // The commands between the held start and the closing "or help" may change freely.
            EXPECT_NE(run.err.find(" or help\n"), std::string::npos) << run.err;
        }
    }
}

TEST(Commands, BatchTakesItsFileAfterTheWord) {
    const std::string line = "1991-09-01,17:30,+05:30,80:16,13:05,Ravi\n";
    const ProgramRun a = run_velor_with({"batch", "-"}, line);
    const ProgramRun b = run_velor_with({"--batch", "-"}, line);
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.out, b.out);
    // The word and the option it stands for may also be given together.
    EXPECT_EQ(run_velor_with({"batch", "--batch", "-"}, line).out, b.out);

    // The calendar's year or month anywhere among its options, abbreviated
    // ones included, or as --period.
    const ProgramRun first = run_velor_with(
        {"calendar", "2027-02", "--longitude", "80:16", "--latitude", "13:05", "--zone", "+05:30"});
    // This output is the reference below, so it must come from a run that succeeded.
    EXPECT_EQ(first.status, 0) << first.err;
    // The vectors are named in full because nested braces alone give the loop no type to deduce.
    for (const std::vector<std::string>& other :
         {std::vector<std::string>{"calendar", "--lon", "80:16", "2027-02", "--latitude", "13:05",
                                   "--zone", "+05:30"},
          std::vector<std::string>{"calendar", "--period", "2027-02", "--longitude", "80:16",
                                   "--latitude", "13:05", "--zone=+05:30"}}) {
        const ProgramRun run = run_velor_with(other);
        // The second argument is the label, since the first is calendar in both lists.
        EXPECT_EQ(run.out, first.out) << other[1];
        EXPECT_EQ(run.status, 0) << run.err;
    }
}

}  // namespace
}  // namespace velor::e2e
