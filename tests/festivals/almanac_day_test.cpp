#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "almanac/instant.h"
#include "almanac/sunrise.h"
#include "base/angles.h"
#include "festivals/almanac_days.h"

namespace velor {
namespace {

std::string listed(const std::vector<int>& festivals) {
    std::string s;
    for (int f : festivals) s += std::to_string(f) + " ";
    return s;
}

// One day's almanac, from the limbs that may fall on it, is the one the run
// of that single date gives, field for field: over a year of dates at
// Chennai (every Tamil month, the days a star festival chooses from among
// them) and dates in every season from the tropics to both polar regions,
// under both sunrise definitions and other zodiacs.
TEST(AlmanacDay, AsTheRunOfThatDateGivesIt) {
    struct Where {
        double longitude, latitude;
        int zone_minutes;
        int step_days;  // between the dates tried
    };
    const Where places[] = {{80.27, 13.08, 330, 1},  {-0.13, 51.5, 0, 11},   {18.95, 69.65, 60, 7},
                            {166.67, -77.85, 720, 9}, {-70.6, -33.4, -240, 13}, {0.0, 90.0, 0, 17}};
    int k = 0;
    for (const Where& w : places) {
        for (const SunriseDefinition definition :
             {SunriseDefinition::hindu, SunriseDefinition::visible}) {
            AlmanacPlace where;
            where.zone_minutes = w.zone_minutes;
            where.place = Observer{deg_to_rad(w.longitude), deg_to_rad(w.latitude)};
            where.sunrise = definition;
            if (k++ % 3 == 1) where.ayanamsa = velor_ayanamsa();
            const CalendarTime first{0, static_cast<std::int16_t>(2020 + k), 1, 1, 0, 0, 0};
            for (int d = 0; d < 366; d += w.step_days) {
                const CalendarTime date = date_after(first, d);
                const SolarDay solar = solar_day(date, where.zone_minutes, where.place, where.sunrise);
                const AlmanacDay alone = almanac_day(date, where, solar);
                const AlmanacDay run = almanac_days(date, 1, where).front();
                const std::string at = "latitude " + std::to_string(w.latitude) + ", " +
                                       std::to_string(date.year) + "-" + std::to_string(date.month) +
                                       "-" + std::to_string(date.day);
                EXPECT_EQ(listed(alone.festivals), listed(run.festivals)) << at;
                EXPECT_EQ(alone.lunar.amanta, run.lunar.amanta) << at;
                EXPECT_EQ(alone.lunar.purnimanta, run.lunar.purnimanta) << at;
                EXPECT_EQ(alone.lunar.adhika, run.lunar.adhika) << at;
                EXPECT_EQ(alone.thithi, run.thithi) << at;
                EXPECT_EQ(alone.nakshatra, run.nakshatra) << at;
                EXPECT_EQ(alone.span_start, run.span_start) << at;
                EXPECT_EQ(alone.tamil.month, run.tamil.month) << at;
                EXPECT_EQ(alone.tamil.day, run.tamil.day) << at;
            }
        }
    }
}

}  // namespace
}  // namespace velor
