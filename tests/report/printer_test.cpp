/*
 * Exercises printing to a path, which may be a regular file or a FIFO, and the one-line message
 * given when that fails. append_to_file is called directly for its errno result, print_page
 * through the VELOR_PRINTER variable for the message it writes. Prints that could block, raise a
 * signal or need a process limit run in a forked child, whose wait status tells the parent how
 * they ended.
 */
#include "report/printer.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace velor {
namespace {

// Gives each test a new directory under /tmp. TearDown removes page.prn and then the directory,
// and rmdir succeeds only on an empty one, so a test that makes any other file there must remove
// it itself.
class PrinterFile : public ::testing::Test {
protected:
    void SetUp() override {
        // An array and not a pointer to a literal, since mkdtemp writes the chosen name over the
        // X's.
        char pattern[] = "/tmp/velor-printer-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::remove((dir_ + "/page.prn").c_str());
        rmdir(dir_.c_str());
    }
    std::string contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string dir_;
};

// Runs body in a child, bounded in time: a print that blocks for ever is
// ended by the alarm, and a signal the print should not have raised ends
// the child, not the test runner. Returns the wait status.
template <typename Body>
int in_child(Body body) {
    const pid_t pid = fork();
    if (pid == 0) {
        alarm(5);
        // _exit skips the exit handlers and the flushing of stdio buffers copied from the parent,
        // so the child repeats none of the runner's output. A gtest failure recorded in the child
        // would be lost with it; the exit code is what reaches the parent.
        _exit(body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

std::string ended_how(int status) {
    if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return std::string("ended by ") + strsignal(WTERMSIG(status));
    return "?";
}

TEST_F(PrinterFile, EachPrintAppendsTheWholePageText) {
    Page page;
    clear_page(page, page_rows);
    put_text(page, cell(0, 0), 40, 0, "Om");
    const std::string path = dir_ + "/page.prn";
    ASSERT_EQ(append_to_file(path.c_str(), page_text(page)), 0);
    ASSERT_EQ(append_to_file(path.c_str(), page_text(page)), 0);
    const std::string text = contents(path);
    ASSERT_EQ(text.size(), 9598u);
    EXPECT_EQ(text.substr(0, 4799), page_text(page));
    EXPECT_EQ(text.substr(4799), page_text(page));
    // Index 4798 is the last character of the first copy and 4799 the first of the second, so the
    // two pages join without a line feed or a terminator between them.
    EXPECT_EQ(text.substr(4798, 2), "\r ");  // row 59 ends in a carriage return only
}

TEST_F(PrinterFile, IsCreatedWithTheDefaultPermissionsOfTheUser) {
    const std::string path = dir_ + "/page.prn";
    const mode_t old_mask = umask(027);
    const int failure = append_to_file(path.c_str(), "x");
    // The mask belongs to the whole process, so it is put back before an assertion can leave the
    // test. With 027 a file asked for as 0666 comes out as 0640.
    umask(old_mask);
    ASSERT_EQ(failure, 0);
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(PrinterFile, FailureIsToldInOneLineNamingTheFileAndTheReason) {
    const std::string path = dir_ + "/missing/page.prn";
    // The parent directory does not exist, and creating the file does not create it.
    EXPECT_EQ(append_to_file(path.c_str(), "x"), ENOENT);

    setenv("VELOR_PRINTER", path.c_str(), 1);
    Page page;
    clear_page(page, page_rows);
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* err = open_memstream(&buffer, &size);
    print_page(page, err);
    std::fclose(err);
    const std::string told(buffer, size);
    std::free(buffer);
    unsetenv("VELOR_PRINTER");
    EXPECT_EQ(told, "velor: cannot print to " + path + ": " + std::strerror(ENOENT) + "\n");
}

TEST_F(PrinterFile, TheMessageEscapesThePathAndTellsAFifoNobodyReads) {
    struct Case {
        std::string path;
        std::string shown;
        std::string reason;
    } cases[] = {
        {dir_ + "/no\x1b]0;x\x07/\xc2\x9b" "2J", dir_ + "/no\\x1b]0;x\\x07/\\xc2\\x9b" "2J",
         std::strerror(ENOENT)},
        {dir_ + "/printer.fifo", dir_ + "/printer.fifo", "it is a FIFO that nobody reads"},
    };
    ASSERT_EQ(mkfifo((dir_ + "/printer.fifo").c_str(), 0600), 0);
    const std::string told_file = dir_ + "/told";
    for (const Case& c : cases) {
        // In a child, bounded: the print must not wait for a reader.
        const int status = in_child([&] {
            // Set in the child, so the runner's own environment stays as it was.
            setenv("VELOR_PRINTER", c.path.c_str(), 1);
            Page page;
            clear_page(page, page_rows);
            // A file and not a memory stream: memory written by the child is not seen by the
            // parent.
            std::FILE* err = std::fopen(told_file.c_str(), "w");
            print_page(page, err);
            std::fclose(err);
            return 0;
        });
        EXPECT_EQ(ended_how(status), "exit 0") << c.path;
        EXPECT_EQ(contents(told_file), "velor: cannot print to " + c.shown + ": " + c.reason + "\n");
        std::remove(told_file.c_str());
    }
    std::remove((dir_ + "/printer.fifo").c_str());
}

// Each failure is an errno, the program is not ended, and a regular file is
// left exactly as it was before the print.
TEST_F(PrinterFile, AFailedPrintIsReportedAndLeavesNoPartOfThePage) {
    const std::string fifo = dir_ + "/printer.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string file = dir_ + "/page.prn";
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before any child starts.
    std::ofstream(file, std::ios::binary) << "the page before\r\n";
    const std::string page(4799, 'x');
    const std::string big(1 << 20, 'x');  // more than a pipe holds

    struct Case {
        const char* what;
        int expected;
        int (*print)(const std::string& fifo, const std::string& file, const std::string& text);
        const std::string* text;
    } cases[] = {
        {"a FIFO nobody reads, not waited for", ENXIO,
         [](const std::string& f, const std::string&, const std::string& t) {
             return append_to_file(f.c_str(), t);
         },
         &page},
        {"a FIFO whose reader goes away in the middle", EPIPE,
         [](const std::string& f, const std::string&, const std::string& t) {
             // A non-blocking open for reading succeeds without a writer, and with this reader
             // present the writer's open succeeds too. Nothing is ever read, so the megabyte fills
             // the pipe and the write is still unfinished when the reader closes.
             const int reader = open(f.c_str(), O_RDONLY | O_NONBLOCK);
             std::thread going([reader] {
                 std::this_thread::sleep_for(std::chrono::milliseconds(100));
                 close(reader);
             });
             const int failure = append_to_file(f.c_str(), t);
             going.join();
             return failure;
         },
         &big},
        {"the file-size limit reached in the middle of the page", EFBIG,
         [](const std::string&, const std::string& file, const std::string& t) {
             // The file already holds 17 bytes, so 4079 of the page's 4799 would fit before the
             // limit of 4096. The limit is set in the child and ends with it.
             const rlimit limit{4096, 4096};
             setrlimit(RLIMIT_FSIZE, &limit);
             return append_to_file(file.c_str(), t);
         },
         &page},
    };
    for (const Case& c : cases) {
        const int status = in_child([&] {
            const int failure = c.print(fifo, file, *c.text);
            // The child can hand back little more than a small number, so the three outcomes are
            // coded as 0, 1 and 2. A SIGPIPE or SIGXFSZ that is not dealt with would show as
            // "ended by" instead.
            return failure == c.expected ? 0 : (failure == 0 ? 1 : 2);
        });
        EXPECT_EQ(ended_how(status), "exit 0")
            << c.what << " (exit 1: no failure told, exit 2: another errno, Alarm clock: blocked)";
        // Checked after the FIFO cases as well, where the file is not the target; after the size
        // limit it shows that the part already appended was taken away again.
        EXPECT_EQ(contents(file), "the page before\r\n") << c.what;
    }
    std::remove(fifo.c_str());
}

TEST(PrinterPath, ComesFromTheEnvironmentOrIsVelorPrnHere) {
    unsetenv("VELOR_PRINTER");
    EXPECT_STREQ(printer_path(), "velor.prn");
    // Set but empty counts the same as not set.
    setenv("VELOR_PRINTER", "", 1);
    EXPECT_STREQ(printer_path(), "velor.prn");
    setenv("VELOR_PRINTER", "/tmp/lp0", 1);
    EXPECT_STREQ(printer_path(), "/tmp/lp0");
    unsetenv("VELOR_PRINTER");
}

}  // namespace
}  // namespace velor
