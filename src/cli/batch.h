#pragma once
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "cli/request.h"

namespace velor {

// The longest batch line taken, line feed not counted. A longer line is
// reported as bad and the rest of it, up to its line feed, is skipped.
inline constexpr std::size_t batch_line_limit = 1024;

struct BatchLine {
    std::array<char, batch_line_limit> text{};
    std::size_t length = 0;
    bool too_long = false;  // the line went on past the limit
};

// Reads the next line, without its line feed and without a carriage return
// before it. False when input has ended (or failed) before a line began.
bool read_batch_line(std::FILE* in, BatchLine& line);

enum class BatchLineKind { skipped, horoscope, bad };

struct BatchLineParse {
    BatchLineKind kind = BatchLineKind::skipped;
    std::string problem;  // bad: what is wrong, naming the field and its form or range
};

// A line "date,time,zone,longitude,latitude,name": the name is all that
// follows the fifth comma and may hold commas; an empty zone is +00:00.
// Blank lines and lines starting with "#" are skipped. A horoscope line
// fills the request, UT entries included.
BatchLineParse parse_batch_line(std::string_view line, HoroscopeRequest& request);

// What holds for every line of one batch. Empty today; a batch-wide option
// goes here and reaches every line through batch_line_output.
struct BatchSettings {};

// Everything one input line gives: line number (from 1) and text as read, the
// settings of the batch; what goes to standard output is appended to out (a
// JSON line), what goes to standard error to err. True when the line was bad.
// Depends on nothing else, so lines can be worked on in any order and on any
// thread, and their outputs joined in input order.
bool batch_line_output(long number, const BatchLine& line, const BatchSettings& settings,
                       std::string& out, std::string& err);

// True when the banner line and the closing notice are as built; a batch
// checks them once, before its first line (nothing in a batch can alter them).
bool batch_texts_unaltered(std::FILE* err);

// Casts one horoscope for each line of in and writes each as one JSON line
// to out, in input order; each bad line gets one message on err with its line
// number, and the batch goes on. Returns 1 if any line was bad or a stream
// failed (output that cannot be written ends the batch at once), else 0.
int run_batch(std::FILE* in, std::FILE* out, std::FILE* err,
              const BatchSettings& settings = BatchSettings{});

}  // namespace velor
