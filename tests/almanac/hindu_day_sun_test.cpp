#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>

#include "almanac/instant.h"
#include "almanac/sunrise.h"
#include "base/angles.h"

namespace velor {
namespace {

// The day by two whole solar days, as the birth panchang once read it: the
// civil date's, or the day before's when the instant comes before the
// date's sunrise.
HinduDaySun by_solar_days(std::int64_t at, CalendarTime date, int zone, Observer place,
                          SunriseDefinition definition) {
    SolarDay solar = solar_day(date, zone, place, definition);
    if (solar.sunrise && at < *solar.sunrise) {
        date = date_after(date, -1);
        solar = solar_day(date, zone, place, definition);
    }
    return HinduDaySun{date, solar.sunrise, solar.sunset};
}

std::string text(const std::optional<std::int64_t>& s) {
    return s ? std::to_string(*s) : std::string("none");
}

// Instants over the whole range of years, at places from pole to pole
// (polar days and nights, the days round them, the Sun grazing the horizon),
// in zones far from the place's own time, both definitions of sunrise, and
// instants at and next to each sunrise.
TEST(HinduDaySun, GivesTheSolarDaysSunriseAndSunsetToTheSecond) {
    const double latitudes[] = {-89.9, -80.0, -72.0, -67.2, -66.6, -66.0, -61.0, -48.0, -33.9,
                                -15.0, 0.0,   8.5,   23.4,  40.7,  55.0,  60.0,  63.5,  65.7,
                                66.4,  66.9,  68.0,  71.0,  78.2,  85.0,  89.9};
    int compared = 0, before_sunrise = 0, without_sunrise = 0;
    for (int i = 0; i < 3000; ++i) {
        const double latitude = latitudes[static_cast<std::size_t>(i) % std::size(latitudes)];
        const Observer place{deg_to_rad(std::fmod(i * 53.37, 360.0) - 180.0), deg_to_rad(latitude)};
        const int zone = i % 3 == 0 ? static_cast<int>(std::lround(rad_to_deg(place.longitude) * 4.0))
                                    : (i * 37) % 1561 - 720;
        const CalendarTime date = local_date_at(
            seconds_of(date_to_day_time(CalendarTime{
                0, static_cast<std::int16_t>(-5999 + (i * 7919) % 11999),
                static_cast<std::int16_t>(1 + (i * 5) % 12), static_cast<std::int16_t>(1 + (i * 7) % 28),
                12, 0, 0})),
            zone);
        const SunriseDefinition definition =
            i % 2 == 0 ? SunriseDefinition::hindu : SunriseDefinition::visible;
        const std::int64_t midnight = local_midnight(date, zone);
        const std::optional<std::int64_t> sunrise = solar_day(date, zone, place, definition).sunrise;
        std::int64_t instants[] = {midnight, midnight + (i * 7331) % 86400, midnight + 86399, 0, 0, 0};
        int count = 3;
        if (sunrise) {
            instants[count++] = *sunrise - 1;
            instants[count++] = *sunrise;
            instants[count++] = *sunrise + 1;
        }
        for (int j = 0; j < count; ++j) {
            const std::int64_t at = instants[j];
            const HinduDaySun expected = by_solar_days(at, date, zone, place, definition);
            const HinduDaySun got = hindu_day_sun(at, date, zone, place, definition);
            ++compared;
            if (expected.date.day != date.day) ++before_sunrise;
            if (!expected.sunrise) ++without_sunrise;
            EXPECT_TRUE(got.date.year == expected.date.year && got.date.month == expected.date.month &&
                        got.date.day == expected.date.day && got.date.weekday == expected.date.weekday &&
                        got.sunrise == expected.sunrise && got.sunset == expected.sunset)
                << "latitude " << latitude << " longitude " << rad_to_deg(place.longitude) << " zone "
                << zone << " " << date.year << "-" << date.month << "-" << date.day << " at " << at
                << (i % 2 == 0 ? " hindu" : " visible") << ": expected day " << expected.date.day
                << " sunrise " << text(expected.sunrise) << " sunset " << text(expected.sunset)
                << ", got day " << got.date.day << " sunrise " << text(got.sunrise) << " sunset "
                << text(got.sunset);
        }
    }
    // Each way of the day, many times over.
    EXPECT_GT(before_sunrise, compared / 10);
    EXPECT_GT(without_sunrise, compared / 50);
}

}  // namespace
}  // namespace velor
