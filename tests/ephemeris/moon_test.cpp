/*
 * Checks the Moon's position and mean node against worked decimals, then against exact bits, and
 * checks the series tables behind them. The decimal cases show that the results are right, while
 * the bit cases show that they have not moved at all. The shorter routes, without parallax or with
 * the longitude alone, must agree exactly with moon_position over a wide sweep of instants. Table
 * tests check row counts, sample rows and the link between each factor and its multiple of M, so a
 * typing error can be traced to its row.
 */
#include "ephemeris/moon.h"

#include <gtest/gtest.h>

#include <string>

#include "ephemeris/moon_series.h"
#include "ephemeris/nutation.h"

namespace velor {
namespace {

// Times count days from noon on 1900 January 0, with seconds after that noon. For example, {36544,
// 60240} is 16 h 44 min after noon on 2000 January 20, which is 04:44 on the 21st. The longitude
// before nutation is not a field of BodyPosition; the test derives it.
struct MoonCase {
    const char* source;
    DayTime t;
    double longitude_before_nutation;
    double longitude;
    double latitude;
    double mean_anomaly;
    double parallax;
};

// EXPECT_NEAR accepts a difference equal to the tolerance, so passing 0.0 demands equal values.
// The bit tests use it that way and still get the expected value, the result and the difference in
// the message.
void expect_close(const char* source, const char* field, double expected, double got,
                  double tolerance) {
    EXPECT_NEAR(got, expected, tolerance)
        << source << " " << field << ": expected " << expected << ", got " << got
        << ", difference " << got - expected;
}

TEST(MoonPosition, WorkedRecords) {
    // All values in radians, quoted to seven decimals.
    const MoonCase cases[] = {
        {"epoch 1900 January 0.5", {0, 0}, 4.6302437, 4.6303279, 0.0080498, -1.1152335,
         0.0172162},
        {"2000 January 21 04:44 UT, full moon", {36544, 60240}, 2.1025507, 2.1024870,
         -0.0051922, 0.5639763, 0.0176803},
    };
    // Half a unit of the seventh decimal, the most that rounding the quoted values can account
    // for.
    const double tol = 5e-8;
    for (const MoonCase& c : cases) {
        const BodyPosition moon = moon_position(c.t);
        // moon_position returns the longitude with nutation already added, so it is taken off
        // again at the same instant. At the epoch the two quoted longitudes differ by 4.6303279 -
        // 4.6302437 = 0.0000842 radians.
        const double before = moon.longitude - nutation(c.t).longitude;
        expect_close(c.source, "longitude before nutation", c.longitude_before_nutation, before,
                     tol);
        expect_close(c.source, "longitude", c.longitude, moon.longitude, tol);
        expect_close(c.source, "latitude", c.latitude, moon.latitude, tol);
        expect_close(c.source, "mean anomaly", c.mean_anomaly, moon.mean_anomaly, tol);
        expect_close(c.source, "parallax", c.parallax, moon.parallax, tol);
    }
}

TEST(MoonPosition, LongitudesInDegrees) {
    // Nine digits are enough: the cut changes 265 degrees by less than 1e-7, far below the 5e-6
    // allowed.
    constexpr double deg_per_rad = 57.2957795;
    const DayTime epoch = {0, 0};
    const DayTime full_moon = {36544, 60240};
    expect_close("epoch", "longitude before nutation, degrees", 265.29342,
                 (moon_position(epoch).longitude - nutation(epoch).longitude) * deg_per_rad,
                 5e-6);
    expect_close("2000 January 21", "longitude before nutation, degrees", 120.46728,
                 (moon_position(full_moon).longitude - nutation(full_moon).longitude) *
                     deg_per_rad,
                 5e-6);
}

// Leaving the parallax out changes no other field by a bit.
TEST(MoonPosition, WithoutParallaxTheSameLongitudeLatitudeAndAnomaly) {
    // The days run from -2700000 to 2701199. Since 7919 has no factor in common with 86400, the
    // second of the day does not repeat within the loop, so times of day are sampled as well as
    // dates.
    for (int i = 0; i < 3000; ++i) {
        const DayTime t{-2700000 + i * 1801, (i * 7919) % 86400};
        const BodyPosition full = moon_position(t);
        const BodyPosition part = moon_position_without_parallax(t);
        // ASSERT stops at the first instant that differs, which keeps one fault from printing
        // thousands of lines.
        ASSERT_EQ(part.longitude, full.longitude) << "day " << t.day;
        ASSERT_EQ(part.latitude, full.latitude) << "day " << t.day;
        ASSERT_EQ(part.mean_anomaly, full.mean_anomaly) << "day " << t.day;
        ASSERT_EQ(part.parallax, 0.0) << "day " << t.day;
    }
}

// The longitude alone is moon_position's to the bit (the searches of the
// limbs rely on it to find the seconds the whole position would).
TEST(MoonLongitude, TheBitsOfMoonPositionsLongitude) {
    // A finer step of 283 days gives 20000 instants, from day -2800000 to 2859717. The largest
    // product, 19999 * 7919, still fits in a 32-bit int.
    for (int i = 0; i < 20000; ++i) {
        const DayTime t{-2800000 + i * 283, (i * 7919) % 86400};
        ASSERT_EQ(moon_longitude(t), moon_position(t).longitude)
            << "day " << t.day << " second " << t.seconds;
    }
}

// To the last bit: the values of the build that summed the series row by row
// from the table (commit d338528), at both ends of the admitted years and
// between. A regrouped sum, a contracted multiply-add or a sine and cosine
// paired into one sincos shows here first; no output prints the parallax.
TEST(MoonPosition, TheBitsOfTheRowByRowSums) {
    // Hexadecimal literals state a double exactly, with no decimal rounding between the recorded
    // value and the test. The initializers are positional: longitude, latitude, mean anomaly,
    // parallax. Two of the instants are those of WorkedRecords, so 0x1.28574adcec97ep+2 is the
    // 4.6303279 quoted there.
    struct ExactCase {
        DayTime t;
        BodyPosition expected;
    } cases[] = {
        {{-2885050, 3600},
         {0x1.1bdc0c9ec5285p+2, -0x1.4b6f4e841834dp-5, -0x1.9031debf9503cp+0,
          0x1.124438d562f4ap-6}},
        {{-1200000, 43210},
         {0x1.5ead012462a4cp+1, 0x1.61a1eb2252d01p-4, -0x1.5b883002b9c09p-1,
          0x1.1865ddf078d7dp-6}},
        {{0, 0},
         {0x1.28574adcec97ep+2, 0x1.07c692bbbe207p-7, -0x1.1d7ff13f5fde2p+0,
          0x1.1a11d2376e0cfp-6}},
        {{36544, 60240},
         {0x1.0d1e4b5473d4bp+1, -0x1.54463a8bb348dp-8, 0x1.20c17ee46e984p-1,
          0x1.21acc07f07f6dp-6}},
        {{1497860, 86399},
         {0x1.20df5bad78124p-1, -0x1.58399bf1f3d96p-4, -0x1.d42e2e6bbfe38p+0,
          0x1.0cbc80dc4e949p-6}},
    };
    for (const ExactCase& c : cases) {
        const BodyPosition got = moon_position(c.t);
        // The string needs a name because expect_close receives only a pointer to its characters,
        // which must stay valid through all four calls.
        const std::string at = "day " + std::to_string(c.t.day) + " " +
                               std::to_string(c.t.seconds);
        expect_close(at.c_str(), "longitude", c.expected.longitude, got.longitude, 0.0);
        expect_close(at.c_str(), "latitude", c.expected.latitude, got.latitude, 0.0);
        expect_close(at.c_str(), "mean anomaly", c.expected.mean_anomaly, got.mean_anomaly, 0.0);
        expect_close(at.c_str(), "parallax", c.expected.parallax, got.parallax, 0.0);
    }
}

TEST(MoonMeanNode, EpochNodeComesBackNegative) {
    // 259.183275 degrees is brought to -100.816725 before conversion.
    EXPECT_EQ(moon_mean_node({0, 0}), (259.183275 - 360.0) * 0.01745329252);
    // The first check repeats the reduction and the shortened conversion constant, so it must
    // match to the bit; a constant with more digits could break it. This one compares the result
    // with a separately quoted decimal.
    EXPECT_NEAR(moon_mean_node({0, 0}), -1.7595837923, 5e-11);
}

TEST(MoonMeanNode, RegressesAboutNineteenDegreesAYear) {
    // The node takes 6798.363307 days per turn, moving backwards.
    const double start = moon_mean_node({36525, 0});
    // A hundred days give -100 / 6798.363307 of a turn, about -0.0924 radians or -5.3 degrees. The
    // plain subtraction holds only while the angle does not wrap between the two days, so choose
    // any new dates with that in mind.
    const double later = moon_mean_node({36525 + 100, 0});
    EXPECT_NEAR(later - start, -100.0 / 6798.363307 * 6.283185308, 1e-6);
}

// A lost row with a tiny coefficient might slip under the decimal tolerances; the count shows it
// directly.
TEST(MoonSeries, RowCounts) {
    EXPECT_EQ(longitude_series.size(), 50u);
    EXPECT_EQ(latitude_series.size(), 45u);
    EXPECT_EQ(parallax_series.size(), 30u);
}

struct RowCase {
    const char* source;
    MoonTerm got;
    MoonTerm expected;
};

TEST(MoonSeries, SampleRowsAsPublished) {
    // The expected rows are positional: coefficient, factor, d, m, m_moon, f. Labels count from 1,
    // so row 29 is index 28. Rows with negative multiples and with each of the three factors are
    // included, where a slip of sign or factor is easiest to make.
    const RowCase cases[] = {
        {"longitude row 1", longitude_series[0], {6.28875, MoonFactor::one, 0, 0, 1, 0}},
        {"longitude row 2", longitude_series[1], {1.274018, MoonFactor::one, 2, 0, -1, 0}},
        {"longitude row 29", longitude_series[28], {0.002602, MoonFactor::one, -2, 0, 1, -2}},
        {"longitude row 43", longitude_series[42],
         {0.000704, MoonFactor::e_squared, -2, -2, 1, 0}},
        {"longitude row 50, added last", longitude_series[49],
         {0.000717, MoonFactor::e_squared, 0, -2, 1, 0}},
        {"latitude row 1", latitude_series[0], {5.128189, MoonFactor::one, 0, 0, 0, 1}},
        {"latitude row 14", latitude_series[13], {0.003372, MoonFactor::e, -2, -1, 0, 1}},
        {"latitude row 44", latitude_series[43],
         {0.000306, MoonFactor::e_squared, 2, -2, 0, -1}},
        {"latitude row 45", latitude_series[44], {-0.000283, MoonFactor::one, 0, 0, 1, 3}},
        {"parallax row 1", parallax_series[0], {0.051818, MoonFactor::one, 0, 0, 1, 0}},
        {"parallax row 2", parallax_series[1], {0.009531, MoonFactor::one, 2, 0, -1, 0}},
        {"parallax row 28", parallax_series[27],
         {0.000026, MoonFactor::e_squared, 2, -2, 0, 0}},
        {"parallax row 30", parallax_series[29], {0.000019, MoonFactor::e, 4, -1, -1, 0}},
    };
    for (const RowCase& c : cases) {
        EXPECT_EQ(c.got.coefficient, c.expected.coefficient) << c.source;
        EXPECT_EQ(c.got.factor, c.expected.factor) << c.source;
        EXPECT_EQ(c.got.d, c.expected.d) << c.source;
        EXPECT_EQ(c.got.m, c.expected.m) << c.source;
        EXPECT_EQ(c.got.m_moon, c.expected.m_moon) << c.source;
        EXPECT_EQ(c.got.f, c.expected.f) << c.source;
    }
}

// The factor follows the Sun's mean anomaly: E once per multiple of M.
TEST(MoonSeries, FactorMatchesMultipleOfSunMeanAnomaly) {
    // Taking the series as auto lets one check serve all three tables.
    auto check = [](const char* name, const auto& series) {
        for (std::size_t i = 0; i < series.size(); ++i) {
            // The sign of the multiple does not affect the factor. Longitude row 43 has m = -2, so
            // its size is 2 and it needs e_squared; latitude row 14 has m = -1 and needs e.
            const int m = series[i].m < 0 ? -series[i].m : series[i].m;
            const MoonFactor expected =
                m == 0 ? MoonFactor::one : (m == 1 ? MoonFactor::e : MoonFactor::e_squared);
            // EXPECT carries on after a mismatch, so one run lists all the wrong rows.
            EXPECT_EQ(series[i].factor, expected) << name << " row " << i + 1;
        }
    };
    check("longitude", longitude_series);
    check("latitude", latitude_series);
    check("parallax", parallax_series);
}

}  // namespace
}  // namespace velor
