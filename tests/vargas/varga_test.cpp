#include "vargas/varga_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "base/angles.h"
#include "reckoning/zodiac_division.h"

namespace velor {
namespace {

// The rules read afresh from their words, on degrees: sign s (0 Mesham), d
// degrees into it. Odd signs are Mesham, Mithunam, ...; movable Mesham,
// Katakam, Thula, Makaram; fiery Mesham, Simham, Dhanusam.
int by_rule(int number, int s, double d) {
    const bool odd = s % 2 == 0;
    const int quality = s % 3;  // 0 movable, 1 fixed, 2 dual
    const int element = s % 4;  // 0 fiery, 1 earthy, 2 airy, 3 watery
    auto part = [d](int n) { return static_cast<int>(std::floor(d / (30.0 / n))); };
    auto wrap = [](int x) { return ((x % 12) + 12) % 12; };
    switch (number) {
        case 1: return s;
        case 2: return (part(2) == 0) == odd ? 4 : 3;
        case 3: return wrap(s + 4 * part(3));
        case 4: return wrap(s + 3 * part(4));
        case 7: return wrap((odd ? s : s + 6) + part(7));
        case 9: {
            const int start[] = {s, s + 8, s + 4};
            return wrap(start[quality] + part(9));
        }
        case 10: return wrap((odd ? s : s + 8) + part(10));
        case 12: return wrap(s + part(12));
        case 16: return wrap((quality == 0 ? 0 : quality == 1 ? 4 : 8) + part(16));
        case 20: return wrap((quality == 0 ? 0 : quality == 1 ? 8 : 4) + part(20));
        case 24: return wrap((odd ? 4 : 3) + part(24));
        case 27: return wrap(3 * element + part(27));
        case 30:
            if (odd) return d < 5 ? 0 : d < 10 ? 10 : d < 18 ? 8 : d < 25 ? 2 : 6;
            return d < 5 ? 1 : d < 12 ? 5 : d < 20 ? 11 : d < 25 ? 9 : 7;
        case 40: return wrap((odd ? 0 : 6) + part(40));
        case 45: return wrap((quality == 0 ? 0 : quality == 1 ? 4 : 8) + part(45));
        case 60: return wrap(s + part(60));
        default: return -1;
    }
}

TEST(VargaTable, EveryChartFollowsItsRuleOverRandomLongitudes) {
    std::mt19937_64 draw(20250320);
    std::uniform_real_distribution<double> turn(0.0, 360.0);
    for (const VargaDescriptor& varga : varga_table) {
        int checked = 0;
        for (int i = 0; i < 20000; ++i) {
            const double degrees = turn(draw);
            const int s = static_cast<int>(degrees / 30.0);
            const double d = degrees - 30.0 * s;
            // Within a hair of a part's edge the two readings may round apart.
            const double width = varga.number == 30 ? 1.0 : 30.0 / varga.number;
            const double into = std::fmod(d, width);
            if (into < 1e-7 || width - into < 1e-7) continue;
            const double radians = degrees / degrees_per_radian;
            const int expected = by_rule(varga.number, s, d);
            ASSERT_EQ(varga_sign(varga, radians), expected)
                << varga.code << " at " << degrees << " degrees";
            ASSERT_EQ(chart_sign_index(varga_longitude(varga, radians)), expected)
                << varga.code << " chart longitude at " << degrees << " degrees";
            ++checked;
        }
        EXPECT_GT(checked, 19000) << varga.code;
    }
}

TEST(VargaTable, CodesNamesAndLookups) {
    const int numbers[] = {1, 2, 3, 4, 7, 9, 10, 12, 16, 20, 24, 27, 30, 40, 45, 60};
    for (std::size_t i = 0; i < varga_table.size(); ++i) {
        EXPECT_EQ(varga_table[i].number, numbers[i]);
        EXPECT_EQ(std::string(varga_table[i].code), "D" + std::to_string(numbers[i]));
        ASSERT_TRUE(varga_by_code(varga_table[i].code).has_value());
        EXPECT_EQ(varga_by_code(varga_table[i].code)->number, numbers[i]);
    }
    EXPECT_EQ(varga_by_code("d9")->number, 9);
    EXPECT_FALSE(varga_by_code("D5").has_value());
    EXPECT_FALSE(varga_by_code("9").has_value());
    EXPECT_FALSE(varga_by_code("D").has_value());
    EXPECT_EQ(std::string(navaamsam_varga().code), "D9");
}

// The degrees a body shows in its varga sign are the part's fraction spread
// over the sign: 10.5 degrees of Mesham is half through D10's fourth part
// (Katakam), 15 degrees into it.
TEST(VargaTable, ChartLongitudeSpreadsThePartOverTheSign) {
    const VargaDescriptor d10 = *varga_by_code("D10");
    const double got = body_line_degrees(varga_longitude(d10, 10.5 / degrees_per_radian));
    EXPECT_NEAR(got, 90.0 + 15.0, 1e-6);
    const VargaDescriptor d30 = *varga_by_code("D30");
    // 14 degrees of Vrishabham: 2 of the 8 of Meenam (12 to 20), 7.5 into it.
    const double d30_got = body_line_degrees(varga_longitude(d30, 44.0 / degrees_per_radian));
    EXPECT_NEAR(d30_got, 330.0 + 7.5, 1e-6);
}

}  // namespace
}  // namespace velor
