#include "ephemeris/moon_node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "base/angles.h"
#include "calendar/instant_seconds.h"
#include "ephemeris/moon.h"
#include "support/fixture_table.h"

namespace velor {
namespace {

// Reference: true_node.csv, the osculating node from ERFA's moon98 position
// and velocity at 1000 instants from 1800 to 2100
// (tools/generate-true-node-fixture). Measured: 1.02 arc minutes RMS, 3.29
// at most; the bounds leave room for the reference's own error (PyEphem's
// Moon gives a node 0.4 RMS, 1.4 at most from it).
TEST(MoonTrueNode, AgreesWithTheReferenceEphemerisFrom1800To2100) {
    const auto rows = test_support::read_fixture("true_node.csv");
    ASSERT_EQ(rows.size(), 1000u);
    double squares = 0.0;
    double worst = 0.0;
    std::string worst_at;
    for (const auto& row : rows) {
        const DayTime t{std::stoi(row.at("day")), std::stoi(row.at("seconds"))};
        const double expected = test_support::number(row, "node_degrees");
        const double got = moon_true_node(t) * degrees_per_radian;
        const double minutes = test_support::degrees_apart(got, expected) * 60.0;
        squares += minutes * minutes;
        if (std::fabs(minutes) > std::fabs(worst)) {
            worst = minutes;
            worst_at = "day " + row.at("day") + " s " + row.at("seconds") + ": expected " +
                       row.at("node_degrees") + ", got " + std::to_string(got);
        }
    }
    const double rms = std::sqrt(squares / static_cast<double>(rows.size()));
    EXPECT_LE(rms, 1.5) << "RMS arc minutes";
    EXPECT_LE(std::fabs(worst), 4.0) << "worst " << worst << " arc minutes at " << worst_at;
}

// The osculating plane holds the Moon, so where the Moon crosses the
// ecliptic going north its longitude is the true node; the mean node misses
// it by up to 1.7 degrees.
TEST(MoonTrueNode, IsWhereTheMoonCrossesTheEcliptic) {
    std::mt19937 draw(22);
    std::uniform_int_distribution<std::int64_t> start(-36523LL * 86400, 73049LL * 86400);
    double mean_worst = 0.0;
    for (int i = 0; i < 40; ++i) {
        // Step a day at a time to the next northward crossing, then halve.
        std::int64_t low = start(draw);
        while (!(moon_position(day_time_of(low)).latitude < 0.0 &&
                 moon_position(day_time_of(low + 86400)).latitude >= 0.0))
            low += 86400;
        std::int64_t high = low + 86400;
        while (high - low > 1) {
            const std::int64_t mid = low + (high - low) / 2;
            (moon_position(day_time_of(mid)).latitude < 0.0 ? low : high) = mid;
        }
        const DayTime crossing = day_time_of(high);
        const double moon = moon_position(crossing).longitude * degrees_per_radian;
        const double node = moon_true_node(crossing) * degrees_per_radian;
        EXPECT_NEAR(test_support::degrees_apart(node, moon), 0.0, 0.002)
            << "crossing at day " << crossing.day << " s " << crossing.seconds << ": Moon " << moon
            << ", true node " << node;
        mean_worst = std::max(mean_worst, std::fabs(test_support::degrees_apart(
                                              moon_mean_node(crossing) * degrees_per_radian, moon)));
    }
    EXPECT_GT(mean_worst, 0.5);
}

}  // namespace
}  // namespace velor
