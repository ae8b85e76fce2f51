#include "almanac/sunrise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "almanac/apparent_sun.h"
#include "almanac/instant.h"
#include "almanac/search.h"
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

// sets_between tells without the sunset's second what first_sunset finds
// with it. Intervals of up to a day from pole to pole, at every longitude, in
// zones from -12 to +14 hours, from the year -6000 to 6000, both
// definitions: from local midnight (as the month start asks) to seconds
// spread over the day, and from or to seconds round the sunsets and the
// transits, where a shortcut must hand over to the search.
std::int64_t transit_by_newton(std::int64_t guess, double target, Observer place) {
    std::int64_t s = guess;
    for (int step = 0; step < 4; ++step) {
        const double h = sun_sight(day_time_of(s), place.longitude).hour_angle;
        s -= std::llround(wrap_half_turn(h - target) / (two_pi / 86400.0));
    }
    return s;
}

TEST(SetsBetween, AnswersAsTheSunsetSearch) {
    constexpr std::int64_t day = 86400;
    const double latitudes[] = {-90.0, -89.5, -80.0, -72.0, -67.2, -66.6, -66.0, -61.0, -48.0, -33.9,
                                -15.0, 0.0,   8.5,   23.4,  40.7,  55.0,  60.0,  63.5,  65.7,  66.4,
                                66.9,  68.0,  71.0,  78.2,  85.0,  89.9,  90.0};
    const std::int64_t offsets[] = {-601, -60, -2, -1, 0, 1, 2, 59, 600};
    int compared = 0, sets = 0;
    for (int i = 0; i < 1300; ++i) {
        const double latitude = latitudes[static_cast<std::size_t>(i) % std::size(latitudes)];
        const Observer place{deg_to_rad(std::fmod(i * 53.37, 360.0) - 180.0), deg_to_rad(latitude)};
        const int zone = (i * 37) % 1561 - 720;
        const CalendarTime date{0, static_cast<std::int16_t>(-5999 + (i * 7919) % 11999),
                                static_cast<std::int16_t>(1 + (i * 5) % 12),
                                static_cast<std::int16_t>(1 + (i * 7) % 28), 0, 0, 0};
        const SunriseDefinition definition =
            i % 2 == 0 ? SunriseDefinition::hindu : SunriseDefinition::visible;
        const std::int64_t midnight = local_midnight(date, zone);

        // The sunsets and the transits of the day before to the day after.
        std::vector<std::int64_t> marks;
        for (std::int64_t from = midnight - day; marks.size() < 8;) {
            const std::optional<std::int64_t> set =
                first_sunset(from, midnight + 2 * day, place, definition);
            if (!set) break;
            marks.push_back(*set);
            from = *set + 1;
        }
        const std::int64_t mean_noon =
            seconds_of(date_to_day_time(CalendarTime{0, date.year, date.month, date.day, 12, 0, 0})) -
            std::llround(place.longitude / two_pi * static_cast<double>(day));
        for (int k = -1; k <= 2; ++k) {
            marks.push_back(transit_by_newton(mean_noon + k * day, 0.0, place));
            marks.push_back(transit_by_newton(mean_noon + k * day - day / 2, pi, place));
        }

        std::vector<std::pair<std::int64_t, std::int64_t>> intervals;
        for (int j = 0; j < 12; ++j)
            intervals.push_back({midnight, midnight + 1 + (j * day + i * 997) / 12 % day});
        intervals.push_back({midnight, midnight + 1});
        intervals.push_back({midnight, midnight + day});
        const std::int64_t last = midnight + (i * 7331) % day;
        for (const std::int64_t mark : marks) {
            for (const std::int64_t offset : offsets) {
                const std::int64_t s = mark + offset;
                if (s >= midnight && s < midnight + day) intervals.push_back({midnight, s + 1});
                if (s < last && s > last - day) intervals.push_back({s + 1, last + 1});
                if (s >= midnight) intervals.push_back({s - (i * 4099) % day, s + 1});
            }
        }
        for (const auto& [from, to] : intervals) {
            const bool expected = first_sunset(from, to, place, definition).has_value();
            const bool got = sets_between(from, to, place, definition);
            ++compared;
            sets += expected ? 1 : 0;
            EXPECT_EQ(got, expected) << "latitude " << latitude << " longitude "
                                     << rad_to_deg(place.longitude) << " zone " << zone << " "
                                     << date.year << "-" << date.month << "-" << date.day << " "
                                     << (i % 2 == 0 ? "hindu" : "visible") << ": from " << from
                                     << " to " << to << " (" << to - from << " s)";
        }
    }
    // Both answers, many times over.
    EXPECT_GT(sets, compared / 10);
    EXPECT_LT(sets, compared - compared / 10);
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
