#pragma once
// The built program started on descriptors the test chooses (a file, a pipe
// whose reader has gone), with a file-size limit or not, for the tests that
// run_velor_with cannot set up: kills in the middle of a batch, a broken
// pipe, a full file system.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace velor::e2e {

// Starts the program with these arguments, its standard input, output and
// error on the descriptors given (the caller closes its own copies), in the
// directory `dir`, with at most `file_size_limit` bytes a file may grow to
// and SIGXFSZ, SIGPIPE, SIGTERM, SIGINT at their default actions. Returns
// its process id.
inline pid_t spawn_velor(const std::vector<std::string>& arguments, int in, int out, int err,
                         const std::string& dir, rlim_t file_size_limit = RLIM_INFINITY) {
    std::vector<std::string> held = {VELOR_BINARY};
    held.insert(held.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : held) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid != 0) return pid;
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    for (const int fd : {in, out, err})
        if (fd > 2) close(fd);
    for (const int s : {SIGXFSZ, SIGPIPE, SIGTERM, SIGINT}) signal(s, SIG_DFL);
    const rlimit limit{file_size_limit, file_size_limit};
    if (file_size_limit != RLIM_INFINITY && setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(125);
    if (chdir(dir.c_str()) != 0) _exit(126);
    execv(VELOR_BINARY, argv.data());
    _exit(127);
}

// Everything that can be read from the descriptor until its end; closes it.
inline std::string read_to_end(int fd) {
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) {
            text.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    close(fd);
    return text;
}

// What a spawned run wrote on its pipes, and how it ended.
struct SpawnedRun {
    std::string out, err;
    int status = -1;  // exit status, -1 if it did not exit
    int signal = 0;   // the signal that ended it, 0 if none
};

// Runs the program to its end with standard input from the file `input`
// (a path), standard output and error on pipes read whole (the error
// output must be small: it is read after the output). The rest as
// spawn_velor.
inline SpawnedRun run_spawned(const std::vector<std::string>& arguments, const std::string& input,
                              const std::string& dir, rlim_t file_size_limit = RLIM_INFINITY) {
    SpawnedRun run;
    const int in = open(input.c_str(), O_RDONLY | O_CLOEXEC);
    int out[2], err[2];
    if (in < 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return run;
    const pid_t pid = spawn_velor(arguments, in, out[1], err[1], dir, file_size_limit);
    close(in);
    close(out[1]);
    close(err[1]);
    run.out = read_to_end(out[0]);
    run.err = read_to_end(err[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    return run;
}

}  // namespace velor::e2e
