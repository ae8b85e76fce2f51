// A batch worked on by several threads writes what one thread writes: the
// same bytes on both streams and the same status, whatever the number of
// workers and wherever the bad, long and blank lines fall among the blocks;
// and it ends, with status 1, when its output cannot be written.
#include "commands/batch_jobs.h"

#include <gtest/gtest.h>

#include "support/captured_batch.h"
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace velor {
namespace {

using Captured = test_support::CapturedBatch;

Captured run_jobs(const std::string& input, int jobs) {
    return test_support::capture_batch(input, [&](std::FILE* in, std::FILE* out, std::FILE* err) {
        return run_batch_jobs(in, out, err, BatchSettings{}, jobs);
    });
}

// 700 lines, about eleven blocks: good lines over the whole range, with bad,
// over-long, blank and comment lines among them, a byte-order mark at the
// start (skipped) and at the start of later lines (kept: a bad line), and the
// last line unended.
std::string mixed_batch() {
    std::string input(byte_order_mark);
    for (int i = 0; i < 700; ++i) {
        const int year = -5999 + i * 17;
        char line[128];
        std::snprintf(line, sizeof line, "%s%04d-%02d-%02d,%02d:%02d,+05:30,%d:%02d,%d.5,n%d",
                      year < 0 ? "-" : "", year < 0 ? -year : year, 1 + i % 12, 1 + i % 28,
                      i % 24, i % 60, i % 180 - 90, i % 60, i % 90 - 45, i);
        if (i % 97 == 3) input += "1991-13-01,12:00,,0,0,bad month\n";
        if (i % 130 == 64) input += std::string(1500, 'x') + "\r\n";
        if (i % 50 == 0) input += "\n# comment\n";
        if (i % 230 == 100) input += std::string(byte_order_mark);
        input += line;
        if (i != 699) input += "\n";
    }
    return input;
}

TEST(RunBatchJobs, AnyNumberOfWorkersWritesWhatOneWrites) {
    const std::string input = mixed_batch();
    const Captured one = run_jobs(input, 1);
    ASSERT_EQ(one.status, 1) << "the batch has bad lines";
    ASSERT_NE(one.err.find("velor: line 6: date '1991-13-01'"), std::string::npos) << one.err;
    ASSERT_NE(one.err.find("longer than 1024 bytes"), std::string::npos) << one.err;
    ASSERT_NE(one.err.find("date '" + std::string(byte_order_mark)), std::string::npos)
        << "a later mark is kept: " << one.err;
    ASSERT_NE(one.out.find("\"line\":3,"), std::string::npos) << "the first mark is skipped";
    for (const int jobs : {2, 3, 8, 64}) {
        const Captured many = run_jobs(input, jobs);
        EXPECT_EQ(many.status, one.status) << jobs << " workers";
        EXPECT_EQ(many.err, one.err) << jobs << " workers";
        EXPECT_TRUE(many.out == one.out) << jobs << " workers: the JSON lines differ";
    }
}

// The writer makes run_batch's calls line by line: the same bytes where both
// streams are one, and the same messages before output that fails.
std::string merged_output(const std::string& input, int jobs) {
    std::FILE* in = fmemopen(const_cast<char*>(input.data()), input.size(), "r");
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* both = open_memstream(&text, &size);
    run_batch_jobs(in, both, both, BatchSettings{}, jobs);
    std::fclose(in);
    std::fclose(both);
    std::string s(text, size);
    std::free(text);
    return s;
}

std::string messages_before_a_full_device(const std::string& input, int jobs) {
    std::FILE* in = fmemopen(const_cast<char*>(input.data()), input.size(), "r");
    std::FILE* full = std::fopen("/dev/full", "w");
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* err = open_memstream(&text, &size);
    run_batch_jobs(in, full, err, BatchSettings{}, jobs);
    std::fclose(in);
    std::fclose(full);
    std::fclose(err);
    std::string s(text, size);
    std::free(text);
    return s;
}

TEST(RunBatchJobs, LineByLineAsOneThreadWritesIt) {
    std::string input;
    for (int i = 0; i < 400; ++i) {
        input += i < 10 || i % 3 == 0 ? "1991-13-01,12:00,,0,0,bad " + std::to_string(i) + "\n"
                            : "1991-09-01,12:00,,0,0,good " + std::to_string(i) + "\n";
    }
    const std::string one = merged_output(input, 1);
    const std::string failed = messages_before_a_full_device(input, 1);
    // Each line is written out whole as it is done, so the first line's
    // write fails and the batch ends there.
    ASSERT_NE(failed.find("line 1: date"), std::string::npos) << failed;
    ASSERT_EQ(failed.find("line 2: date"), std::string::npos) << "the batch ended at the first line";
    for (const int jobs : {2, 5}) {
        EXPECT_TRUE(merged_output(input, jobs) == one) << jobs << " workers, both streams one";
        EXPECT_EQ(messages_before_a_full_device(input, jobs), failed) << jobs << " workers";
    }
}

TEST(RunBatchJobs, EmptyAndAllGoodInputs) {
    for (const int jobs : {1, 4}) {
        const Captured empty = run_jobs("", jobs);
        EXPECT_EQ(empty.status, 0) << jobs;
        EXPECT_EQ(empty.out, "") << jobs;
        const Captured good = run_jobs("1991-09-01,12:00,,0,0,a\n2000-01-01,00:00,,0,0,b\n", jobs);
        EXPECT_EQ(good.status, 0) << jobs;
        EXPECT_EQ(good.err, "") << jobs;
        EXPECT_EQ(good.out, run_jobs("1991-09-01,12:00,,0,0,a\n2000-01-01,00:00,,0,0,b\n", 1).out);
    }
}

// Output that cannot be written ends the batch, and nothing waits for ever:
// a full device, and a pipe whose reader has gone.
TEST(RunBatchJobs, OutputThatCannotBeWrittenEndsTheBatchWithStatusOne) {
    std::string input;
    for (int i = 0; i < 3000; ++i) input += "1991-09-01,12:00,,0,0,line " + std::to_string(i) + "\n";
    signal(SIGPIPE, SIG_IGN);
    for (const int jobs : {1, 4}) {
        std::FILE* full = std::fopen("/dev/full", "w");
        ASSERT_NE(full, nullptr);
        std::FILE* in = fmemopen(input.data(), input.size(), "r");
        errno = 0;
        EXPECT_EQ(run_batch_jobs(in, full, stderr, BatchSettings{}, jobs), 1) << "/dev/full, " << jobs;
        EXPECT_EQ(errno, ENOSPC) << "the caller tells why from errno, " << jobs;
        std::fclose(in);
        std::fclose(full);

        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        close(ends[0]);
        std::FILE* closed = fdopen(ends[1], "w");
        in = fmemopen(input.data(), input.size(), "r");
        errno = 0;
        EXPECT_EQ(run_batch_jobs(in, closed, stderr, BatchSettings{}, jobs), 1) << "pipe, " << jobs;
        EXPECT_EQ(errno, EPIPE) << jobs;
        std::fclose(in);
        std::fclose(closed);
    }
}

TEST(RunBatchJobs, AvailableProcessorsIsAtLeastOne) { EXPECT_GE(available_processors(), 1); }

}  // namespace
}  // namespace velor
