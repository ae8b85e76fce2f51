#include "console/terminal_mode.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace velor {
namespace {

// A pseudo-terminal stands in for the user's terminal. Everything that
// guards it runs in a child process, so that the signal handlers and the
// saved settings never touch the test runner itself.
class PseudoTerminal : public ::testing::Test {
protected:
    void SetUp() override {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0)
            GTEST_SKIP() << "no pseudo-terminal available";
        slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
        if (slave_ < 0) GTEST_SKIP() << "cannot open the pseudo-terminal";
        termios t{};
        ASSERT_EQ(tcgetattr(slave_, &t), 0);
        t.c_lflag |= ICANON | ECHO | ISIG | IEXTEN;
        ASSERT_EQ(tcsetattr(slave_, TCSANOW, &t), 0);
    }
    void TearDown() override {
        if (slave_ >= 0) close(slave_);
        if (master_ >= 0) close(master_);
    }
    termios settings() {
        termios t{};
        EXPECT_EQ(tcgetattr(slave_, &t), 0);
        return t;
    }
    // Runs body in a child; returns its wait status.
    template <typename Body>
    int in_child(Body body) {
        const pid_t pid = fork();
        if (pid == 0) _exit(body());
        int status = 0;
        waitpid(pid, &status, 0);
        return status;
    }
    int master_ = -1;
    int slave_ = -1;
};

TEST_F(PseudoTerminal, KeyModeDropsLineModeAndEchoButKeepsSignals) {
    const int fd = slave_;
    const int status = in_child([fd] {
        if (!guard_terminal(fd)) return 10;
        if (!enter_key_mode(fd)) return 11;
        termios t{};
        tcgetattr(fd, &t);
        if (t.c_lflag & (ICANON | ECHO)) return 12;
        if (!(t.c_lflag & ISIG)) return 13;
        if (t.c_cc[VMIN] != 1 || t.c_cc[VTIME] != 0) return 14;
        leave_key_mode(fd);
        tcgetattr(fd, &t);
        if ((t.c_lflag & (ICANON | ECHO)) != (ICANON | ECHO)) return 15;
        return 0;
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(PseudoTerminal, NothingButTheGuardedTerminalIsSwitched) {
    const int fd = slave_;
    const int status = in_child([fd] {
        if (enter_key_mode(fd)) return 10;  // not guarded yet
        int p[2];
        if (pipe(p) != 0 || guard_terminal(p[0])) return 11;  // a pipe is no terminal
        return 0;
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(settings().c_lflag & ICANON);
}

TEST_F(PseudoTerminal, TerminationSignalsRestoreTheSettingsAndStillEndTheProgram) {
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        const int fd = slave_;
        const int status = in_child([fd, signal_number] {
            if (!guard_terminal(fd) || !enter_key_mode(fd)) return 10;
            raise(signal_number);
            return 11;  // not reached: the signal's default action ends the child
        });
        ASSERT_TRUE(WIFSIGNALED(status)) << strsignal(signal_number);
        EXPECT_EQ(WTERMSIG(status), signal_number);
        const termios t = settings();
        EXPECT_EQ(t.c_lflag & (ICANON | ECHO), static_cast<tcflag_t>(ICANON | ECHO))
            << strsignal(signal_number);
    }
}

// Whoever starts the program with a signal ignored (nohup, a shell's
// trap '' INT) means it to be left alone by that signal.
TEST_F(PseudoTerminal, SignalsIgnoredAtTheStartStayIgnored) {
    const int fd = slave_;
    const int status = in_child([fd] {
        for (const int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP}) std::signal(s, SIG_IGN);
        if (!guard_terminal(fd)) return 10;
        for (const int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP}) {
            struct sigaction now {};
            sigaction(s, nullptr, &now);
            if (now.sa_handler != SIG_IGN) return 20 + s;
        }
        return 0;
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "signal " << WEXITSTATUS(status) - 20 << " no longer ignored";
}

// Ctrl-Z in a field: while the program is stopped the terminal has its own
// settings; the shell that continues it puts back the settings the program
// started with, and the field must get its key mode back.
TEST_F(PseudoTerminal, CtrlZRestoresTheSettingsAndContinuingBringsTheKeyModeBack) {
    const int fd = slave_;
    const pid_t pid = fork();
    if (pid == 0) {
        // A process group of its own, whose parent is outside it: a stop
        // signal to an orphaned group would be discarded.
        setpgid(0, 0);
        if (!guard_terminal(fd) || !enter_key_mode(fd)) _exit(10);
        raise(SIGTSTP);
        termios t{};
        tcgetattr(fd, &t);
        _exit((t.c_lflag & (ICANON | ECHO)) == 0 ? 0 : 11);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, WUNTRACED), pid);
    ASSERT_TRUE(WIFSTOPPED(status)) << "Ctrl-Z did not stop the program";
    EXPECT_EQ(settings().c_lflag & (ICANON | ECHO), static_cast<tcflag_t>(ICANON | ECHO))
        << "stopped with the terminal still in key mode";
    // As a shell does before it continues a job in the foreground.
    termios line_mode = settings();
    line_mode.c_lflag |= ICANON | ECHO;
    ASSERT_EQ(tcsetattr(slave_, TCSANOW, &line_mode), 0);
    kill(pid, SIGCONT);
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "continued without the key mode";
}

}  // namespace
}  // namespace velor
