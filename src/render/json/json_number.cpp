#include "json/json_number.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace velor {
namespace {

// GCC's 128-bit integer, outside ISO C++.
__extension__ typedef unsigned __int128 u128;

constexpr std::uint64_t ten16 = 10'000'000'000'000'000;
constexpr std::uint64_t ten17 = 100'000'000'000'000'000;

// The powers of five a value is scaled by: 5^32 times a 53-bit significand
// still fits in 128 bits.
constexpr int largest_power = 32;
constexpr std::array<u128, largest_power + 1> powers_of_five = [] {
    std::array<u128, largest_power + 1> p{};
    p[0] = 1;
    for (std::size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * 5;
    return p;
}();

// The 17 significant digits of |value| rounded as printf rounds them (to
// nearest, a tie to the even digit, on the exact binary value) and the
// decimal exponent of the first: |value| ~ digits * 10^(exponent - 16).
// Done here for 2^-50 <= |value| < 2^56 (about 8.9e-16 to 7.2e16), where
// the scaled value m * 5^k * 2^(e + k) is held exactly in 128 bits; false
// elsewhere.
bool seventeen_digits(std::uint64_t bits, std::uint64_t& digits, int& exponent) {
    const int binary_exponent = static_cast<int>((bits >> 52) & 0x7FF) - 1023;
    if (binary_exponent < -50 || binary_exponent > 55) return false;
    const std::uint64_t significand = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int e = binary_exponent - 52;  // |value| = significand * 2^e
    // floor(binary_exponent * log10(2)) as a first guess; the loop below
    // moves it to the exponent whose scaled value has 17 digits.
    int x = (binary_exponent * 78913) >> 18;
    for (;;) {
        const int k = 16 - x;  // the value times 10^k has 17 digits before the point
        if (k < 0 || k > largest_power) return false;
        const u128 scaled = u128{significand} * powers_of_five[static_cast<std::size_t>(k)];
        const int shift = -(e + k);
        const u128 whole = shift <= 0 ? scaled << -shift : scaled >> shift;
        if (whole < ten16) {
            --x;
            continue;
        }
        if (whole >= ten17) {
            ++x;
            continue;
        }
        auto d = static_cast<std::uint64_t>(whole);
        if (shift > 0) {
            // To nearest, a tie to even: half less one added, and one more
            // for an odd whole part, carries into the whole part exactly
            // when the rest is above half, or is half and the part odd.
            const u128 half = u128{1} << (shift - 1);
            d = static_cast<std::uint64_t>((scaled + (half - 1) + (d & 1)) >> shift);
        }
        if (d == ten17) {
            // 99999999999999999.5 and above round up to the next power of ten.
            d = ten16;
            ++x;
        }
        digits = d;
        exponent = x;
        return true;
    }
}


// Eight decimal digits of n < 10^8, leading zeros kept, worked out in the
// lanes of one word: two lanes of four digits, four of two, eight of one.
// x / 100 is x * 10486 >> 20 for x < 10^4, and x / 10 is x * 103 >> 10 for
// x < 100; no lane's product reaches the next lane.
inline void eight_digits(char* to, std::uint32_t n) {
    static_assert(std::endian::native == std::endian::little, "the first digit in the lowest byte");
    const std::uint64_t fours = (n / 10000) | (std::uint64_t{n % 10000} << 32);
    const std::uint64_t hundreds = ((fours * 10486) >> 20) & 0x0000007F0000007F;
    const std::uint64_t twos = hundreds | ((fours - 100 * hundreds) << 16);
    const std::uint64_t tens = ((twos * 103) >> 10) & 0x000F000F000F000F;
    const std::uint64_t ones = tens | ((twos - 10 * tens) << 8);
    const std::uint64_t text = ones + 0x3030303030303030;
    std::memcpy(to, &text, sizeof text);
}

}  // namespace

char* seventeen_digit_text(char* first, double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    if ((bits << 1) == 0) {
        if (negative) *first++ = '-';
        *first++ = '0';
        return first;
    }
    std::uint64_t digits = 0;
    int x = 0;
    if (!seventeen_digits(bits, digits, x)) {
        // The far ends of the range (and the subnormals): the library's exact
        // conversion, which is printf's "%.17g" in the C locale.
        return std::to_chars(first, first + seventeen_digit_room, value,
                             std::chars_format::general, 17)
            .ptr;
    }
    // Seventeen digits, and room after them for the fixed form's copy of a
    // whole run of sixteen from wherever the point falls.
    char d[17 + 16] = {};
    const std::uint64_t top = digits / 100'000'000;  // the first nine digits
    d[0] = static_cast<char>('0' + top / 100'000'000);
    eight_digits(d + 1, static_cast<std::uint32_t>(top % 100'000'000));
    eight_digits(d + 9, static_cast<std::uint32_t>(digits % 100'000'000));
    int last = 16;  // the last digit kept: "%g" drops the trailing zeros
    while (d[last] == '0') --last;

    // The text is laid out in whole runs of digits, each copy a fixed size,
    // and its length counted apart; what lies past the length is left over.
    char text[64];
    const int sign = negative ? 1 : 0;
    text[0] = '-';
    char* const body = text + sign;
    int size = 0;
    if (x >= 0 && x < 17) {
        // The fixed form: x + 1 digits, and the rest after the point.
        std::memcpy(body, d, 17);
        std::memcpy(body + x + 2, d + x + 1, 16);
        body[x + 1] = '.';
        size = last > x ? last + 2 : x + 1;
    } else if (x >= -4 && x < 0) {
        // The fixed form below one: "0." and -x - 1 zeros before the digits.
        std::memcpy(body, "0.000", 5);
        std::memcpy(body + 1 - x, d, 17);
        size = 2 - x + last;
    } else {
        // The exponent form: one digit, the point and the rest, at least
        // two digits of exponent (|x| <= 16 here).
        body[0] = d[0];
        body[1] = '.';
        std::memcpy(body + 2, d + 1, 16);
        size = last > 0 ? last + 2 : 1;
        body[size] = 'e';
        body[size + 1] = x < 0 ? '-' : '+';
        std::memcpy(body + size + 2, digit_pairs + 2 * (x < 0 ? -x : x), 2);
        size += 4;
    }
    std::memcpy(first, text, seventeen_digit_room);
    return first + sign + size;
}

}  // namespace velor
