#pragma once
#include <array>
#include <cstdio>
#include <functional>
#include <optional>

namespace velor {

// The one input layer of the dialogue. Answers and keys come from the same
// file descriptor through the same buffer, so whatever was read ahead by one
// kind of read is what the other kind reads next: on a terminal and through
// a pipe alike.
struct Console {
    int input = 0;
    std::FILE* output = nullptr;
    std::array<unsigned char, 512> buffer{};
    int start = 0;  // next unread byte of the buffer
    int end = 0;    // one past the last byte read into the buffer
    // The line of the last answer has not been read to its line feed yet.
    bool rest_of_line_unread = false;
    bool ended = false;  // read(2) reported end of input or an error
    // The errno of a failure to read the input (a directory, an I/O error),
    // 0 when it ended normally or has not ended: the end is then no success.
    int input_error = 0;
    bool terminal = false;  // the input is a terminal, not a script
    // The errno of the first failure to write the output (a closed pipe, a
    // full disk, a closed descriptor), 0 while every write went through.
    // Input counts as ended from then on: a dialogue nobody can see ends.
    int output_error = 0;
    // Called when a signal interrupted the wait for input, before waiting
    // again: the line editor redraws its field here when the program was
    // continued after a stop.
    std::function<void()> on_interrupt;
};

inline constexpr int end_of_input = -1;

Console make_console(int input, std::FILE* output);

// The next byte of input (0 .. 255) or end_of_input. Output is flushed
// before every read(2), so a prompt is visible while the program waits; when
// that fails, input is taken as ended (see output_error). Input that is not
// ready on a non-blocking descriptor is waited for, not taken as its end. A
// carriage return and the line feed after it, in a script, are one line
// feed: one Enter, as a terminal sends it.
int read_byte(Console& console);

// Discards what remains of the line of the last answer, up to and including
// its line feed. Bytes after that line, typed ahead, are kept.
void discard_rest_of_line(Console& console);

// A one-character answer: the rest of the last answer's line is discarded,
// then the answer is the first character of the next line (a line feed for a
// bare Enter). Nothing when input has ended.
std::optional<char> read_answer(Console& console);

// One key for the line editor: a byte, with every escape sequence (extended
// keys such as arrows, Home or function keys) skipped whole. An Escape that
// nothing follows within a tenth of a second is the Escape key pressed alone:
// skipped too, leaving the next key press to stand on its own. end_of_input
// when input has ended.
int read_key(Console& console);

}  // namespace velor
