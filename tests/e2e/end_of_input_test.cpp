// Wherever the program waits for input and none can come, it ends as if Q
// had been answered there: the transcript is that of the Q.
#include <gtest/gtest.h>

#include "program_run.h"
#include "scripts.h"
#include "spawn.h"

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

namespace velor::e2e {
namespace {

// Input that cannot be read (a directory) ends the dialogue as its end does,
// the transcript that of a Q at the title, but the run says why and ends
// with status 1, as a batch does; also with --zone, the dialogue in a zone.
TEST(EndOfInput, AReadErrorIsToldAndTheStatusIsOne) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, std::vector<std::string>{"--zone", "Asia/Kolkata"}}) {
        const int in = open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int out[2], err[2];
        ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
        ASSERT_EQ(pipe2(err, O_CLOEXEC), 0);
        const pid_t pid = spawn_velor(arguments, in, out[1], err[1], "/tmp");
        close(in);
        close(out[1]);
        close(err[1]);
        const std::string output = read_to_end(out[0]);
        const std::string errors = read_to_end(err[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        const std::string what = arguments.empty() ? "the dialogue" : "the dialogue in a zone";
        ASSERT_TRUE(WIFEXITED(status)) << what;
        EXPECT_EQ(WEXITSTATUS(status), 1) << what;
        EXPECT_EQ(errors, "velor: cannot read standard input: Is a directory\n") << what;
        EXPECT_EQ(output, run_velor_with(arguments, "").out) << what << ": the transcript of the end of input";
    }
}

}  // namespace
}  // namespace velor::e2e
