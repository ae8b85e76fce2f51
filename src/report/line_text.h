#pragma once
#include <cstddef>
#include <span>
#include <string_view>

namespace velor {

// The text of one page line built in a caller's buffer, piece by piece, each
// piece exactly as the printf conversion named beside it writes it (in the C
// locale), without going through printf's format interpreter. Like snprintf,
// it keeps the last byte of the buffer for the terminator and drops what
// does not fit.
class LineText {
public:
    explicit LineText(std::span<char> buffer);

    LineText& text(std::string_view piece);                   // %s
    LineText& integer(long value, int width);                  // %<width>i (%<width>li)
    LineText& fixed(double value, int precision, int width);   // %<width>.<precision>f

    // What was kept, and the buffer terminated after it.
    std::string_view view() const { return {buffer_.data(), length_}; }
    void terminate();

private:
    void padded(std::string_view digits, int width);

    std::span<char> buffer_;
    std::size_t length_ = 0;
};

}  // namespace velor
