// Delta T: Espenak and Meeus's polynomials against the observed values, and
// the values of their own expressions where they extrapolate.
#include "ephemeris/delta_t.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calendar/gregorian.h"
#include "support/fixture_table.h"

namespace velor {
namespace {

using test_support::day_time_of_julian_day;
using test_support::number;
using test_support::read_fixture;

DayTime new_year(int year) {
    CalendarTime c{};
    c.year = static_cast<std::int16_t>(year);
    return date_to_day_time(c);
}

// Within 10 s of the observed value on every 1 January, 1800 to 2023
// (delta_t.csv: Morrison, Stephenson, Hohenkerk and Zawilski's spline, then
// the IERS).
TEST(DeltaT, FollowsTheObservedValuesFrom1800) {
    const auto rows = read_fixture("delta_t.csv");
    ASSERT_EQ(rows.size(), 224u);
    double worst = 0.0;
    for (const auto& row : rows) {
        const double got = delta_t_seconds(day_time_of_julian_day(number(row, "jd_ut")));
        const double expected = number(row, "delta_t");
        worst = std::fmax(worst, std::fabs(got - expected));
        EXPECT_NEAR(got, expected, 10.0) << row.at("year") << ": expected " << expected
                                         << " s, got " << got << " s, difference "
                                         << got - expected << " s";
    }
    RecordProperty("worst_seconds", std::to_string(worst));
}

// The expressions themselves, worked by hand from the published
// coefficients; the stretches meet without a jump; far from the polynomials
// the parabola -20 + 32 u^2.
TEST(DeltaT, IsThePublishedExpressionOfEachStretch) {
    struct Case {
        int year;
        double expected, tolerance;
        const char* what;
    };
    const Case cases[] = {
        {1900, -2.79, 0.01, "1900-1920: -2.79 at t = 0"},
        {1950, 29.07, 0.01, "1941-1961: 29.07 at t = 0"},
        {2000, 63.86, 0.01, "1986-2005: 63.86 at t = 0"},
        {2020, 71.61, 0.02, "2005-2050: 62.92 + 0.32217 t + 0.005589 t^2, t = 20"},
        {2100, 202.74, 0.05, "2050-2150: -20 + 32 u^2 - 0.5628 (2150 - y)"},
        {2500, 1459.68, 0.1, "after 2150: -20 + 32 u^2"},
        // 3000-01-01 is 2999.98 in Julian years from J2000.0: 0.16 s less.
        {3000, 4435.52, 0.02, "after 2150: -20 + 32 u^2"},
    };
    for (const Case& c : cases) {
        const double got = delta_t_seconds(new_year(c.year));
        EXPECT_NEAR(got, c.expected, c.tolerance)
            << c.what << ": expected " << c.expected << ", got " << got << ", difference "
            << got - c.expected;
    }
    // The decimal year -1000.0 exactly: 3000 Julian years before J2000.0.
    EXPECT_NEAR(delta_t_seconds(DayTime{-1059225, 0}), 25427.68, 0.01) << "before -500";
    for (const int boundary : {1600, 1700, 1800, 1860, 1900, 1920, 1941, 1961, 1986, 2005, 2050, 2150}) {
        const DayTime at = new_year(boundary);
        const DayTime day_before{at.day - 1, at.seconds};
        EXPECT_NEAR(delta_t_seconds(at), delta_t_seconds(day_before), 1.0)
            << "the stretches meet at " << boundary;
    }
}

}  // namespace
}  // namespace velor
