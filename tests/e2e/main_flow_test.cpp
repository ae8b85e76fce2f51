// The states of the main flow driven through a pipe: title, confirmation,
// computation and the report loop, with their answers.
#include <gtest/gtest.h>

#include "program_run.h"
#include "scripts.h"

namespace velor::e2e {
namespace {

TEST(MainFlow, DefaultsAcceptedAndQuitAtTheReportPrompt) {
    const ProgramRun run = run_velor(to_prompt + "q\n");
    expect_quit(run, "Q at the prompt");
    expect_fixture("default_acceptance.out", run.out);
    EXPECT_FALSE(run.printer_exists) << "nothing was printed";
}

TEST(MainFlow, RefusedConfirmationAsksEverythingAgainOfferingTheName) {
    const std::string first_pass =
        "\b\b\b\b1990\n" "\b1\n" "\b32\n" "\b\b5\n" "\b7\n"  // 1990 January 32, 5h 7
        "\b-10\n" "\b30\n"                                   // longitude -10 deg +30 min
        "\b-12\n" "\b-15\n"                                  // latitude -12 deg -15 min
        "Ravi Kumar\n";
    // Second pass: the numeric defaults again, Enter takes the name offered.
    const ProgramRun run =
        run_velor("\n" + first_pass + "n\n" + default_fields + "\n" + "Y\n" + "Q\n");
    expect_quit(run, "refused, then Q at the pause");
    expect_fixture("refused_confirmation.out", run.out);
}

TEST(MainFlow, QuitAtTheTitle) {
    const ProgramRun run = run_velor("q\n");
    expect_quit(run, "q at the title");
    expect_fixture("quit_at_title.out", run.out);
    const ProgramRun capital = run_velor("Quit\n");
    expect_quit(capital, "Quit at the title");
    expect_same_as_fixture("quit_at_title.out", capital.out);
}

TEST(MainFlow, QuitAtTheConfirmation) {
    const ProgramRun run = run_velor(to_confirmation + "Q\n");
    expect_quit(run, "Q at the confirmation");
    expect_fixture("quit_at_confirmation.out", run.out);
}

TEST(MainFlow, QuitAtThePause) {
    const ProgramRun run = run_velor(to_pause + "q\n");
    expect_quit(run, "Q at the pause");
    expect_fixture("quit_at_pause.out", run.out);
}

TEST(MainFlow, HelpAtTheTitleLeadsStraightIntoTheDialogue) {
    // Page 1, Enter: page 2, "x": page 1, "q": leave; then the dialogue.
    const ProgramRun run = run_velor("H\n\nx\nq\n" + default_fields + "Ravi\n" + "\n" + "q\n");
    expect_quit(run, "help at the title");
    expect_fixture("help_at_title.out", run.out);
}

TEST(MainFlow, HelpAtThePauseAndAtThePrompt) {
    // Pause: help, Q on page 1. Prompt: help, Enter, q on page 2. Pause: q.
    const ProgramRun run = run_velor(to_pause + "h\nQ\n" + "H\n\nq\n" + "q\n");
    expect_quit(run, "help in the report loop");
    expect_fixture("help_in_report.out", run.out);
}

TEST(MainFlow, PrintAtThePauseAndAtThePromptAppendsTwoPages) {
    const ProgramRun run = run_velor(to_pause + "p\n" + "P\n" + "q\n");
    expect_quit(run, "two prints");
    expect_fixture("print_twice.out", run.out);
    ASSERT_TRUE(run.printer_exists);
    ASSERT_EQ(run.printer.size(), 9598u);
    EXPECT_EQ(run.printer.substr(0, 4799), run.printer.substr(4799)) << "the same page twice";
    expect_fixture("printed_page.txt", run.printer.substr(0, 4799));
}

TEST(MainFlow, PrinterFailureIsToldOnStandardErrorAndTheLoopGoesOn) {
    const ProgramRun run = run_velor(to_pause + "p\n" + "q\n", "missing/velor.prn");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "velor: cannot print to " + run.printer_path +
                           ": No such file or directory\n");
    // Printing writes nothing to the console: the transcript is that of an
    // Enter at the pause.
    expect_same_as_fixture("default_acceptance.out", run.out);
}

}  // namespace
}  // namespace velor::e2e
