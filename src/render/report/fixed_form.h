#pragma once
#include <bit>
#include <cstdint>

namespace velor {

// printf's "%.<precision>f" of a double below 2^31 in magnitude with at most
// three decimals, in exact integer arithmetic: the double's fields give its
// value exactly as m / 2^shift, m below 2^53; q = m * 10^precision / 2^shift
// is rounded to the nearest whole number, a tie to the even one, as printf
// rounds the exact value in the default rounding mode; q's digits with the
// point before the last `precision` of them, and the sign of the double
// (so -0.0 and small negative values that round to zero keep their minus,
// as in printf), are the text. Inline, so that a constant precision unrolls.

// The digits of q and the sign written backward before end, the point
// before the last `precision` (0 to 3) of them; returns the start of the
// text.
template <typename Unsigned>
[[gnu::always_inline]] inline char* fixed_form_backward(char* end, Unsigned q, int precision,
                                                       bool negative) {
    char* start = end;
    // Spelt out rather than looped, so that a constant precision leaves
    // straight-line code.
    switch (precision) {
        case 3:
            *--start = static_cast<char>('0' + q % 10);
            q /= 10;
            [[fallthrough]];
        case 2:
            *--start = static_cast<char>('0' + q % 10);
            q /= 10;
            [[fallthrough]];
        case 1:
            *--start = static_cast<char>('0' + q % 10);
            q /= 10;
            *--start = '.';
            break;
        default:
            break;
    }
    do {
        *--start = static_cast<char>('0' + q % 10);
        q /= 10;
    } while (q != 0);
    if (negative) *--start = '-';
    return start;
}

// The text written backward before end (at most 15 characters); returns its
// start, or null when the value or the precision is outside the range above
// (infinities and NaNs among them).
[[gnu::always_inline]] inline char* small_fixed_form(char* end, double value, int precision) {
    constexpr std::uint64_t scale[] = {1, 10, 100, 1000};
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
    if (q <= 0xffffffff)
        return fixed_form_backward(end, static_cast<std::uint32_t>(q), precision, negative);
    return fixed_form_backward(end, q, precision, negative);
}

}  // namespace velor
