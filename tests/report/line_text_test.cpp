// The page lines are built without printf; each piece must be byte for byte
// what printf's conversion writes. Checked against snprintf itself: every
// rounding boundary of three decimals over a whole turn of degrees, random
// doubles of every magnitude and bit pattern (infinities and NaNs among
// them), every small integer, and the truncation at the buffer's end.
#include "report/line_text.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace velor {
namespace {

std::string printed_fixed(double value, int precision, int width) {
    char text[400];
    const int n = std::snprintf(text, sizeof text, "%*.*f", width, precision, value);
    return std::string(text, static_cast<std::size_t>(n));
}

std::string built_fixed(double value, int precision, int width) {
    std::array<char, 400> buffer{};
    LineText line(buffer);
    line.fixed(value, precision, width);
    return std::string(line.view());
}

// One conversion compared; the first few differences are reported.
void check_fixed(double x, int precision, int width, int& bad) {
    const std::string expected = printed_fixed(x, precision, width);
    const std::string got = built_fixed(x, precision, width);
    if (got != expected && ++bad <= 3)
        ADD_FAILURE() << "%" << width << "." << precision << "f of " << std::hexfloat << x
                      << ": expected '" << expected << "', got '" << got << "'";
}

// The conversions the page uses: %7.3f, %8.3f, %5.2f.
constexpr struct {
    int precision, width;
} fixed_forms[] = {{3, 7}, {3, 8}, {2, 5}};

int fixed_mismatches(double value) {
    int bad = 0;
    for (const auto& f : fixed_forms) {
        const std::string expected = printed_fixed(value, f.precision, f.width);
        const std::string got = built_fixed(value, f.precision, f.width);
        if (got != expected) {
            if (++bad <= 3)
                ADD_FAILURE() << "%" << f.width << "." << f.precision << "f of " << std::hexfloat
                              << value << ": expected '" << expected << "', got '" << got << "'";
        }
    }
    return bad;
}

TEST(LineText, FixedAtEveryRoundingBoundaryOfAWholeTurnAndBesideIt) {
    int bad = 0;
    auto check = [&bad](double x, int precision, int width) {
        check_fixed(x, precision, width, bad);
    };
    // Thousandths for the degrees, hundredths for the thithi.
    for (int k = -1000; k <= 361000; ++k) {
        const double half = (k + 0.5) / 1000.0;
        for (const double x : {half, std::nextafter(half, -1e9), std::nextafter(half, 1e9)})
            check(x, 3, 7);
    }
    for (int k = -100; k <= 3100; ++k) {
        const double half = (k + 0.5) / 100.0;
        for (const double x : {half, std::nextafter(half, -1e9), std::nextafter(half, 1e9)})
            check(x, 2, 5);
    }
    EXPECT_EQ(bad, 0);
}

// The ranges the page prints: a body line's degrees in [0, 360] (%7.3f), the
// header's longitude and latitude in (-180, 180] (%8.3f), the thithi in
// [0, 30) (%5.2f); a million draws in each, every double of the range
// equally likely to be met near any value. And every exact tie there: with
// three decimals the odd multiples of 1/16 (x * 1000 = k + 1/2 exactly), with
// two the odd multiples of 1/8, which printf rounds to the even neighbour.
TEST(LineText, FixedOverThePrintedRangesAndAtEveryExactTie) {
    struct Range {
        double low, high;
        int precision, width;
    };
    constexpr Range ranges[] = {{0.0, 360.0, 3, 7}, {-180.0, 180.0, 3, 8}, {0.0, 30.0, 2, 5}};
    std::mt19937_64 draw(16);
    int bad = 0;
    auto check = [&bad](double x, int precision, int width) {
        check_fixed(x, precision, width, bad);
    };
    for (const Range& r : ranges) {
        std::uniform_real_distribution<double> within(r.low, r.high);
        for (int i = 0; i < 1000000; ++i) check(within(draw), r.precision, r.width);
        const double unit = r.precision == 3 ? 1.0 / 16 : 1.0 / 8;
        for (double tie = r.low + unit; tie < r.high; tie += 2 * unit) {
            check(tie, r.precision, r.width);
            check(-tie, r.precision, r.width);
        }
    }
    EXPECT_EQ(bad, 0);
    // The ties are ties and go to the even neighbour.
    EXPECT_EQ(built_fixed(0.0625, 3, 7), "  0.062");
    EXPECT_EQ(built_fixed(0.1875, 3, 7), "  0.188");
    EXPECT_EQ(built_fixed(0.125, 2, 5), " 0.12");
    EXPECT_EQ(built_fixed(0.375, 2, 5), " 0.38");
}

TEST(LineText, FixedOfRandomDoublesOfEveryMagnitudeAndBitPattern) {
    std::mt19937_64 draw(20261220);
    std::uniform_real_distribution<double> degrees(-720.0, 720.0);
    int bad = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = draw();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        bad += fixed_mismatches(any);
        bad += fixed_mismatches(degrees(draw));
        bad += fixed_mismatches(std::ldexp(degrees(draw), static_cast<int>(draw() % 80) - 40));
    }
    for (const double special : {0.0, -0.0, std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::quiet_NaN(),
                                 -std::numeric_limits<double>::quiet_NaN(),
                                 std::numeric_limits<double>::max(),
                                 std::numeric_limits<double>::denorm_min(), -0.0004, -0.0005, 9.995,
                                 99.995, 359.9995, 1e22, 2147483647.9995, -2147483647.5,
                                 2147483648.0, 0x1p-60, 0x1p-11, -0x1p-11, 0.0625, 0.00049999999999999999})
        bad += fixed_mismatches(special);
    EXPECT_EQ(bad, 0);
}

TEST(LineText, IntegersAsPercentI) {
    for (long v = -20000; v <= 20000; ++v) {
        for (const int width : {0, 2}) {
            char expected[32];
            std::snprintf(expected, sizeof expected, "%*li", width, v);
            std::array<char, 32> buffer{};
            LineText line(buffer);
            line.integer(v, width);
            ASSERT_EQ(std::string(line.view()), expected) << "%" << width << "i of " << v;
        }
    }
    for (const long v : {std::numeric_limits<long>::min(), std::numeric_limits<long>::max()}) {
        std::array<char, 32> buffer{};
        LineText line(buffer);
        EXPECT_EQ(std::string(line.integer(v, 2).view()), std::to_string(v));
    }
}

// As snprintf: the last byte is the terminator's, and what does not fit is
// dropped; a buffer of nothing takes nothing.
TEST(LineText, KeepsWhatFitsAsSnprintfDoes) {
    for (std::size_t size = 0; size <= 40; ++size) {
        std::array<char, 48> printed{};
        std::array<char, 48> built{};
        built.fill('#');
        printed.fill('#');
        std::snprintf(printed.data(), size, "Nakshatram: %s %2i%%, %7.3f", "Rohini", 21, 42.906);
        LineText line(std::span<char>(built.data(), size));
        line.text("Nakshatram: ").text("Rohini").text(" ").integer(21, 2).text("%, ");
        line.fixed(42.906, 3, 7).terminate();
        EXPECT_EQ(built, printed) << "buffer of " << size;
        EXPECT_EQ(line.view().size(), size == 0 ? 0 : std::strlen(printed.data())) << size;
    }
}

}  // namespace
}  // namespace velor
