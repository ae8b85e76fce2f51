// Bad entries through a pipe: every refused field comes back, nothing else
// happens.
#include <gtest/gtest.h>

#include "program_run.h"
#include "scripts.h"

namespace velor::e2e {
namespace {

TEST(Entries, OutOfRangeAndMalformedEntriesBringTheirPromptBack) {
    const std::string erase_year = "\b\b\b\b";
    const std::string script =
        "\n"
        // year: 19912 (a digit after the default), 65536, 70000, 6001, -6001, then -6000
        "2\n" + erase_year + "65536\n" + erase_year + "70000\n" + erase_year + "6001\n" +
        erase_year + "-6001\n" + erase_year + "-6000\n" +
        // month: letters, a sign alone, empty (0), then 12 typed around an
        // arrow key and a Delete-key sequence, erased with Backspace 127
        "\bab\n" "\b-\n" "\b\n" "\x7f\x1b[A1\x1b[3~2\n" +
        // day: empty, 33, then 32 (December 32 is 1 January of the next year)
        "\b\n" "\b33\n" "\x7f" "32\n" +
        // hour: 24, then F1 (ESC O P) and Enter keeps the default 12
        "\b\b24\n" "\x1bOP\n" +
        // minute: 60, -1, then 59
        "\b60\n" "\b-1\n" "\b59\n" +
        // longitude: 181, then -180 deg; minutes -60, then 0
        "\b181\n" "\b-180\n" "\b-60\n" "\n" +
        // latitude: a sign alone is 0 and accepted; minutes +59
        "\b+\n" "\b+59\n" +
        // name: 70 characters typed with a Tab among them; 58 are held
        "Tab\there" + std::string(62, 'x') + "\n" +
        // confirm, quit at the pause
        "y\n" "q\n";
    const ProgramRun run = run_velor(script);
    expect_quit(run, "bad entries");
    expect_fixture("malformed_entries.out", run.out);
}

}  // namespace
}  // namespace velor::e2e
