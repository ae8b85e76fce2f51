#include "console/console.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/fed_console.h"

namespace velor {
namespace {

using testing::FedConsole;

// Collects keys until end_of_input, so a script or pipe that never ends would keep it waiting; the
// pipe test below has to close its write end for this loop to finish.
std::vector<int> all_keys(Console& console) {
    std::vector<int> keys;
    for (int k = read_key(console); k != end_of_input; k = read_key(console)) keys.push_back(k);
    return keys;
}

TEST(ConsoleAnswers, AnswerIsFirstCharacterOfEachLineAndBareEnterIsLineFeed) {
    FedConsole fed("yes\n\nQuit now\nh");
    EXPECT_EQ(read_answer(fed.console), 'y');
    EXPECT_EQ(read_answer(fed.console), '\n');
    EXPECT_EQ(read_answer(fed.console), 'Q');
    EXPECT_EQ(read_answer(fed.console), 'h');  // a last line without line feed still answers
    EXPECT_EQ(read_answer(fed.console), std::nullopt);
    EXPECT_EQ(read_answer(fed.console), std::nullopt);  // end of input stays ended
}

// CR LF has to become one '\n', yet a CR can be judged only once the byte after it is known. In
// "\r\r\n" the first CR is followed by another CR and stays, the second is followed by LF and
// goes.
TEST(ConsoleBytes, AScriptsCrLfIsOneEnterAndALoneCarriageReturnStays) {
    struct Case {
        std::string script;
        std::vector<int> bytes;
        const char* why;
    } cases[] = {
        {"a\r\nb\r\n", {'a', '\n', 'b', '\n'}, "CR LF line ends"},
        {"\r\n\r\n", {'\n', '\n'}, "two bare Enters"},
        {"a\rb", {'a', '\r', 'b'}, "a CR alone is kept"},
        {"a\r", {'a', '\r'}, "a CR at the end of input is kept"},
        {"\r\r\n", {'\r', '\n'}, "only the CR before the LF goes"},
        {std::string(511, 'x') + "\r\n", {}, "the pair split by the buffer's end"},
    };
    // The last row is filled in here because its expectation is 511 equal bytes and one '\n'. The
    // index 5 is tied to the row's place in the table, so a row inserted before it must move the
    // index too. In its script the CR is byte 512 and the LF byte 513.
    cases[5].bytes.assign(511, 'x');
    cases[5].bytes.push_back('\n');
    for (const Case& c : cases) {
        FedConsole fed(c.script);
        std::vector<int> got;
        for (int b = read_byte(fed.console); b != end_of_input; b = read_byte(fed.console))
            got.push_back(b);
        EXPECT_EQ(got, c.bytes) << c.why;
    }
}

// After 'n' the bytes "ope\n" still belong to the answered line and are dropped. The second
// discard must remember that this line is finished, or it would eat "ab\n", which was typed for
// the next question.
TEST(ConsoleAnswers, OnlyTheRestOfTheAnswersLineIsDiscardedNotKeysTypedAhead) {
    FedConsole fed("nope\nab\n");
    EXPECT_EQ(read_answer(fed.console), 'n');
    discard_rest_of_line(fed.console);
    discard_rest_of_line(fed.console);  // a second discard has nothing left to drop
    EXPECT_EQ(read_key(fed.console), 'a');
    EXPECT_EQ(read_key(fed.console), 'b');
    EXPECT_EQ(read_key(fed.console), '\n');
}

// Here the answer is the line feed itself, so its line is already over. Discarding up to the next
// line feed would lose 'x' and 'y'.
TEST(ConsoleAnswers, BareEnterLeavesNothingToDiscard) {
    FedConsole fed("\nxy");
    EXPECT_EQ(read_answer(fed.console), '\n');
    discard_rest_of_line(fed.console);
    EXPECT_EQ(read_key(fed.console), 'x');
}

// No explicit discard is made: the second read_answer has to drop the 3000 'z' and their line feed
// itself before it takes 'k'.
TEST(ConsoleAnswers, RestOfALineLongerThanTheBufferIsDiscardedWhole) {
    std::string script = "y" + std::string(3000, 'z') + "\nk";
    FedConsole fed(script);
    EXPECT_EQ(read_answer(fed.console), 'y');
    EXPECT_EQ(read_answer(fed.console), 'k');
}

// Each script puts one or two sequences between 'a' and 'b'. A sequence cut short would leak its
// tail as keys: stopping "\x1b[1;5C" after the '1' would deliver ';', '5' and 'C'.
TEST(ConsoleKeys, EscapeSequencesAreSkippedWhole) {
    struct Case {
        const char* name;
        std::string script;
    };
    const Case cases[] = {
        {"arrow up", "a\x1b[Ab"},
        {"ctrl right with parameters", "a\x1b[1;5Cb"},
        {"delete key", "a\x1b[3~b"},
        {"F5", "a\x1b[15~b"},
        {"application-mode F1", "a\x1bOPb"},
        {"Linux console F1", "a\x1b[[Ab"},
        {"Alt with a letter", "a\x1bxb"},
        {"two in a row", "a\x1b[D\x1b[Cb"},
    };
    for (const Case& c : cases) {
        FedConsole fed(c.script);
        EXPECT_EQ(all_keys(fed.console), (std::vector<int>{'a', 'b'})) << c.name;
    }
}

// A control code or a second Escape after an Escape is not swallowed as an Alt letter would be.
// The script reads as Escape, '\n', Escape, 127, Escape, arrow down, 'z', which leaves three keys.
TEST(ConsoleKeys, KeyAfterALoneEscapeStandsOnItsOwn) {
    FedConsole fed("\x1b\n\x1b\x7f\x1b\x1b[Bz");
    EXPECT_EQ(all_keys(fed.console), (std::vector<int>{'\n', 127, 'z'}));
}

// On a terminal the Escape key comes alone, and the user's next key comes
// later on its own; it must not be taken for the end of an Alt sequence.
TEST(ConsoleKeys, EscapeKeyPressedAloneLeavesTheNextKeyPressAlone) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    ASSERT_EQ(write(fds[1], "\x1b", 1), 1);
    std::thread later_key([w = fds[1]] {
        // Once the Escape has been read, wait well beyond the time that
        // separates one key press from the next, then press 5.
        for (int queued = 1; queued > 0;) {
            // FIONREAD tells how many bytes are still unread in the pipe. It drops from 1 to 0
            // once the reader has taken the Escape, so the 600 ms below are counted from that
            // moment and not from the start of the thread.
            ioctl(w, FIONREAD, &queued);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        (void)!write(w, "5\n", 2);
        // Closing the only write end gives the reader its end of input; without it all_keys would
        // block and the join would never be reached.
        close(w);
    });
    Console console = make_console(fds[0], nullptr);
    const std::vector<int> keys = all_keys(console);
    // The join comes before the read end is closed, since a write to a pipe without a reader
    // raises SIGPIPE.
    later_key.join();
    close(fds[0]);
    EXPECT_EQ(keys, (std::vector<int>{'5', '\n'}));
}

// The last byte must come back as 0xe9, which is 233, and not as the -23 it would be in a signed
// char. The CR is followed by \x01, not by LF, so it stays 13.
TEST(ConsoleKeys, ControlCodesAndHighBytesAreKeys) {
    FedConsole fed("\t\b\x7f\r\x01\xe9");
    EXPECT_EQ(all_keys(fed.console), (std::vector<int>{9, 8, 127, 13, 1, 0xe9}));
}

TEST(ConsoleKeys, EndOfInputInsideASequenceIsEndOfInput) {
    for (const char* script : {"\x1b", "\x1b[", "\x1b[1;", "\x1bO"}) {
        FedConsole fed(script);
        // The message leaves out the leading Escape, which would otherwise reach the terminal that
        // shows the test's output.
        EXPECT_EQ(read_key(fed.console), end_of_input) << script + 1;
    }
}

// Whoever started the program may have left its input non-blocking: no
// input yet is waited for, not taken as the end of input.
TEST(ConsoleInput, NonBlockingInputIsWaitedFor) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // The flag is added to those already set. With it, a read from the empty pipe fails at once
    // with EAGAIN for the first 100 ms, where a blocking pipe would simply wait.
    ASSERT_EQ(fcntl(fds[0], F_SETFL, fcntl(fds[0], F_GETFL) | O_NONBLOCK), 0);
    std::thread later_answer([w = fds[1]] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_EQ(write(w, "y\n", 2), 2);
        close(w);
    });
    Console console = make_console(fds[0], nullptr);
    const std::optional<char> answer = read_answer(console);
    const std::optional<char> after = read_answer(console);
    later_answer.join();
    close(fds[0]);
    EXPECT_EQ(answer, 'y');
    EXPECT_EQ(after, std::nullopt) << "the end of input is still the end";
}

