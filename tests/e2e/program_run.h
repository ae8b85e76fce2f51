#pragma once
// Runs the built velor program, with arguments or a script of keystrokes on
// its standard input through a pipe, in a fresh temporary directory with
// VELOR_PRINTER pointing into it, and collects what it wrote.
//
// Expected transcripts live in tests/e2e/fixtures/. To rewrite them after a
// deliberate change of the program's output, run the end-to-end tests with
// VELOR_UPDATE_FIXTURES=1 in the environment, e.g.
//     VELOR_UPDATE_FIXTURES=1 ./build/velor_e2e_tests
// then run them once more without it, and review every changed fixture
// (git diff) before committing it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace velor::e2e {

struct ProgramRun {
    std::string out;
    std::string err;
    int status = -1;          // exit status, -1 if it did not exit normally
    bool timed_out = false;
    bool printer_exists = false;
    std::string printer;      // contents of the printer file
    std::string printer_path;
};

inline std::string read_file(const std::string& path, bool* exists = nullptr) {
    std::ifstream in(path, std::ios::binary);
    if (exists != nullptr) *exists = static_cast<bool>(in);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A run that has not ended by then has hung: it is killed and the test fails.
inline constexpr auto run_time_limit = std::chrono::seconds(60);

// Runs the program with these arguments and this text on its standard input
// (its end is the end of input). printer_name: the printer path relative to
// the temporary directory.
// settings: the text of the settings file the program finds
// ($XDG_CONFIG_HOME/velor/velor.conf, in that directory), or none when empty.
inline ProgramRun run_velor_with(const std::vector<std::string>& arguments,
                                 std::string_view input = "",
                                 const std::string& printer_name = "velor.prn",
                                 const std::string& settings = "") {
    ProgramRun run;
    // The program may end before reading all of its input; a write to the
    // closed pipe must fail, not end the test runner.
    signal(SIGPIPE, SIG_IGN);
    char pattern[] = "/tmp/velor-e2e-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        ADD_FAILURE() << "mkdtemp failed";
        return run;
    }
    const std::string dir = pattern;
    run.printer_path = dir + "/" + printer_name;
    if (!settings.empty()) {
        mkdir((dir + "/velor").c_str(), 0700);
        std::ofstream(dir + "/velor/velor.conf") << settings;
    }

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
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
        if (chdir(dir.c_str()) != 0) _exit(126);
        setenv("VELOR_PRINTER", run.printer_path.c_str(), 1);
        // No settings file but the one a test writes there.
        setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
        unsetenv("VELOR_CONFIG");
        execv(VELOR_BINARY, argv.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    fcntl(in[1], F_SETFL, O_NONBLOCK);

    std::size_t sent = 0;
    int to_child = in[1];
    if (input.empty()) {
        close(to_child);
        to_child = -1;
    }
    int from_out = out[0], from_err = err[0];
    const auto deadline = std::chrono::steady_clock::now() + run_time_limit;
    while (from_out >= 0 || from_err >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            run.timed_out = true;
            kill(pid, SIGKILL);
            break;
        }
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
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);

    run.printer = read_file(run.printer_path, &run.printer_exists);
    std::remove(run.printer_path.c_str());
    if (!settings.empty()) {
        std::remove((dir + "/velor/velor.conf").c_str());
        rmdir((dir + "/velor").c_str());
    }
    rmdir(dir.c_str());
    return run;
}

// The interactive program, driven by a script of keystrokes.
inline ProgramRun run_velor(std::string_view script, const std::string& printer_name = "velor.prn") {
    return run_velor_with({}, script, printer_name);
}

// Control characters spelt out, so that a difference in a transcript can be read.
inline std::string visible(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        switch (c) {
            case '\n': shown += "\\n\n"; break;
            case '\r': shown += "\\r"; break;
            case '\t': shown += "\\t"; break;
            case '\b': shown += "\\b"; break;
            default:
                if (static_cast<unsigned char>(c) < 32) {
                    char code[8];
                    std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned char>(c));
                    shown += code;
                } else {
                    shown += c;
                }
        }
    }
    return shown;
}

inline bool updating_fixtures() {
    const char* update = std::getenv("VELOR_UPDATE_FIXTURES");
    return update != nullptr && std::string_view(update) == "1";
}

// Compares text with a fixture that another test owns (and rewrites). When
// fixtures are being rewritten this compares nothing: the run that follows
// the rewrite checks it.
inline void expect_same_as_fixture(const std::string& name, const std::string& text) {
    if (updating_fixtures()) return;
    const std::string path = std::string(VELOR_FIXTURES) + "/" + name;
    bool exists = false;
    const std::string expected = read_file(path, &exists);
    ASSERT_TRUE(exists) << "missing fixture " << path;
    if (expected == text) return;
    std::size_t at = 0;
    while (at < expected.size() && at < text.size() && expected[at] == text[at]) ++at;
    const std::size_t from = at > 160 ? at - 160 : 0;
    ADD_FAILURE() << "transcript differs from " << name << " at byte " << at << " (expected "
                  << expected.size() << " bytes, got " << text.size() << ")\n--- expected from byte "
                  << from << ":\n"
                  << visible(std::string_view(expected).substr(from, 320)) << "\n--- got:\n"
                  << visible(std::string_view(text).substr(from, 320));
}

// Compares text with the fixture this test owns, or rewrites the fixture
// when VELOR_UPDATE_FIXTURES=1.
inline void expect_fixture(const std::string& name, const std::string& text) {
    if (!updating_fixtures()) return expect_same_as_fixture(name, text);
    const std::string path = std::string(VELOR_FIXTURES) + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    std::printf("rewrote fixture %s (%zu bytes)\n", path.c_str(), text.size());
}

// The run ended well: exit status 0 and nothing on standard error.
inline void expect_success(const ProgramRun& run, const std::string& what) {
    EXPECT_FALSE(run.timed_out) << what;
    EXPECT_EQ(run.status, 0) << what;
    EXPECT_EQ(run.err, "") << what;
}

// The lines of a text, without their line feeds.
inline std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// The run ended as a quit does: exit status 0, nothing on standard error,
// and the notice with the banner line last of all.
inline void expect_quit(const ProgramRun& run, const std::string& what) {
    EXPECT_FALSE(run.timed_out) << what << ": the program did not end";
    EXPECT_EQ(run.status, 0) << what;
    EXPECT_EQ(run.err, "") << what;
    const std::string_view guarantee =
        "  This software has no guarantee of any kind. You use it at your own risk.\n"
        "VELOR 1.01 ";
    const std::size_t at = run.out.rfind(guarantee);
    ASSERT_NE(at, std::string::npos) << what << ": no closing notice";
    EXPECT_EQ(run.out.size(), at + guarantee.size() + 60) << what << ": banner line not last";
}

}  // namespace velor::e2e
