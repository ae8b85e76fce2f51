/*
 * Checks the Sun's record, in radians, at three instants and more closely at the epoch. Longitudes
 * are converted to degrees and the distance is recovered from the parallax before they are
 * compared. Epoch figures that were cut off, not rounded, go through a digit-prefix check instead
 * of a symmetric tolerance. The last tests fix the unit of the longitude and the sign convention
 * of the mean anomaly.
 */
#include "ephemeris/sun.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/angles.h"

namespace velor {
namespace {

constexpr double deg_per_rad = 57.2957795;

// The distance travels only inside the parallax field.
double distance_au(const BodyPosition& sun) { return 4.26345e-05 / sun.parallax; }

// Longitude and distance have separate tolerances because they are quoted to different precision:
// 1.0155006 has seven decimals and gets 5e-8, while 0.98326568 has eight and gets 5e-9.
struct SunCase {
    const char* source;
    DayTime t;
    double longitude_deg;
    double longitude_tolerance_deg;
    double distance;
    double distance_tolerance;
};

TEST(SunPosition, WorkedLongitudesAndDistances) {
    const SunCase cases[] = {
        {"epoch 1900 January 0.5", {0, 0}, 279.64178, 5e-6, 0.98326568, 5e-9},
        {"1988 July 27 00:00 UT", {32349, 43200}, 124.18736, 5e-6, 1.0155006, 5e-8},
        {"2000 January 1 12:00 UT", {36525, 0}, 280.37727, 5e-6, 0.98331823, 5e-9},
    };
    for (const SunCase& c : cases) {
        const BodyPosition sun = sun_position(c.t);
        const double lon = sun.longitude * deg_per_rad;
        EXPECT_NEAR(lon, c.longitude_deg, c.longitude_tolerance_deg)
            << c.source << " longitude: expected " << c.longitude_deg << ", got " << lon
            << ", difference " << lon - c.longitude_deg;
        const double r = distance_au(sun);
        EXPECT_NEAR(r, c.distance, c.distance_tolerance)
            << c.source << " distance: expected " << c.distance << ", got " << r
            << ", difference " << r - c.distance;
        // The latitude is the same constant at these instants, so it is compared exactly.
        EXPECT_EQ(sun.latitude, 2.9089e-06) << c.source;
    }
}

// The epoch values are quoted cut off after their last digit ("4.88066979..."),
// so the result must begin with those digits.
void expect_begins_with(const char* field, double quoted, double last_digit, double got) {
    // Working on magnitudes makes the cut-off run towards zero for either sign: -0.02660178
    // accepts -0.0266017849, which a lower bound on the signed value would refuse. The upper end
    // is excluded, as it would already change the last quoted digit.
    const double magnitude = std::fabs(got);
    const double low = std::fabs(quoted);
    EXPECT_TRUE(std::signbit(got) == std::signbit(quoted) && magnitude >= low &&
                magnitude < low + last_digit)
        << field << ": expected " << quoted << "..., got " << got << ", difference "
        << got - quoted;
}

TEST(SunPosition, EpochRecord) {
    const BodyPosition sun = sun_position({0, 0});
    expect_begins_with("longitude, radians", 4.88066979, 1e-8, sun.longitude);
    expect_begins_with("longitude, degrees", 279.64178, 1e-5, sun.longitude * deg_per_rad);
    // The mean anomaly is the one handed to solve_kepler: 358.47583 degrees
    // brought into (-180, 180].
    EXPECT_EQ(sun.mean_anomaly, (358.47583 - 360.0) * 0.01745329252);
    expect_begins_with("mean anomaly", -0.02660178, 1e-8, sun.mean_anomaly);
    expect_begins_with("distance", 0.98326568, 1e-8, distance_au(sun));
    expect_begins_with("parallax", 4.3360101e-05, 1e-12, sun.parallax);
}

TEST(SunPosition, JulyLongitudeInRadians) {
    // The same instant as in the worked table: 2.1674783 radians is 124.18736 degrees.
    EXPECT_NEAR(sun_position({32349, 43200}).longitude, 2.1674783, 5e-8);
}

TEST(SunPosition, MeanAnomalyIsNegativeInTheSecondHalfOfTheOrbit) {
    // Late July the Sun is about 200 degrees past perihelion.
    const BodyPosition sun = sun_position({32349, 43200});
    // 200 degrees past perihelion is held as -160, about -2.79 radians, so it must lie between -pi
    // and 0.
    EXPECT_LT(sun.mean_anomaly, 0.0);
    EXPECT_GT(sun.mean_anomaly, -pi);
}

}  // namespace
}  // namespace velor
