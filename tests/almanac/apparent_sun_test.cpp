/*
 * Checks the sidereal Sun and Moon longitudes against a table of reference values, row by row.
 * Each row's Julian day becomes a DayTime, both longitudes are computed for it and turned from
 * radians to degrees, and the differences are judged in arc minutes.
 */
#include "almanac/apparent_sun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/angles.h"
#include "reckoning/ayanamsa_choice.h"
#include "support/fixture_table.h"

namespace velor {
namespace {

using test_support::degrees_apart;
using test_support::number;
using test_support::read_fixture;
using test_support::day_time_of_julian_day;

// The program's Sun (aberrated) and Moon made sidereal under Lahiri, against
// the reference's apparent sidereal longitudes (sidereal_sun_moon.csv), over
// 1900 to 2100: within 1.5 arc minutes.
TEST(SiderealSunAndMoon, LahiriWithinOneAndAHalfArcMinutes) {
    const auto rows = read_fixture("sidereal_sun_moon.csv");
    // An empty table would pass the loop with nothing compared.
    ASSERT_FALSE(rows.empty());
    const AyanamsaChoice lahiri = lahiri_ayanamsa();
    double worst_sun = 0.0, worst_moon = 0.0;
    for (const auto& row : rows) {
        const DayTime t = day_time_of_julian_day(number(row, "jd_ut"));
        const double sun = sun_sidereal_longitude(lahiri, t) * degrees_per_radian;
        const double moon = moon_sidereal_longitude(lahiri, t) * degrees_per_radian;
        // Degrees times 60: 0.02 degrees apart is 1.2 arc minutes and passes, 0.03 is 1.8 and
        // fails.
        const double sun_apart = degrees_apart(sun, number(row, "sun_sidereal_lahiri")) * 60.0;
        const double moon_apart = degrees_apart(moon, number(row, "moon_sidereal_lahiri")) * 60.0;
        // fmax passes over a NaN, so the worst value would not show one; the expectation below
        // still fails on it.
        worst_sun = std::fmax(worst_sun, std::fabs(sun_apart));
        worst_moon = std::fmax(worst_moon, std::fabs(moon_apart));
        EXPECT_LE(std::fabs(sun_apart), 1.5) << "Sun at " << row.at("iso_ut") << ": expected "
                                             << row.at("sun_sidereal_lahiri") << ", got " << sun
                                             << ", difference " << sun_apart << " arc minutes";
        EXPECT_LE(std::fabs(moon_apart), 1.5) << "Moon at " << row.at("iso_ut") << ": expected "
                                              << row.at("moon_sidereal_lahiri") << ", got " << moon
                                              << ", difference " << moon_apart << " arc minutes";
    }
    // The largest differences go into the test report even when every row passes, which shows how
    // much of the tolerance is used.
    RecordProperty("worst_sun_arcmin", std::to_string(worst_sun));
    RecordProperty("worst_moon_arcmin", std::to_string(worst_moon));
}

}  // namespace
}  // namespace velor
