#include "report/line_text.h"

#include <charconv>
#include <cstdio>

namespace velor {

LineText::LineText(std::span<char> buffer) : buffer_(buffer) {}

LineText& LineText::text(std::string_view piece) {
    const std::size_t room = buffer_.empty() ? 0 : buffer_.size() - 1 - length_;
    const std::size_t kept = piece.size() < room ? piece.size() : room;
    for (std::size_t i = 0; i < kept; ++i) buffer_[length_ + i] = piece[i];
    length_ += kept;
    return *this;
}

void LineText::padded(std::string_view digits, int width) {
    static constexpr std::string_view blanks = "                                ";
    for (int pad = width - static_cast<int>(digits.size()); pad > 0;) {
        const int n = pad < static_cast<int>(blanks.size()) ? pad : static_cast<int>(blanks.size());
        text(blanks.substr(0, static_cast<std::size_t>(n)));
        pad -= n;
    }
    text(digits);
}

LineText& LineText::integer(long value, int width) {
    char digits[24];
    const auto r = std::to_chars(digits, digits + sizeof digits, value);
    padded(std::string_view(digits, static_cast<std::size_t>(r.ptr - digits)), width);
    return *this;
}

LineText& LineText::fixed(double value, int precision, int width) {
    // The C++ standard defines to_chars with a precision as printf's
    // conversion of the same precision; the widest double in the fixed form
    // has 309 digits before the point.
    char digits[352];
    const auto r = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed,
                                 precision);
    if (r.ec == std::errc()) {
        padded(std::string_view(digits, static_cast<std::size_t>(r.ptr - digits)), width);
    } else {
        const int n = std::snprintf(digits, sizeof digits, "%*.*f", width, precision, value);
        if (n > 0) {
            const auto kept = static_cast<std::size_t>(n) < sizeof digits ? static_cast<std::size_t>(n)
                                                                          : sizeof digits - 1;
            text(std::string_view(digits, kept));
        }
    }
    return *this;
}

void LineText::terminate() {
    if (!buffer_.empty()) buffer_[length_] = '\0';
}

}  // namespace velor
