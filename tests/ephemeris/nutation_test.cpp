/*
 * Checks the nutation pair and the mean obliquity at two strengths. Quoted figures are compared in
 * arc seconds within half a unit of their last decimal, then radian results are compared for exact
 * equality. The exact cases also call the two single-series functions, so the pair and the
 * separate sums cannot drift apart. Instants are a day number and the seconds since that day's
 * noon, counted from 1900 January 0.5.
 */
#include "ephemeris/nutation.h"

#include <gtest/gtest.h>

namespace velor {
namespace {

constexpr double arcsec_per_rad = 57.2957795 * 3600.0;

struct NutationCase {
    const char* source;
    DayTime t;
    double longitude_arcsec;
    double obliquity_arcsec;
    double tolerance_arcsec;
};

TEST(Nutation, WorkedValues) {
    // Midnight falls half way through a day that begins at noon, so 1988 July 27 00:00 is day
    // 32349 with 43200 seconds, while 2000 January 1 12:00 is day 36525 with none.
    const NutationCase cases[] = {
        {"epoch 1900 January 0.5", {0, 0}, 17.3777, -2.2703, 0.00005},
        {"2000 January 1 12:00 UT", {36525, 0}, -13.960, -5.764, 0.0005},
        {"1988 July 27 00:00 UT", {32349, 43200}, 5.162, 8.559, 0.0005},
    };
    for (const NutationCase& c : cases) {
        const Nutation n = nutation(c.t);
        const double lon = n.longitude * arcsec_per_rad;
        const double obl = n.obliquity * arcsec_per_rad;
        EXPECT_NEAR(lon, c.longitude_arcsec, c.tolerance_arcsec)
            << c.source << " longitude: expected " << c.longitude_arcsec << ", got " << lon
            << ", difference " << lon - c.longitude_arcsec;
        EXPECT_NEAR(obl, c.obliquity_arcsec, c.tolerance_arcsec)
            << c.source << " obliquity: expected " << c.obliquity_arcsec << ", got " << obl
            << ", difference " << obl - c.obliquity_arcsec;
    }
}

// To the last bit: the values of the build that summed the series row by row
// from the table (commit d338528); each series alone gives its field of the
// pair.
TEST(Nutation, TheBitsOfTheRowByRowSums) {
    // The hexadecimal literals fix the doubles without decimal rounding. At the epoch
    // 0x1.615e...p-14 is about 8.4249e-5 radian, or 17.3777 arc seconds, the first worked value
    // above. Adding the terms in another order can change the last bit and fail here.
    struct ExactCase {
        DayTime t;
        double longitude;
        double obliquity;
    } cases[] = {
        {{-2885050, 3600}, -0x1.bda50fc598943p-15, 0x1.cb1111ac251cfp-16},
        {{-1200000, 43210}, -0x1.469e2eb398a11p-14, 0x1.600db1725306ep-20},
        {{0, 0}, 0x1.615e02871d9b4p-14, -0x1.7151343df6976p-17},
        {{36544, 60240}, -0x1.0af2fc450e176p-14, -0x1.bb0da5ca93625p-16},
        {{1497860, 86399}, -0x1.a40c52f9919ddp-15, -0x1.48b58ef9e29c3p-15},
    };
    for (const ExactCase& c : cases) {
        const Nutation got = nutation(c.t);
        EXPECT_EQ(got.longitude, c.longitude)
            << "day " << c.t.day << ": expected " << c.longitude << ", got " << got.longitude
            << ", difference " << got.longitude - c.longitude;
        EXPECT_EQ(got.obliquity, c.obliquity)
            << "day " << c.t.day << ": expected " << c.obliquity << ", got " << got.obliquity
            << ", difference " << got.obliquity - c.obliquity;
        EXPECT_EQ(nutation_in_longitude(c.t), c.longitude) << "day " << c.t.day;
        EXPECT_EQ(nutation_in_obliquity(c.t), c.obliquity) << "day " << c.t.day;
    }
}

TEST(MeanObliquity, WorkedValues) {
    EXPECT_DOUBLE_EQ(mean_obliquity({0, 0}), 23.45229444 * 0.01745329252);
    EXPECT_NEAR(mean_obliquity({0, 0}), 0.40931975512, 1e-11);
    // One century lowers the obliquity by about 0.000227 radian, some 47 arc seconds.
    EXPECT_NEAR(mean_obliquity({36525, 0}), 0.40909262, 5e-9);
}

}  // namespace
}  // namespace velor
