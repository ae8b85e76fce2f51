#include "almanac/sunrise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "base/angles.h"
#include "support/fixture_table.h"

namespace velor {
namespace {

using test_support::civil_date;
using test_support::FixtureRow;
using test_support::number;
using test_support::read_fixture;
using test_support::seconds_of_julian_day;
using test_support::zone_minutes;

const char* status_of(SolarDayKind kind) {
    switch (kind) {
        case SolarDayKind::normal: return "normal";
        case SolarDayKind::no_rise: return "no_rise";
        case SolarDayKind::no_set: return "no_set";
        case SolarDayKind::polar_day: return "polar_day";
        case SolarDayKind::polar_night: return "polar_night";
    }
    return "?";
}

void expect_instant(const FixtureRow& row, const std::string& column,
                    const std::optional<std::int64_t>& got, double tolerance_seconds,
                    const std::string& what) {
    const std::string& expected = row.at(column + "_jd");
    if (expected.empty()) {
        EXPECT_FALSE(got) << what << " " << column << ": the reference has none";
        return;
    }
    ASSERT_TRUE(got) << what << " " << column << ": expected " << row.at(column + "_ut")
                     << ", got none";
    const double apart =
        static_cast<double>(*got - seconds_of_julian_day(std::strtod(expected.c_str(), nullptr)));
    EXPECT_LE(std::fabs(apart), tolerance_seconds)
        << what << " " << column << ": expected " << row.at(column + "_ut") << ", difference "
        << apart << " s";
}

// Every place and date of sunrise_sunset.csv, both definitions. Up to 60
// degrees of latitude each instant lies within a minute of the reference;
// beyond, where the Sun grazes the horizon, the days without a sunrise or a
// sunset must be the same, and the instants lie within a few minutes.
TEST(SolarDay, MatchesTheReferenceEverywhere) {
    const auto rows = read_fixture("sunrise_sunset.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        const Observer place{deg_to_rad(number(row, "longitude")), deg_to_rad(number(row, "latitude"))};
        const bool within_60 = std::fabs(number(row, "latitude")) <= 60.0;
        for (const auto& [prefix, definition] :
             {std::pair{std::string("hindu"), SunriseDefinition::hindu},
              std::pair{std::string("visible"), SunriseDefinition::visible}}) {
            const std::string what = row.at("place") + " " + row.at("date") + " " + prefix;
            const SolarDay day =
                solar_day(civil_date(row.at("date")), zone_minutes(row.at("zone")), place, definition);
            EXPECT_EQ(status_of(day.kind), row.at(prefix + "_status")) << what;
            const double tolerance = within_60 ? 60.0 : 300.0;
            expect_instant(row, prefix + "_sunrise", day.sunrise, tolerance, what);
            expect_instant(row, prefix + "_sunset", day.sunset, tolerance, what);
            expect_instant(row, prefix + "_next_sunrise", day.next_sunrise, tolerance, what);
        }
    }
}

TEST(SolarDay, PolarDaysAreToldInWords) {
    EXPECT_STREQ(solar_day_words(SolarDayKind::polar_night),
                 "the Sun does not rise this day (polar night)");
    EXPECT_STREQ(solar_day_words(SolarDayKind::polar_day),
                 "the Sun does not set this day (polar day)");
    // At the poles themselves the hour angle means nothing; the day is whole.
    const CalendarTime midsummer{0, 2000, 6, 21, 0, 0, 0};
    const SolarDay north = solar_day(midsummer, 0, Observer{0.0, deg_to_rad(90.0)}, SunriseDefinition::hindu);
    const SolarDay south = solar_day(midsummer, 0, Observer{0.0, deg_to_rad(-90.0)}, SunriseDefinition::hindu);
    EXPECT_EQ(north.kind, SolarDayKind::polar_day);
    EXPECT_EQ(south.kind, SolarDayKind::polar_night);
    EXPECT_FALSE(north.sunrise || north.sunset || south.sunrise || south.sunset);
}

}  // namespace
}  // namespace velor
