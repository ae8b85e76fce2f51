// The dialogue on standard streams that are not the plain pipes of the other
// tests: an output nobody can read (a full device, a closed descriptor, a
// pipe whose reader has gone) and an input left non-blocking. No run may be
// reported as a success when nothing it wrote could be seen, none may end by
// a signal, and input that is not there yet is waited for.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "program_run.h"
#include "scripts.h"

namespace velor::e2e {
namespace {

enum class Output { captured, full_device, closed, reader_gone };

struct Streams {
    Output output = Output::captured;
    bool non_blocking_input = false;
    int input_delay_ms = 0;  // before the script is written
    std::string printer;     // VELOR_PRINTER; empty: a file in /tmp nobody looks at
};

struct Ended {
    std::string out, err;
    int status = -1;  // exit status, or -1
    int signal = 0;   // the signal that ended it, or 0
};

// Runs the dialogue (no arguments) with the script on its standard input,
// bounded in time.
Ended run_dialogue(const std::string& script, const Streams& s) {
    signal(SIGPIPE, SIG_IGN);
    Ended ended;
    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) {
        ADD_FAILURE() << "pipe failed";
        return ended;
    }
    // Set on the open file description, which the program shares.
    if (s.non_blocking_input) fcntl(in[0], F_SETFL, fcntl(in[0], F_GETFL) | O_NONBLOCK);
    if (s.output == Output::reader_gone) close(out[0]);
    const std::string printer = s.printer.empty() ? "/tmp/velor-streams-unused.prn" : s.printer;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        switch (s.output) {
            case Output::captured:
            case Output::reader_gone: dup2(out[1], 1); break;
            case Output::full_device: {
                const int full = open("/dev/full", O_WRONLY);
                dup2(full, 1);
                close(full);
                break;
            }
            case Output::closed: close(1); break;
        }
        dup2(err[1], 2);
        for (int fd : {in[0], in[1], out[1], err[0], err[1]}) close(fd);
        if (s.output != Output::reader_gone) close(out[0]);
        setenv("VELOR_PRINTER", printer.c_str(), 1);
        execl(VELOR_BINARY, VELOR_BINARY, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    std::thread writer([fd = in[1], &script, delay = s.input_delay_ms] {
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        std::size_t sent = 0;
        while (sent < script.size()) {
            const ssize_t n = write(fd, script.data() + sent, script.size() - sent);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        close(fd);
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int from_out = s.output == Output::reader_gone ? -1 : out[0];
    if (s.output != Output::captured && from_out >= 0) {
        close(from_out);
        from_out = -1;
    }
    int from_err = err[0];
    while (from_out >= 0 || from_err >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            kill(pid, SIGKILL);
            ADD_FAILURE() << "the program did not end";
            break;
        }
        pollfd fds[2] = {{from_out, POLLIN, 0}, {from_err, POLLIN, 0}};
        if (poll(fds, 2, static_cast<int>(left.count())) < 0) continue;
        char buffer[65536];
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                (i == 0 ? ended.out : ended.err).append(buffer, static_cast<std::size_t>(n));
            } else {
                close(fds[i].fd);
                (i == 0 ? from_out : from_err) = -1;
            }
        }
    }
    for (int fd : {from_out, from_err})
        if (fd >= 0) close(fd);
    int status = 0;
    waitpid(pid, &status, 0);
    writer.join();
    if (WIFEXITED(status)) ended.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) ended.signal = WTERMSIG(status);
    return ended;
}

// The dialogue ends at its next wait for input once its output has failed,
// says why on standard error, and exits 1: the notice could not be written.
TEST(DialogueStreams, OutputThatCannotBeWrittenEndsTheRunWithStatusOne) {
    struct Case {
        Output output;
        std::string script;
        const char* reason;
        const char* what;
    } cases[] = {
        {Output::full_device, "q\n", "No space left on device", "/dev/full, Q at the title"},
        {Output::full_device, to_prompt + "q\n", "No space left on device", "/dev/full, a whole run"},
        {Output::closed, to_prompt + "q\n", "Bad file descriptor", "standard output closed"},
        {Output::reader_gone, to_prompt + "q\n", "Broken pipe", "a pipe nobody reads"},
    };
    for (const Case& c : cases) {
        Streams s;
        s.output = c.output;
        const Ended run = run_dialogue(c.script, s);
        EXPECT_EQ(run.signal, 0) << c.what << ": ended by " << strsignal(run.signal);
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_EQ(run.err, std::string("velor: cannot write to standard output: ") + c.reason + "\n")
            << c.what;
    }
}

// Input left non-blocking by whoever started the program, with nothing in
// it yet: the dialogue waits for the keys, and the run is the ordinary one.
TEST(DialogueStreams, NonBlockingInputIsWaitedFor) {
    Streams s;
    s.non_blocking_input = true;
    s.input_delay_ms = 300;
    const Ended run = run_dialogue(to_prompt + "q\n", s);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    expect_same_as_fixture("default_acceptance.out", run.out);
}

// P at the pause with the printer a FIFO that nobody reads: told at once in
// one line, and the report loop goes on to the quit.
TEST(DialogueStreams, PrintingToAFifoNobodyReadsIsToldAndTheLoopGoesOn) {
    char pattern[] = "/tmp/velor-fifo-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string fifo = std::string(pattern) + "/printer";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    Streams s;
    s.printer = fifo;
    const Ended run = run_dialogue(to_pause + "p\n" + "q\n", s);
    std::remove(fifo.c_str());
    rmdir(pattern);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "velor: cannot print to " + fifo + ": it is a FIFO that nobody reads\n");
    EXPECT_NE(run.out.rfind("You use it at your own risk."), std::string::npos) << "no notice";
}

}  // namespace
}  // namespace velor::e2e
