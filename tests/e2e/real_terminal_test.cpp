// The program on a real terminal: run inside tmux (on a private socket, with
// no configuration file, its server killed at the end of every test), driven
// with send-keys and read back with capture-pane. The shell of the pane
// records `stty -g` of its terminal before and after the program, so that
// the tests see whether the key mode of the fields is undone however the
// program ends.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "program_run.h"

namespace velor::e2e {
namespace {

struct Command {
    int status = -1;  // exit status, -1 if it did not exit normally
    std::string out;
};

// Runs a program with arguments, no shell between, and collects its output.
Command run_command(const std::vector<std::string>& args) {
    Command result;
    int out[2];
    if (pipe(out) != 0) return result;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 2);
        close(out[0]);
        close(out[1]);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    char buffer[4096];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) result.out.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    return result;
}

bool tmux_present() { return run_command({"tmux", "-V"}).status == 0; }

constexpr auto wait_limit = std::chrono::seconds(15);

// What the pane runs.
enum class Pane {
    // The program under a shell that records `stty -g` before and after it
    // and its exit status; a trap that does nothing keeps that shell alive
    // through Ctrl-C, while the program starts with the default action, as
    // from any shell.
    program,
    // The same, but the shell ignores SIGINT, and the program inherits that.
    program_ignoring_interrupt,
    // An interactive bash with job control, for Ctrl-Z and fg; the test
    // types the commands.
    interactive_shell,
    // The program as `velor | head -c 300` under sh: its standard output
    // goes away while a field is typed.
    program_into_head,
    // The program run again and again, run n recording before.n, after.n,
    // status.n and its process id in pid.n, for signals sent from outside.
    program_in_turns,
};

// One tmux server of its own, with one pane; the server dies with this
// object.
class Terminal {
public:
    explicit Terminal(Pane pane = Pane::program, int turns = 0) {
        char pattern[] = "/tmp/velor-tmux-XXXXXX";
        if (mkdtemp(pattern) == nullptr) {
            ADD_FAILURE() << "mkdtemp failed";
            return;
        }
        dir_ = pattern;
        socket_ = dir_ + "/socket";
        const std::string program = "'" + std::string(VELOR_BINARY) + "'";
        std::ofstream script(dir_ + "/pane.sh");
        script << (pane == Pane::program_ignoring_interrupt ? "trap '' INT\n" : "trap : INT\n")
               << "export VELOR_PRINTER='" << dir_ << "/velor.prn'\n"
               << "ulimit -c 0\n";  // signals that dump core leave no files
        if (pane == Pane::program_in_turns) {
            script << "i=0\n"
                   << "while [ $i -lt " << turns << " ]; do\n"
                   << "  stty -g > before.$i\n"
                   << "  sh -c 'echo $$ > pid.part && mv pid.part pid.$1; exec \"$0\"' " << program
                   << " $i 2> stderr.$i\n"
                   << "  echo $? > status.part\n"
                   << "  stty -g > after.$i\n"
                   << "  mv status.part status.$i\n"
                   << "  i=$((i + 1))\n"
                   << "done\n";
        } else {
            script << "stty -g > before\n";
            if (pane == Pane::program_into_head) {
                script << "{ " << program << " 2> stderr; echo $? > status.part; } | head -c 300\n";
            } else {
                script << program << " 2> stderr\n"
                       << "echo $? > status.part\n";
            }
            script << "stty -g > after\n"
                   << "mv status.part status\n";
        }
        script << "exec sleep 600\n";
        script.close();
        const std::string command = pane == Pane::interactive_shell
                                        ? "env PS1='$ ' bash --norc --noprofile -i"
                                        : "sh " + dir_ + "/pane.sh";
        const Command started =
            tmux({"new-session", "-d", "-x", "100", "-y", "50", "-c", dir_, command});
        EXPECT_EQ(started.status, 0) << "tmux new-session failed";
    }
    ~Terminal() {
        tmux({"kill-server"});
        if (DIR* dir = opendir(dir_.c_str())) {
            while (const dirent* entry = readdir(dir)) {
                const std::string name = entry->d_name;
                if (name != "." && name != "..") std::remove((dir_ + "/" + name).c_str());
            }
            closedir(dir);
        }
        rmdir(dir_.c_str());
    }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    Command tmux(std::vector<std::string> args) const {
        args.insert(args.begin(), {"tmux", "-S", socket_, "-f", "/dev/null"});
        return run_command(args);
    }