// Output nobody can read ends the input: a dialogue that cannot be seen
// goes no further, and the reason is kept for the exit.
TEST(ConsoleInput, OutputThatCannotBeWrittenEndsTheInput) {
    struct Case {
        bool buffered;
        const char* script;
        const char* when;
    } cases[] = {
        {true, "y\n", "buffered, the write fails when flushed before the next read(2)"},
        {false, "y\nn\n", "unbuffered, it has failed already: the next answer read ahead is not taken"},
    };
    for (const Case& c : cases) {
        FedConsole fed(c.script);
        std::FILE* full = std::fopen("/dev/full", "w");
        if (full == nullptr) GTEST_SKIP() << "no /dev/full";
        // Without a buffer, fputs fails on the spot; with one, the text stays in memory and the
        // failure shows only at the flush.
        if (!c.buffered) std::setvbuf(full, nullptr, _IONBF, 0);
        fed.console.output = full;
        EXPECT_EQ(read_answer(fed.console), 'y') << "nothing written yet";
        std::fputs("Is this Correct?", full);
        EXPECT_EQ(read_answer(fed.console), std::nullopt) << c.when;
        // In the buffered case the script is used up after 'y', so a missing answer alone could be
        // plain end of input. The stored ENOSPC shows that the output was the cause.
        EXPECT_EQ(fed.console.output_error, ENOSPC) << c.when;
        std::fclose(full);
    }
}

// A read that fails ends the input as its end does, with the reason kept for
// the exit; a normal end keeps none.
TEST(ConsoleInput, ADirectoryAsInputEndsItWithTheReasonKept) {
    const int directory = open("/", O_RDONLY | O_DIRECTORY);
    ASSERT_GE(directory, 0);
    Console console = make_console(directory, nullptr);
    EXPECT_EQ(read_answer(console), std::nullopt);
    EXPECT_TRUE(console.ended);
    EXPECT_EQ(console.input_error, EISDIR);
    close(directory);

    FedConsole fed("y");
    EXPECT_EQ(read_answer(fed.console), 'y');
    EXPECT_EQ(read_answer(fed.console), std::nullopt);
    EXPECT_EQ(fed.console.input_error, 0) << "the end of a script is no error";
}

}  // namespace
}  // namespace velor
