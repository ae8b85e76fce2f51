/*
 * Forks a child wired to three pipes and serves all of them from one poll loop, so that input and
 * output move together and neither process waits on a full pipe that the other isn't emptying. The
 * loop ends when both output pipes have closed or 60 seconds have passed. Then the child is
 * reaped, the printer file read and the directory removed, in that order, because the file is
 * final only once the child has ended.
 */
#pragma once
// Runs the built velor program with arguments (and, if given, a text on its
// standard input), in a fresh temporary directory with VELOR_PRINTER pointing
// into it, and collects what it wrote; the same as run_velor otherwise.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <vector>

#include "program_run.h"

namespace velor::e2e {

inline ProgramRun run_velor_with(const std::vector<std::string>& arguments,
                                 std::string_view input = "",
                                 const std::string& printer_name = "velor.prn") {
    ProgramRun run;
    // A child may exit without reading its input; the write then fails with EPIPE instead of
    // ending the test process.
    signal(SIGPIPE, SIG_IGN);
    char pattern[] = "/tmp/velor-cli-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        ADD_FAILURE() << "mkdtemp failed";
        return run;
    }
    const std::string dir = pattern;
    run.printer_path = dir + "/" + printer_name;

    // argv points into these strings, so held must be complete before the pointers are taken and
    // stay unchanged until execv.
    std::vector<std::string> held = {VELOR_BINARY};
    held.insert(held.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : held) argv.push_back(a.data());
    argv.push_back(nullptr);

    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) {
        ADD_FAILURE() << "pipe failed";
        return run;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        // A copy of the input's write end left open here would keep the child's standard input
        // from ever ending.
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
        if (chdir(dir.c_str()) != 0) _exit(126);
        setenv("VELOR_PRINTER", run.printer_path.c_str(), 1);
        execv(VELOR_BINARY, argv.data());
        _exit(127);
    }
    // If the parent kept the write ends open, read would never return 0 and the loop would run to
    // its deadline.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    // A write now takes what fits and returns, leaving the loop free to drain the output.
    fcntl(in[1], F_SETFL, O_NONBLOCK);

    std::size_t sent = 0;
    int to_child = in[1];
    if (input.empty()) {
        close(to_child);
        to_child = -1;
    }
    int from_out = out[0], from_err = err[0];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (from_out >= 0 || from_err >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            run.timed_out = true;
            kill(pid, SIGKILL);
            break;
        }
        // poll skips negative descriptors, so a closed pipe keeps its slot.
        pollfd fds[3] = {{from_out, POLLIN, 0}, {from_err, POLLIN, 0}, {to_child, POLLOUT, 0}};
        if (poll(fds, 3, static_cast<int>(left.count())) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        char buffer[65536];
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                (i == 0 ? run.out : run.err).append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                close(fds[i].fd);
                (i == 0 ? from_out : from_err) = -1;
            }
        }
        if (to_child >= 0 && fds[2].revents != 0) {
            const ssize_t n = write(to_child, input.data() + sent, input.size() - sent);
            if (n > 0) sent += static_cast<std::size_t>(n);
            if ((n < 0 && errno != EAGAIN && errno != EINTR) || sent == input.size()) {
                close(to_child);
                to_child = -1;
            }
        }
    }
    for (int fd : {to_child, from_out, from_err})
        if (fd >= 0) close(fd);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal leaves run.status at its initial value.
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);

    run.printer = read_file(run.printer_path, &run.printer_exists);
    std::remove(run.printer_path.c_str());
    rmdir(dir.c_str());
    return run;
}

}  // namespace velor::e2e
