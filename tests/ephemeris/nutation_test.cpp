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

TEST(MeanObliquity, WorkedValues) {
    EXPECT_DOUBLE_EQ(mean_obliquity({0, 0}), 23.45229444 * 0.01745329252);
    EXPECT_NEAR(mean_obliquity({0, 0}), 0.40931975512, 1e-11);
    EXPECT_NEAR(mean_obliquity({36525, 0}), 0.40909262, 5e-9);
}

}  // namespace
}  // namespace velor
