// Wherever the program waits for input and none can come, it ends as if Q
// had been answered there: the transcript is that of the Q.
#include <gtest/gtest.h>

#include "program_run.h"
#include "scripts.h"

namespace velor::e2e {
namespace {

struct Case {
    const char* state;
    std::string script;
    const char* fixture;  // the transcript of a Q in the same place
};

TEST(EndOfInput, EndsAsAQuitInEveryState) {
    const Case cases[] = {
        {"title", "", "quit_at_title.out"},
        {"confirmation", to_confirmation, "quit_at_confirmation.out"},
        {"pause", to_pause, "quit_at_pause.out"},
        {"prompt", to_prompt, "default_acceptance.out"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = run_velor(c.script);
        expect_quit(run, c.state);
        expect_same_as_fixture(c.fixture, run.out);
    }
}

TEST(EndOfInput, EndsAnEditInProgressAsAQuit) {
    const ProgramRun run = run_velor("\n" "\n\n" "19");  // inside the day field
    expect_quit(run, "inside a field");
    expect_fixture("end_in_field.out", run.out);

    for (const std::string& script : {"\n" + default_fields + "Ra", "\n" + std::string("\x1b[")}) {
        const ProgramRun edit = run_velor(script);
        expect_quit(edit, "inside the name field or an escape sequence");
    }
}

TEST(EndOfInput, EndsTheHelpAsAQuit) {
    for (const std::string& script : {std::string("h\n"), std::string("h\n\n"), to_pause + "h\n",
                                      to_prompt + "h\n\n"}) {
        const ProgramRun run = run_velor(script);
        expect_quit(run, "in the help");
        const std::string_view prompt_1 = "any other key to see next page:";
        const std::string_view prompt_2 = "any other key to see previous page:";
        const std::size_t notice = run.out.rfind("  *****");
        ASSERT_NE(notice, std::string::npos);
        const std::string_view before = std::string_view(run.out).substr(0, notice);
        EXPECT_TRUE(before.ends_with(prompt_1) || before.ends_with(prompt_2))
            << "the notice follows the help page that waited";
    }
}

}  // namespace
}  // namespace velor::e2e
