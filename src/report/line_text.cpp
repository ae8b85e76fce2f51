#include "report/line_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace velor {

LineText::LineText(std::span<char> buffer) : buffer_(buffer) {}

LineText& LineText::text(std::string_view piece) {
    const std::size_t room = buffer_.empty() ? 0 : buffer_.size() - 1 - length_;
    const std::size_t kept = piece.size() < room ? piece.size() : room;
    if (kept > 0) std::memcpy(buffer_.data() + length_, piece.data(), kept);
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

namespace {

// printf's fixed form of a double below 2^31 in magnitude with at most three
// decimals: the exact binary value times 10^precision, rounded to the nearest
// whole number, a tie to the even one (printf rounds the exact value so, in
// the default rounding mode), in 64-bit integers. Returns the end of the
// text, or null when the value is outside that range.
char* small_fixed(char* out, double value, int precision) {
    if (!std::isfinite(value) || precision < 0 || precision > 3) return nullptr;
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);  // [0.5, 1)
    if (exponent > 31) return nullptr;
    static constexpr std::uint64_t scale[] = {1, 10, 100, 1000};
    // |value| = m / 2^shift exactly, m below 2^53; m * 1000 stays below 2^63.
    const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = 53 - exponent;
    const std::uint64_t n = m * scale[precision];
    std::uint64_t q = 0;
    if (shift < 64) {
        q = n >> shift;
        const std::uint64_t rest = n & ((std::uint64_t{1} << shift) - 1);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        if (rest > half || (rest == half && (q & 1) != 0)) ++q;
    }  // else n / 2^shift is below a half: 0
    if (std::signbit(value)) *out++ = '-';
    out = std::to_chars(out, out + 24, q / scale[precision]).ptr;
    if (precision > 0) {
        *out++ = '.';
        std::uint64_t decimals = q % scale[precision];
        for (int i = precision - 1; i >= 0; --i) {
            out[i] = static_cast<char>('0' + decimals % 10);
            decimals /= 10;
        }
        out += precision;
    }
    return out;
}

}  // namespace

LineText& LineText::fixed(double value, int precision, int width) {
    char small[48];
    if (char* end = small_fixed(small, value, precision)) {
        padded(std::string_view(small, static_cast<std::size_t>(end - small)), width);
        return *this;
    }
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
