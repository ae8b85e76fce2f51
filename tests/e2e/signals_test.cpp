// A batch stopped by SIGTERM or SIGINT ends on a whole line, by the signal
// (its status tells which), at every moment it is stopped; a write to a
// pipe whose reader has gone fails and is reported (SIGPIPE is ignored), the
// run ending with status 1.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "program_run.h"
#include "spawn.h"
#include "temporary_directory.h"

namespace velor::e2e {
namespace {

void write_text(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Thousands of lines, some bad (a message on standard error), enough work
// that every stop below falls in the middle of the batch.
std::string long_batch() {
    std::string lines;
    for (int i = 0; i < 60000; ++i) {
        lines += i % 7 == 3 ? "1991-13-01,12:00,,0,0,bad\n"
                            : "1991-09-01,17:30,+05:30,80:16,13:05,n" + std::to_string(i) + "\n";
    }
    return lines;
}

// Each stop at a fixed delay after the start (the delays spread over the
// batch, so the stops fall at different places in its lines), standard
// output and error files, one worker and several, a directory of SVG files
// or none: every file ends on a line feed, every output line is a whole JSON
// object, and no temporary SVG file is left.
TEST(Signals, ABatchStoppedBySigtermOrSigintEndsOnAWholeLine) {
    TemporaryDirectory dir;
    write_text(dir.file("input.csv"), long_batch());
    int stopped_midway = 0;
    for (int round = 0; round < 12; ++round) {
        const int signal_number = round % 2 == 0 ? SIGTERM : SIGINT;
        const std::string jobs = round % 3 == 0 ? "1" : "4";
        const bool charts = round % 4 == 1;
        std::vector<std::string> arguments = {"--batch", "input.csv", "--jobs", jobs};
        if (charts) arguments.insert(arguments.end(), {"--svg-dir", "charts"});
        const int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
        const int out = open(dir.file("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        const int err = open(dir.file("err").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        const pid_t pid = spawn_velor(arguments, in, out, err, dir.path());
        for (const int fd : {in, out, err}) close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + 15 * round));
        kill(pid, signal_number);
        int status = 0;
        waitpid(pid, &status, 0);
        const std::string what = "round " + std::to_string(round) + ", --jobs " + jobs +
                                 (charts ? ", --svg-dir" : "");
        if (WIFEXITED(status)) continue;  // done before the stop: nothing to see
        ++stopped_midway;
        ASSERT_TRUE(WIFSIGNALED(status)) << what;
        EXPECT_EQ(WTERMSIG(status), signal_number) << what;
        const std::string output = read_file(dir.file("out"));
        const std::string errors = read_file(dir.file("err"));
        EXPECT_TRUE(output.empty() || output.back() == '\n') << what << ": " << output.size() << " bytes";
        EXPECT_TRUE(errors.empty() || errors.back() == '\n') << what;
        std::size_t begin = 0, lines = 0;
        while (begin < output.size()) {
            const std::size_t end = output.find('\n', begin);
            ASSERT_NE(end, std::string::npos) << what;
            const std::string_view line(output.data() + begin, end - begin);
            ASSERT_TRUE(line.front() == '{' && line.back() == '}') << what << ", line " << lines + 1;
            begin = end + 1;
            ++lines;
        }
        if (charts) {
            for (const std::string& name : files_in(dir.file("charts")))
                EXPECT_NE(name.front(), '.') << what << ": a temporary file is left: " << name;
        }
    }
    EXPECT_GE(stopped_midway, 6) << "most stops should fall in the middle of the batch";
}

// The reader of standard output has gone before the first write: the write
// fails, the run says so and ends with status 1, not by SIGPIPE; in a batch,
// a cast and the almanac alike.
TEST(Signals, AWriteToAPipeWhoseReaderHasGoneIsReportedWithStatusOne) {
    TemporaryDirectory dir;
    write_text(dir.file("input.csv"), long_batch());
    const std::vector<std::string> chennai = {"--date", "1991-09-01", "--time", "17:30",
                                              "--longitude", "80:16", "--latitude", "13:05"};
    std::vector<std::string> almanac = chennai;
    almanac.erase(almanac.begin() + 2, almanac.begin() + 4);
    almanac.insert(almanac.begin(), "--panchangam");
    const std::vector<std::vector<std::string>> runs = {
        {"--batch", "input.csv"}, {"--batch", "input.csv", "--jobs", "4"}, chennai, almanac};
    for (const std::vector<std::string>& arguments : runs) {
        int out[2], err[2];
        ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
        ASSERT_EQ(pipe2(err, O_CLOEXEC), 0);
        close(out[0]);  // nobody reads
        const int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
        const pid_t pid = spawn_velor(arguments, in, out[1], err[1], dir.path());
        close(in);
        close(out[1]);
        close(err[1]);
        const std::string errors = read_to_end(err[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << arguments[0] << " ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 1) << arguments[0];
        EXPECT_NE(errors.find("velor: cannot write to standard output: Broken pipe\n"), std::string::npos)
            << arguments[0] << ": " << errors.substr(0, 300);
    }
}

}  // namespace
}  // namespace velor::e2e
