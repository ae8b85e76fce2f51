#pragma once
#include <cstddef>
#include <cstring>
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
    explicit LineText(std::span<char> buffer) : buffer_(buffer) {}

    // %s
    LineText& text(std::string_view piece) {
        const std::size_t kept = piece.size() < room() ? piece.size() : room();
        if (kept > 0) std::memcpy(buffer_.data() + length_, piece.data(), kept);
        length_ += kept;
        return *this;
    }
    // %s of a terminated text, copied as far as its terminator in one pass.
    LineText& c_text(const char* piece) {
        const std::size_t limit = room();
        char* out = buffer_.data() + length_;
        std::size_t n = 0;
        while (n < limit && piece[n] != '\0') {
            out[n] = piece[n];
            ++n;
        }
        length_ += n;
        return *this;
    }
    // %<width>i (%<width>li)
    LineText& integer(long value, int width) {
        // A whole per-cent, a day or an hour: one or two digits.
        if (value >= 0 && value < 100 && width >= 0 && width <= 2 && room() >= 2) {
            char* out = buffer_.data() + length_;
            const auto v = static_cast<int>(value);
            if (v >= 10) {
                out[0] = static_cast<char>('0' + v / 10);
                out[1] = static_cast<char>('0' + v % 10);
                length_ += 2;
            } else if (width == 2) {
                out[0] = ' ';
                out[1] = static_cast<char>('0' + v);
                length_ += 2;
            } else {
                out[0] = static_cast<char>('0' + v);
                length_ += 1;
            }
            return *this;
        }
        return any_integer(value, width);
    }
    // %<width>.<precision>f
    LineText& fixed(double value, int precision, int width);

    // What was kept, and the buffer terminated after it.
    std::string_view view() const { return {buffer_.data(), length_}; }
    void terminate() {
        if (!buffer_.empty()) buffer_[length_] = '\0';
    }

private:
    std::size_t room() const { return buffer_.empty() ? 0 : buffer_.size() - 1 - length_; }
    LineText& any_integer(long value, int width);
    LineText& any_fixed(double value, int precision, int width);

    std::span<char> buffer_;
    std::size_t length_ = 0;
};

}  // namespace velor
