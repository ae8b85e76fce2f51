#include "console/terminal_mode.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <vector>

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

// Every signal whose default action ends the program, but SIGKILL (which
// cannot be caught) and SIGPIPE (which the dialogue ignores).
std::vector<int> ending_signals() {
    std::vector<int> signals = {SIGHUP,  SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
                                SIGFPE,  SIGUSR1, SIGSEGV, SIGUSR2, SIGALRM, SIGTERM, SIGSTKFLT,
                                SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGSYS};
    for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) signals.push_back(s);
    return signals;
}

// A signal the runtime handles itself (a sanitizer's handler for the
// faults) keeps that handler, in the program as in this test runner.
bool left_to_the_runtime(int signal_number) {
    struct sigaction now {};
    sigaction(signal_number, nullptr, &now);
    return now.sa_handler != SIG_DFL || (now.sa_flags & SA_SIGINFO) != 0;
}

TEST_F(PseudoTerminal, EverySignalThatEndsTheProgramRestoresTheSettingsFirst) {
    for (const int signal_number : ending_signals()) {
        if (left_to_the_runtime(signal_number)) continue;
        const int fd = slave_;
        const int status = in_child([fd, signal_number] {
            const rlimit no_core{0, 0};  // the faults would leave core files
            setrlimit(RLIMIT_CORE, &no_core);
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
        for (const int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGALRM, SIGTSTP, SIGCONT})
            std::signal(s, SIG_IGN);
        if (!guard_terminal(fd)) return 10;
        for (const int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGALRM, SIGTSTP, SIGCONT}) {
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

// Job control as a shell gives it, with the pseudo-terminal as the
// controlling terminal of a session of its own: a stand-in for the shell
// leads the session, and the program runs in a process group of its own
// under it. The shell takes the terminal back and puts its own settings on
// it before the program has handled its stop, as it does when a wrapper
// script between them stops first; or the program is stopped by SIGSTOP,
// which it cannot handle. While it is stopped the program writes nothing over
// the shell's settings, it does not stop again for touching the terminal
// from the background, and once the shell has given the terminal back and
// continued it, the field has its key mode again and knows it was continued.
TEST_F(PseudoTerminal, StoppedFromAShellThatTookTheTerminalFirstThenBroughtBack) {
    enum Outcome { done = 0, no_session = 20, not_stopped, stopped_by_other, settings_touched,
                   did_not_go_on, key_mode_missing, no_continuation, hung };
    for (const int stop : {SIGTSTP, SIGSTOP}) {
        const std::string slave_path = ptsname(master_);
        const int status = in_child([&slave_path, stop]() -> int {
            alarm(10);  // nothing here may hang the test
            if (setsid() < 0) return no_session;
            const int fd = open(slave_path.c_str(), O_RDWR);  // the controlling terminal
            if (fd < 0 || tcgetpgrp(fd) != getpgrp()) return no_session;
            std::signal(SIGTTOU, SIG_IGN);  // the shell moves the terminal freely
            int ready[2];
            if (pipe(ready) != 0) return no_session;
            const pid_t program = fork();
            if (program == 0) {
                std::signal(SIGTTOU, SIG_DFL);
                setpgid(0, 0);
                while (tcgetpgrp(fd) != getpgrp()) usleep(1000);
                if (!guard_terminal(fd) || !enter_key_mode(fd)) _exit(10);
                char go = 'r';
                if (write(ready[1], &go, 1) != 1) _exit(11);
                alarm(5);
                // Waits, as a field waits for a key, until continued.
                while (!take_continuation()) pause();
                termios t{};
                tcgetattr(fd, &t);
                _exit((t.c_lflag & (ICANON | ECHO)) == 0 ? 0 : 12);
            }
            setpgid(program, program);
            tcsetpgrp(fd, program);
            char go = 0;
            if (read(ready[0], &go, 1) != 1) return no_session;

            // The shell takes the terminal back, with its own settings.
            tcsetpgrp(fd, getpgrp());
            termios shell{};
            tcgetattr(fd, &shell);
            shell.c_lflag |= ICANON | ECHO;
            shell.c_cc[VERASE] = 8;
            tcsetattr(fd, TCSANOW, &shell);
            kill(program, stop);
            int wait_status = 0;
            if (waitpid(program, &wait_status, WUNTRACED) != program || !WIFSTOPPED(wait_status))
                return not_stopped;
            if (WSTOPSIG(wait_status) != stop) return stopped_by_other;  // SIGTTOU: stuck in the handler
            termios now{};
            tcgetattr(fd, &now);
            if (now.c_lflag != shell.c_lflag || now.c_cc[VERASE] != 8) return settings_touched;

            // fg: the terminal to the program's group, then SIGCONT.
            tcsetpgrp(fd, program);
            kill(program, SIGCONT);
            if (waitpid(program, &wait_status, WUNTRACED) != program) return hung;
            if (WIFSTOPPED(wait_status)) {
                kill(program, SIGKILL);
                return did_not_go_on;  // stopped again, with nobody to continue it
            }
            if (!WIFEXITED(wait_status)) return hung;
            if (WEXITSTATUS(wait_status) == 12) return key_mode_missing;
            return WEXITSTATUS(wait_status) == 0 ? done : no_continuation;
        });
        ASSERT_TRUE(WIFEXITED(status)) << strsignal(stop) << ": the shell stand-in did not end";
        EXPECT_EQ(WEXITSTATUS(status), done)
            << strsignal(stop) << ": 21 not stopped, 22 stopped by another signal (SIGTTOU in the "
            << "handler), 23 the shell's settings overwritten, 24 stopped again after SIGCONT, 25 no "
            << "key mode after SIGCONT, 26 no continuation told, 27 hung";
    }
}

}  // namespace
}  // namespace velor
