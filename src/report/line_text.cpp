#include "report/line_text.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>

namespace velor {
namespace {

constexpr std::string_view blanks = "                                ";

// The piece after as many blanks as make it width characters long.
void right_aligned(LineText& line, std::string_view piece, int width) {
    for (int pad = width - static_cast<int>(piece.size()); pad > 0;) {
        const int n = pad < static_cast<int>(blanks.size()) ? pad : static_cast<int>(blanks.size());
        line.text(blanks.substr(0, static_cast<std::size_t>(n)));
        pad -= n;
    }
    line.text(piece);
}

// A number's characters are written backward from the end of a field that
// starts out blank, so that a width up to the field's size takes its blanks
// from the field in the same copy as the number.
constexpr int field_size = 32;

struct Field {
    char cells[field_size];
    Field() { std::memset(cells, ' ', sizeof cells); }
    char* end() { return cells + field_size; }
};

void right_aligned(LineText& line, Field& field, const char* start, int width) {
    const auto length = static_cast<int>(field.end() - start);
    if (width > length && width <= field_size) start = field.end() - width;
    right_aligned(line, std::string_view(start, static_cast<std::size_t>(field.end() - start)), width);
}

template <typename Unsigned>
char* digits_backward(char* end, Unsigned value) {
    do {
        *--end = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    return end;
}

// The fixed form's characters of q / 10^precision, written backward before
// end, with the sign.
template <typename Unsigned>
char* fixed_backward(char* end, Unsigned q, int precision, bool negative) {
    char* start = end;
    if (precision > 0) {
        for (int i = 0; i < precision; ++i) {
            *--start = static_cast<char>('0' + q % 10);
            q /= 10;
        }
        *--start = '.';
    }
    start = digits_backward(start, q);
    if (negative) *--start = '-';
    return start;
}

// printf's fixed form of a double below 2^31 in magnitude with at most three
// decimals, written backward before end: the exact binary value times
// 10^precision, rounded to the nearest whole number, a tie to the even one
// (printf rounds the exact value so, in the default rounding mode), in 64-bit
// integers. The double's fields give it exactly as m / 2^shift. Returns the
// start of the text, or null when the value is outside that range.
char* small_fixed(char* end, double value, int precision) {
    static constexpr std::uint64_t scale[] = {1, 10, 100, 1000};
    if (precision < 0 || precision > 3) return nullptr;
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto biased_exponent = static_cast<int>((bits >> 52) & 0x7ff);
    // 1053 is the exponent field of [2^30, 2^31); above it lie the larger
    // values, the infinities and the NaNs.
    if (biased_exponent > 1053) return nullptr;
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    int shift = 1074;  // subnormal or zero: m / 2^1074
    if (biased_exponent != 0) {
        m |= std::uint64_t{1} << 52;
        shift = 1075 - biased_exponent;  // at least 22
    }
    // m is below 2^53, so m * 1000 stays below 2^63.
    const std::uint64_t n = m * scale[precision];
    std::uint64_t q = 0;
    if (shift < 64) {
        q = n >> shift;
        const std::uint64_t rest = n & ((std::uint64_t{1} << shift) - 1);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        if (rest > half || (rest == half && (q & 1) != 0)) ++q;
    }  // else n / 2^shift is below a half: 0
    const bool negative = (bits >> 63) != 0;
    // The page's numbers, below 4294967.295, take the shorter arithmetic.
    if (q <= 0xffffffff) return fixed_backward(end, static_cast<std::uint32_t>(q), precision, negative);
    return fixed_backward(end, q, precision, negative);
}

}  // namespace

LineText& LineText::any_integer(long value, int width) {
    Field field;
    // The magnitude in unsigned arithmetic, which the most negative long has.
    const auto magnitude = value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                     : static_cast<std::uint64_t>(value);
    char* start = digits_backward(field.end(), magnitude);
    if (value < 0) *--start = '-';
    right_aligned(*this, field, start, width);
    return *this;
}

LineText& LineText::fixed(double value, int precision, int width) {
    Field field;
    if (const char* start = small_fixed(field.end(), value, precision)) {
        right_aligned(*this, field, start, width);
        return *this;
    }
    return any_fixed(value, precision, width);
}

LineText& LineText::any_fixed(double value, int precision, int width) {
    // The C++ standard defines to_chars with a precision as printf's
    // conversion of the same precision; the widest double in the fixed form
    // has 309 digits before the point.
    char digits[352];
    const auto r = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed,
                                 precision);
    if (r.ec == std::errc()) {
        right_aligned(*this, std::string_view(digits, static_cast<std::size_t>(r.ptr - digits)), width);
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

}  // namespace velor