    // Key names as tmux knows them: Enter, BSpace, Left, Home, F1, C-c, ...
    void keys(const std::vector<std::string>& names) const {
        std::vector<std::string> args = {"send-keys", "-t", "0"};
        args.insert(args.end(), names.begin(), names.end());
        EXPECT_EQ(tmux(args).status, 0) << "send-keys failed";
    }
    void type(const std::string& text) const { EXPECT_EQ(tmux({"send-keys", "-t", "0", "-l", text}).status, 0); }

    // The whole pane, its history included, rows joined where they wrapped.
    std::string screen() const { return tmux({"capture-pane", "-p", "-J", "-S", "-", "-t", "0"}).out; }

    // Waits until the screen shows text; false (and a failure naming it)
    // if it never does.
    bool wait_for(const std::string& text) const {
        const auto deadline = std::chrono::steady_clock::now() + wait_limit;
        while (std::chrono::steady_clock::now() < deadline) {
            if (screen().find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ADD_FAILURE() << "the screen never showed \"" << text << "\"; it shows:\n" << screen();
        return false;
    }

    // The program's exit status as the pane's shell saw it (128 + the
    // signal when a signal ended it), or -1 if it did not end in time.
    int wait_for_end(const std::string& name = "status") const {
        const std::string text = wait_for_file(name);
        return text.empty() ? -1 : std::atoi(text.c_str());
    }

    // The contents of a file the pane writes, once it is there and not
    // empty; empty (and a failure) if it never is.
    std::string wait_for_file(const std::string& name) const {
        const auto deadline = std::chrono::steady_clock::now() + wait_limit;
        while (std::chrono::steady_clock::now() < deadline) {
            bool exists = false;
            const std::string text = read_file(dir_ + "/" + name, &exists);
            if (exists && !text.empty()) return text;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ADD_FAILURE() << name << " never came: the program did not end; the screen shows:\n" << screen();
        return "";
    }

    std::string path(const std::string& name) const { return dir_ + "/" + name; }

    // Waits until the pane's terminal has these settings.
    bool wait_for_settings(const std::string& wanted, const std::string& what) const {
        const auto deadline = std::chrono::steady_clock::now() + wait_limit;
        while (std::chrono::steady_clock::now() < deadline) {
            if (settings() == wanted) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ADD_FAILURE() << "the terminal never got " << what << "; the screen shows:\n" << screen();
        return false;
    }

    // Waits until the screen shows text at least `times` times.
    bool wait_for_count(const std::string& text, int times) const {
        const auto deadline = std::chrono::steady_clock::now() + wait_limit;
        int seen = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            seen = occurrences(screen(), text);
            if (seen >= times) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ADD_FAILURE() << "the screen showed \"" << text << "\" " << seen << " times, not " << times
                      << "; it shows:\n" << screen();
        return false;
    }

    static int occurrences(const std::string& screen, const std::string& text) {
        int count = 0;
        for (std::size_t at = screen.find(text); at != std::string::npos; at = screen.find(text, at + 1))
            ++count;
        return count;
    }

    std::string file(const std::string& name) const { return read_file(dir_ + "/" + name); }

    // The commands of the recording pane, for typing into a shell.
    std::string program_command() const {
        return "VELOR_PRINTER=velor.prn '" + std::string(VELOR_BINARY) + "' 2> stderr";
    }

    // The pane's terminal settings now, read from outside the pane.
    std::string settings() const {
        const std::string tty = tmux({"display-message", "-p", "-t", "0", "#{pane_tty}"}).out;
        return run_command({"stty", "-g", "-F", tty.substr(0, tty.find('\n'))}).out;
    }

    // Waits until the program has switched its terminal to reading single
    // keys, as it does in every field.
    bool wait_for_key_mode(const std::string& before_file = "before") const {
        const auto deadline = std::chrono::steady_clock::now() + wait_limit;
        while (std::chrono::steady_clock::now() < deadline) {
            const std::string before = file(before_file);
            if (!before.empty() && settings() != before) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ADD_FAILURE() << "the terminal never left its line mode; the screen shows:\n" << screen();
        return false;
    }

private:
    std::string dir_;
    std::string socket_;
};

std::vector<std::string> screen_lines(const std::string& screen) {
    std::vector<std::string> lines;
    std::istringstream in(screen);
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(line);
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

bool shows_line(const std::string& screen, const std::string& line) {
    for (const std::string& l : screen_lines(screen))
        if (l == line) return true;
    return false;
}

#define SKIP_WITHOUT_TMUX() \
    if (!tmux_present()) GTEST_SKIP() << "tmux is not installed: the real-terminal tests need it"

void pause_ms(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

TEST(RealTerminal, EditingKeysThenQuitLeaveTheTerminalAsItWas) {
    SKIP_WITHOUT_TMUX();
    const Terminal t;
    ASSERT_TRUE(t.wait_for("'H'<CR> for help:"));
    t.keys({"Enter"});
    ASSERT_TRUE(t.wait_for("Enter year and <CR>:1991"));
    // Backspace (tmux sends 127) erases on the screen too; arrows, Home and a
    // function key are skipped whole, their bytes neither held nor shown.
    t.keys({"BSpace", "BSpace", "Left", "Up", "Home", "F1", "8", "Right", "0", "Enter"});
    ASSERT_TRUE(t.wait_for("Enter month(1-12) and <CR>:9"));
    EXPECT_TRUE(shows_line(t.screen(), "Enter year and <CR>:1980")) << t.screen();
    // The Escape key alone, and a key pressed well after it: the key is
    // not swallowed as if Alt had been held with it.
    t.keys({"BSpace", "Escape"});
    pause_ms(500);
    t.keys({"4", "Enter"});                             // April
    ASSERT_TRUE(t.wait_for("Enter date and <CR>:1"));
    EXPECT_TRUE(shows_line(t.screen(), "Enter month(1-12) and <CR>:4")) << t.screen();
    t.keys({"BSpace", "2", "2", "Enter"});              // 22
    t.keys({"BSpace", "BSpace", "1", "4", "Enter"});    // 14h
    t.keys({"BSpace", "3", "6", "Enter"});              // 36
    t.keys({"BSpace", "-", "6", "4", "Enter", "Enter"});  // 64 deg west
    t.keys({"BSpace", "4", "0", "Enter", "Enter"});     // 40 deg north
    ASSERT_TRUE(t.wait_for("Name of person or subject:"));
    t.type("Rava");
    t.keys({"Left", "BSpace", "i", "Enter"});
    ASSERT_TRUE(t.wait_for("Type Y and <CR> to accept:"));
    const std::string confirmation = t.screen();
    EXPECT_TRUE(shows_line(confirmation, "        Name: Ravi")) << confirmation;
    EXPECT_TRUE(shows_line(confirmation, "        Tuesday, 1980 April 22, 14h36 UT(GMT).")) << confirmation;
    EXPECT_TRUE(shows_line(confirmation, "        LOCATION: Longitude: -64.000 deg.,   Latitude:   40.000 deg."))
        << confirmation;

    t.keys({"y", "Enter"});
    ASSERT_TRUE(t.wait_for("Navaamsam"));
    t.keys({"Enter"});
    ASSERT_TRUE(t.wait_for("Q<CR> to quit:"));
    t.keys({"q", "Enter"});
    EXPECT_EQ(t.wait_for_end(), 0);
    EXPECT_EQ(t.file("stderr"), "");
    EXPECT_EQ(t.file("after"), t.file("before")) << "stty -g after the program differs";
    const std::vector<std::string> lines = screen_lines(t.screen());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().rfind("VELOR 1.01 ", 0), 0u) << "the banner line is not last:\n" << t.screen();
    // The cursor stays at the end of the banner line, 71 characters long.
    EXPECT_EQ(t.tmux({"display-message", "-p", "-t", "0", "#{cursor_x}"}).out, "71\n");
}

TEST(RealTerminal, CtrlCInAFieldLeavesTheTerminalAsItWas) {
    SKIP_WITHOUT_TMUX();
    struct Case {
        const char* field;
        std::vector<std::string> to_field;  // keys after the title
        const char* shown;                 // the field's prompt and default
        const char* edited;                // ... after Backspace and 7
    };
    const std::vector<std::string> six(6, "Enter"), nine(9, "Enter");
    const Case cases[] = {
        {"year", {}, "Enter year and <CR>:1991", "Enter year and <CR>:1997"},
        {"longitude minutes", six, "Enter minutes(-59 to 59) and <CR>:0", "Enter minutes(-59 to 59) and <CR>:7"},
        {"name", nine, "Name of person or subject:", "Name of person or subject:7"},
    };
    for (const Case& c : cases) {
        const Terminal t;
        ASSERT_TRUE(t.wait_for("'H'<CR> for help:")) << c.field;
        t.keys({"Enter"});
        if (!c.to_field.empty()) {
            ASSERT_TRUE(t.wait_for("Enter year and <CR>:1991")) << c.field;
            t.keys(c.to_field);
        }
        ASSERT_TRUE(t.wait_for(c.shown)) << c.field;
        ASSERT_TRUE(t.wait_for_key_mode()) << c.field;
        t.keys({"BSpace", "7", "Left"});
        ASSERT_TRUE(t.wait_for(c.edited)) << c.field;
        t.keys({"C-c"});
        EXPECT_EQ(t.wait_for_end(), 128 + SIGINT) << c.field;
        EXPECT_EQ(t.file("stderr"), "") << c.field;
        EXPECT_EQ(t.file("after"), t.file("before")) << c.field << ": stty -g after the program differs";
    }
}

// Ctrl-D in a field ends the input there, as it does at the title: the run
// ends through the closing notice with status 0 and the terminal as it was.
TEST(RealTerminal, CtrlDInAFieldEndsTheInputAsAtTheTitle) {
    SKIP_WITHOUT_TMUX();
    // The keys after the title's prompt: none, one Enter to the year, ten to
    // the name.
    const std::vector<std::pair<const char*, std::vector<std::string>>> fields = {
        {"title", {}}, {"year", {"Enter"}}, {"name", std::vector<std::string>(10, "Enter")}};
    for (const auto& [field, keys] : fields) {
        const Terminal t;
        ASSERT_TRUE(t.wait_for("'H'<CR> for help:")) << field;
        if (!keys.empty()) {
            t.keys(keys);
            ASSERT_TRUE(t.wait_for(keys.size() == 1 ? "Enter year and <CR>:1991"
                                                     : "Name of person or subject:"))
                << field;
            ASSERT_TRUE(t.wait_for_key_mode()) << field;
        }
        t.keys({"C-d"});
        EXPECT_EQ(t.wait_for_end(), 0) << field;
        EXPECT_EQ(t.file("stderr"), "") << field;
        EXPECT_TRUE(t.wait_for("free for personal use only")) << field << ": the banner line last";
        EXPECT_EQ(t.file("after"), t.file("before")) << field << ": stty -g after the program differs";
    }
}

// Started with SIGINT ignored, the program keeps it so: Ctrl-C in a field
// does nothing, and the run goes on to its end.
TEST(RealTerminal, CtrlCIgnoredByTheStarterIsIgnoredInAField) {
    SKIP_WITHOUT_TMUX();
    const Terminal t(Pane::program_ignoring_interrupt);
    ASSERT_TRUE(t.wait_for("'H'<CR> for help:"));
    t.keys({"Enter"});
    ASSERT_TRUE(t.wait_for("Enter year and <CR>:1991"));
    ASSERT_TRUE(t.wait_for_key_mode());
    t.keys({"C-c", "Enter"});
    ASSERT_TRUE(t.wait_for("Enter month(1-12) and <CR>:9"));
    t.keys({"q", "Enter"});  // the month field holds 9q: 9
    for (int i = 0; i < 7; ++i) t.keys({"Enter"});
    ASSERT_TRUE(t.wait_for("Name of person or subject:"));
    t.keys({"Enter"});
    ASSERT_TRUE(t.wait_for("Type Y and <CR> to accept:"));
    t.keys({"Q", "Enter"});
    EXPECT_EQ(t.wait_for_end(), 0);
    EXPECT_EQ(t.file("stderr"), "");
    EXPECT_EQ(t.file("after"), t.file("before")) << "stty -g after the program differs";
}

// Ctrl-Z in a field, then fg: once continued, the field reads single keys
// again, and the terminal is as it was when the program has ended.
TEST(RealTerminal, CtrlZInAFieldThenFgGoesOnEditing) {
    SKIP_WITHOUT_TMUX();
    if (run_command({"bash", "--version"}).status != 0) GTEST_SKIP() << "no bash for job control";
    const Terminal t(Pane::interactive_shell);
    ASSERT_TRUE(t.wait_for("$ "));
    t.type("stty -g > before");
    t.keys({"Enter"});
    t.type(t.program_command());
    t.keys({"Enter"});
    ASSERT_TRUE(t.wait_for("'H'<CR> for help:"));
    t.keys({"Enter"});
    ASSERT_TRUE(t.wait_for("Enter year and <CR>:1991"));
    ASSERT_TRUE(t.wait_for_key_mode());
    t.keys({"C-z"});
    ASSERT_TRUE(t.wait_for("Stopped"));
    t.type("fg");
    t.keys({"Enter"});
    ASSERT_TRUE(t.wait_for_key_mode()) << "continued without the key mode";
    // In line mode the terminal would swallow the Backspace and hold the 7
    // after the default: 19917, out of range, and the year asked again.
    t.keys({"BSpace", "7", "Enter"});
    ASSERT_TRUE(t.wait_for("Enter month(1-12) and <CR>:9"));
    for (int i = 0; i < 8; ++i) t.keys({"Enter"});
    ASSERT_TRUE(t.wait_for("Name of person or subject:"));
    t.keys({"Z", "Enter"});
    ASSERT_TRUE(t.wait_for("Type Y and <CR> to accept:"));
    EXPECT_TRUE(shows_line(t.screen(), "        Monday, 1997 September  1, 12h 0 UT(GMT).")) << t.screen();
    t.keys({"q", "Enter"});
    ASSERT_TRUE(t.wait_for("You use it at your own risk."));
    t.type("echo $? > status.part; stty -g > after; mv status.part status");
    t.keys({"Enter"});
    EXPECT_EQ(t.wait_for_end(), 0);
    EXPECT_EQ(t.file("stderr"), "");
    EXPECT_EQ(t.file("after"), t.file("before")) << "stty -g after the program differs";
}

// Started through a one-line #!/bin/sh wrapper, the program is no direct
// child of the shell: on Ctrl-Z the wrapper stops first and the shell takes
// the terminal back before the program's own handler has run. Stopped again
// and again, by Ctrl-Z and by kill -STOP to the whole job, and brought back
// with fg each time, the field gets its key mode back at once and is drawn
// again with what it holds, and the terminal is as it was at the end.
TEST(RealTerminal, StoppedThroughAWrapperScriptAndBroughtBackManyTimes) {
    SKIP_WITHOUT_TMUX();
    if (run_command({"bash", "--version"}).status != 0) GTEST_SKIP() << "no bash for job control";
    const Terminal t(Pane::interactive_shell);
    {
        std::ofstream wrapper(t.path("wrapper.sh"));
        wrapper << "#!/bin/sh\n"
                << "echo $$ > wrapper.pid\n"
                << t.program_command() << "\n"
                << "echo $? > status.part\n";
    }
    chmod(t.path("wrapper.sh").c_str(), 0755);
    ASSERT_TRUE(t.wait_for("$ "));
    t.type("stty -g > before");
    t.keys({"Enter"});
    t.type("./wrapper.sh");
    t.keys({"Enter"});
    ASSERT_TRUE(t.wait_for("'H'<CR> for help:"));
    t.keys({"Enter"});
    ASSERT_TRUE(t.wait_for("Enter year and <CR>:1991"));
    ASSERT_TRUE(t.wait_for_key_mode());
    t.keys({"BSpace", "BSpace", "BSpace", "BSpace", "1", "9"});
    ASSERT_TRUE(t.wait_for_count("Enter year and <CR>:19 ", 1));  // 91 erased, the blanks left
    const std::string key_mode = t.settings();
    const pid_t job = std::atoi(t.file("wrapper.pid").c_str());
    ASSERT_GT(job, 0);

    constexpr int stops = 16;
    for (int i = 1; i <= stops; ++i) {
        const bool by_kill = i % 4 == 0;
        if (by_kill) {
            kill(-job, SIGSTOP);
        } else {
            t.keys({"C-z"});
        }
        ASSERT_TRUE(t.wait_for_count("Stopped", i)) << "stop " << i;
        t.type("fg");
        t.keys({"Enter"});
        // Each continuation draws the field again on the row below the
        // shell's: the prompt and the 19 held.
        ASSERT_TRUE(t.wait_for_count("Enter year and <CR>:19", 1 + i))
            << "stop " << i << (by_kill ? " (kill -STOP)" : " (Ctrl-Z)") << ": the field was not drawn again";
        ASSERT_TRUE(t.wait_for_settings(key_mode, "the key mode back"))
            << "stop " << i << (by_kill ? " (kill -STOP)" : " (Ctrl-Z)");
    }
    t.keys({"2", "0", "Enter"});
    ASSERT_TRUE(t.wait_for("Enter month(1-12) and <CR>:9"));
    EXPECT_TRUE(shows_line(t.screen(), "Enter year and <CR>:1920")) << t.screen();
    for (int i = 0; i < 8; ++i) t.keys({"Enter"});
    ASSERT_TRUE(t.wait_for("Name of person or subject:"));
    t.keys({"Enter"});
    ASSERT_TRUE(t.wait_for("Type Y and <CR> to accept:"));
    EXPECT_NE(t.screen().find("Wednesday, 1920 September  1"), std::string::npos) << t.screen();
    t.keys({"q", "Enter"});
    ASSERT_TRUE(t.wait_for("You use it at your own risk."));
    ASSERT_FALSE(t.wait_for_file("status.part").empty());
    t.type("stty -g > after; mv status.part status");
    t.keys({"Enter"});
    EXPECT_EQ(t.wait_for_end(), 0);
    EXPECT_EQ(t.file("stderr"), "");
    EXPECT_EQ(t.file("after"), t.file("before")) << "stty -g after the program differs";
}

// velor | head -c 300 under sh: head has gone by the time a key is echoed in
// the year field. The write fails instead of ending the program by SIGPIPE,
// the run ends with status 1 and says why, and the terminal is restored.
TEST(RealTerminal, StandardOutputGoneInAFieldEndsTheRunWithTheTerminalRestored) {
    SKIP_WITHOUT_TMUX();
    const Terminal t(Pane::program_into_head);
    // head writes through stdio: only whole lines reach the screen at once.
    ASSERT_TRUE(t.wait_for("VELOR: HINDU HOROSCOPE CASTING PROGRAM"));
    t.keys({"Enter"});
    ASSERT_TRUE(t.wait_for("Enter BC year"));  // within the 300 bytes head lets through
    ASSERT_TRUE(t.wait_for_key_mode());
    // Every key writes to the pipe: a Backspace erases, a digit is echoed.
    // The first write after head has gone fails.
    bool ended = false;
    for (int i = 0; i < 50 && !ended; ++i) {
        t.keys({i % 2 == 0 ? "BSpace" : "7"});
        pause_ms(100);
        ended = !t.file("status").empty();
    }
    EXPECT_EQ(t.wait_for_end(), 1) << "141 would be SIGPIPE";
    EXPECT_EQ(t.file("stderr"), "velor: cannot write to standard output: Broken pipe\n");
    EXPECT_EQ(t.file("after"), t.file("before")) << "stty -g after the program differs";
}

// Each signal whose default action ends the program, sent from outside
// while the year field is typed: the program ends by that signal, and the
// terminal has its settings back. SIGPIPE is ignored: the field goes on.
TEST(RealTerminal, EverySignalThatEndsTheProgramInAFieldRestoresTheTerminal) {
    SKIP_WITHOUT_TMUX();
    std::vector<int> signals = {SIGHUP,  SIGINT,  SIGQUIT, SIGILL,    SIGTRAP, SIGABRT, SIGBUS,
                                SIGFPE,  SIGUSR1, SIGSEGV, SIGUSR2,   SIGALRM, SIGTERM, SIGSTKFLT,
                                SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS,
                                SIGRTMIN, SIGRTMIN + 1, SIGRTMAX, SIGPIPE};
    // A signal the runtime handles itself (the sanitizer build's handlers
    // for the faults, in this runner and in the program alike) is left to it.
    std::erase_if(signals, [](int sig) {
        if (sig == SIGPIPE) return false;  // ignored here for the runs through pipes
        struct sigaction now {};
        sigaction(sig, nullptr, &now);
        return now.sa_handler != SIG_DFL || (now.sa_flags & SA_SIGINFO) != 0;
    });
    const Terminal t(Pane::program_in_turns, static_cast<int>(signals.size()));
    for (std::size_t i = 0; i < signals.size(); ++i) {
        const int sig = signals[i];
        const std::string turn = std::to_string(i);
        const std::string name = std::to_string(sig) + " (" + strsignal(sig) + ")";
        const pid_t pid = std::atoi(t.wait_for_file("pid." + turn).c_str());
        ASSERT_GT(pid, 0) << name;
        t.keys({"Enter"});  // the title, then the year field
        ASSERT_TRUE(t.wait_for_key_mode("before." + turn)) << name;
        kill(pid, sig);
        if (sig == SIGPIPE) {
            pause_ms(300);
            EXPECT_EQ(t.file("status." + turn), "") << "SIGPIPE ended the program";
            kill(pid, SIGTERM);
            EXPECT_EQ(t.wait_for_end("status." + turn), 128 + SIGTERM) << name;
        } else {
            EXPECT_EQ(t.wait_for_end("status." + turn), 128 + sig) << name;
        }
        EXPECT_EQ(t.file("after." + turn), t.file("before." + turn))
            << name << ": stty -g after the program differs";
    }
}

}  // namespace
}  // namespace velor::e2e
