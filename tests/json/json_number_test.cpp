// The JSON numbers' own "%.17g" writer against printf's, over the values the
// program prints and the ones where a digit writer goes wrong: the ties at
// the seventeenth digit, the neighbours of the powers of ten, the edges of
// its exact range and everything beyond them.
#include "json/json_number.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <string>

namespace velor {
namespace {

using Draw = std::function<double(std::mt19937_64&)>;

double uniform(std::mt19937_64& g, double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(g);
}

// A double whose exact value times 10^k is n + 1/2 with 17 digits in n:
// an odd t times 2^-(k + 1) with 5^k dividing 2n + 1. Such a t exists only
// while 5^k is at most 2n + 1 < 2e17, that is for k up to 24.
double seventeenth_digit_tie(std::mt19937_64& g) {
    const int k = 2 + static_cast<int>(g() % 23);
    const double scale = std::pow(5.0, k);
    const double low = std::max(1.0, std::ceil(2e16 / scale));
    const double high = std::min(9007199254740991.0, std::floor(2e17 / scale));
    const auto t = static_cast<std::uint64_t>(uniform(g, low, high)) | 1;
    return std::ldexp(static_cast<double>(t), -(k + 1));
}

// A power of ten and up to 40 steps of one unit in the last place either side.
double near_power_of_ten(std::mt19937_64& g) {
    double v = std::pow(10.0, static_cast<int>(g() % 44) - 22);
    const int steps = static_cast<int>(g() % 81) - 40;
    for (int s = 0; s < std::abs(steps); ++s) v = std::nextafter(v, steps < 0 ? 0.0 : HUGE_VAL);
    return v;
}

// A significand at 2^p for p from -70 to 75: past both edges of the exact range.
double any_significand(std::mt19937_64& g) {
    const double m = 1.0 + static_cast<double>(g() >> 12) / 4503599627370496.0;
    return std::ldexp(m, static_cast<int>(g() % 146) - 70);
}

TEST(SeventeenDigitText, IsPrintfsSeventeenDigitForm) {
    struct Kind {
        const char* what;
        Draw draw;
    } kinds[] = {
        {"any bit pattern", [](auto& g) { return std::bit_cast<double>(g()); }},
        {"degrees 0..360", [](auto& g) { return uniform(g, 0.0, 360.0); }},
        {"radians -7..7", [](auto& g) { return uniform(g, -7.0, 7.0); }},
        {"percent and thithi 0..100", [](auto& g) { return uniform(g, 0.0, 100.0); }},
        {"days of +-6000 years", [](auto& g) { return uniform(g, -2.2e6, 2.2e6); }},
        {"below 1e-3", [](auto& g) { return uniform(g, 0.0, 1e-3); }},
        {"ties at the 17th digit", seventeenth_digit_tie},
        {"beside the ties",
         [](auto& g) { return std::nextafter(seventeenth_digit_tie(g), g() % 2 ? 0.0 : 1.0); }},
        {"beside a power of ten", near_power_of_ten},
        {"a significand at 2^-70..2^75", any_significand},
        {"integers", [](auto& g) { return static_cast<double>(static_cast<std::int64_t>(g()) >> (g() % 64)); }},
        {"short decimals",
         [](auto& g) { return static_cast<double>(g() % 1000000000) / std::pow(10.0, g() % 12); }},
        {"subnormals", [](auto& g) { return std::bit_cast<double>(g() >> 12); }},
    };
    std::mt19937_64 g(20261220);
    for (const Kind& kind : kinds) {
        for (int i = 0; i < 200000; ++i) {
            double v = kind.draw(g);
            if (!std::isfinite(v)) continue;
            if (g() % 2) v = -v;
            char expected[40];
            std::snprintf(expected, sizeof expected, "%.17g", v);
            char got[seventeen_digit_room + 1];
            *seventeen_digit_text(got, v) = '\0';
            ASSERT_STREQ(got, expected) << kind.what << ", the value " << std::hexfloat << v;
        }
    }
}

TEST(SeventeenDigitText, TheFormsAtTheirEdges) {
    // Expected texts: printf's "%.17g" (glibc).
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {1.0, "1"},
        {360.0, "360"},
        {0.1, "0.10000000000000001"},
        {1e-4, "0.0001"},                       // the smallest exponent in the fixed form
        {9.9999999999999991e-5, "9.9999999999999991e-05"},
        {1e-5, "1.0000000000000001e-05"},
        {1e16, "10000000000000000"},
        {99999999999999984.0, "99999999999999984"},  // the largest 17-digit fixed form
        {1e17, "1e+17"},
        {1000000000000000.25, "1000000000000000.2"},  // a tie to the even digit
        {1000000000000000.75, "1000000000000000.8"},
        {-1.7976931348623157e308, "-1.7976931348623157e+308"},
        {5e-324, "4.9406564584124654e-324"},
        {std::ldexp(1.0, -50), "8.8817841970012523e-16"},
        {std::ldexp(1.0, 56), "72057594037927936"},
    };
    for (const Case& c : cases) {
        char got[seventeen_digit_room + 1];
        *seventeen_digit_text(got, c.value) = '\0';
        EXPECT_STREQ(got, c.text) << std::hexfloat << c.value;
    }
}

}  // namespace
}  // namespace velor
