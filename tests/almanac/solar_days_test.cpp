#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "almanac/instant.h"
#include "almanac/sunrise.h"
#include "base/angles.h"

namespace velor {
namespace {

std::string shown(const std::optional<std::int64_t>& s) {
    return s ? std::to_string(*s) : std::string("none");
}

// A run of consecutive dates gives each date's own solar_day to the second,
// on every latitude band from pole to pole (polar days and nights, the
// grazing days between them, the tropics), in zones far from the place's
// mean time, under both definitions.
TEST(SolarDays, EachDateAsSolarDayGivesIt) {
    const double latitudes[] = {-90.0, -78.3, -69.7, -66.9, -60.2, -35.0, -0.4, 13.08,
                                51.5,  64.8,  66.56, 67.9,  71.2,  80.1,  89.99, 90.0};
    const double longitudes[] = {-179.9, -73.0, 0.0, 80.27, 151.2};
    const int zones[] = {-720, -300, 0, 330, 840};
    int place = 0;
    for (const double latitude : latitudes) {
        for (const SunriseDefinition definition :
             {SunriseDefinition::hindu, SunriseDefinition::visible}) {
            const auto k = static_cast<std::size_t>(place++);
            const Observer where{deg_to_rad(longitudes[k % 5]), deg_to_rad(latitude)};
            const int zone = zones[(k / 5 + k) % 5];
            // Runs over the equinoxes and a solstice, where the polar days
            // begin and end.
            for (const CalendarTime first :
                 {CalendarTime{0, 2027, 3, 1, 0, 0, 0}, CalendarTime{0, 1950, 6, 10, 0, 0, 0},
                  CalendarTime{0, 2140, 9, 5, 0, 0, 0}}) {
                const int count = 40;
                const std::vector<SolarDay> run = solar_days(first, count, zone, where, definition);
                ASSERT_EQ(run.size(), static_cast<std::size_t>(count));
                for (int j = 0; j < count; ++j) {
                    const CalendarTime date = date_after(first, j);
                    const SolarDay alone = solar_day(date, zone, where, definition);
                    const SolarDay& in_run = run[static_cast<std::size_t>(j)];
                    const std::string at = "latitude " + std::to_string(latitude) + ", " +
                                           std::to_string(date.year) + "-" +
                                           std::to_string(date.month) + "-" +
                                           std::to_string(date.day);
                    EXPECT_EQ(in_run.kind, alone.kind) << at;
                    EXPECT_EQ(shown(in_run.sunrise), shown(alone.sunrise)) << at;
                    EXPECT_EQ(shown(in_run.sunset), shown(alone.sunset)) << at;
                    EXPECT_EQ(shown(in_run.next_sunrise), shown(alone.next_sunrise)) << at;
                    EXPECT_EQ(shown(in_run.sunset_in_day), shown(alone.sunset_in_day)) << at;
                }
            }
        }
    }
}

TEST(SolarDays, NoDatesGiveNone) {
    EXPECT_TRUE(solar_days(CalendarTime{0, 2027, 3, 1, 0, 0, 0}, 0, 0, Observer{}, SunriseDefinition::hindu)
                    .empty());
}

}  // namespace
}  // namespace velor
