#include "almanac/tamil_almanac.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>

#include "almanac/instant.h"
#include "base/angles.h"
#include "calendar/tamil.h"
#include "support/fixture_table.h"

namespace velor {
namespace {

using test_support::civil_date;
using test_support::number;
using test_support::read_fixture;
using test_support::seconds_of_julian_day;

const TamilAlmanacPlace chennai{330, Observer{deg_to_rad(80.2707), deg_to_rad(13.0827)},
                                lahiri_ayanamsa(), SunriseDefinition::hindu};

// Every solar month of 1950 to 2050 at Chennai (tamil_months.csv): where the
// reference sankranti lies more than 20 minutes from sunset, the month's
// first day is the reference's, and the day before it still belongs to the
// month before. Within 20 minutes the program's Sun, a few minutes off the
// reference's, may put the sankranti on the other side of sunset; there the
// month starts on one of the two days.
TEST(TamilAlmanac, MonthStartsAtChennaiEqualTheReference) {
    const auto rows = read_fixture("tamil_months.csv");
    ASSERT_FALSE(rows.empty());
    int compared = 0;
    for (const auto& row : rows) {
        const int month = std::stoi(row.at("sign")) + 1;
        const CalendarTime start = civil_date(row.at("month_start_date"));
        const std::string what = row.at("month_name") + " from " + row.at("month_start_date");
        const TamilAlmanacDate first = tamil_almanac_date(start, chennai);
        const TamilAlmanacDate eve = tamil_almanac_date(date_after(start, -1), chennai);
        if (row.at("near_sunset") == "1") {
            const TamilAlmanacDate next = tamil_almanac_date(date_after(start, 1), chennai);
            EXPECT_TRUE((first.month == month && first.day == 1) ||
                        (next.month == month && next.day == 1) ||
                        (eve.month == month && eve.day == 1))
                << what;
            continue;
        }
        ++compared;
        EXPECT_EQ(first.month, month) << what;
        EXPECT_EQ(first.day, 1) << what << ": month " << first.month << " day " << first.day;
        EXPECT_NE(eve.month, month) << what << ": the day before";
        const double apart = static_cast<double>(
            first.sankranti - seconds_of_julian_day(number(row, "sankranti_jd")));
        EXPECT_LE(std::fabs(apart), 20.0 * 60.0) << what << ": sankranti " << row.at("sankranti_ut")
                                                 << ", difference " << apart << " s";
    }
    EXPECT_GT(compared, 0);
}

// The month start as the sunset search tells it: the sankranti's civil day
// when no sunset falls from its midnight to the sankranti's second, else
// the next. Sankrantis over the range of years at places from pole to pole,
// in zones from -12 to +14 hours, both definitions.
TEST(TamilAlmanac, MonthStartFollowsTheSunsetSearch) {
    const double latitudes[] = {-89.0, -70.0, -66.5, -50.0, -23.0, 0.0, 13.1, 35.0,
                                51.5,  60.2,  64.0,  66.0,  67.5, 70.0, 78.0, 90.0};
    for (int i = 0; i < 500; ++i) {
        const int sign = (i * 7) % 12;
        const std::int64_t sankranti =
            sankranti_before(sign, -245000000000LL + i * 744000000037LL / 1000, lahiri_ayanamsa());
        for (int k = 0; k < 8; ++k) {
            const int j = i * 8 + k;
            const TamilAlmanacPlace where{
                (j * 37) % 1561 - 720,
                Observer{deg_to_rad(std::fmod(j * 47.3, 360.0) - 180.0),
                         deg_to_rad(latitudes[static_cast<std::size_t>(j) % std::size(latitudes)])},
                lahiri_ayanamsa(), j % 2 == 0 ? SunriseDefinition::hindu : SunriseDefinition::visible};
            const CalendarTime civil = local_date_at(sankranti, where.zone_minutes);
            const bool set = first_sunset(local_midnight(civil, where.zone_minutes), sankranti + 1,
                                          where.place, where.sunset)
                                 .has_value();
            const CalendarTime expected = set ? date_after(civil, 1) : civil;
            const CalendarTime got = month_start_date(sankranti, where);
            EXPECT_TRUE(got.year == expected.year && got.month == expected.month &&
                        got.day == expected.day)
                << "sankranti " << sankranti << " zone " << where.zone_minutes << " latitude "
                << rad_to_deg(where.place.latitude) << ": expected " << expected.year << "-"
                << expected.month << "-" << expected.day << ", got " << got.year << "-"
                << got.month << "-" << got.day;
        }
    }
}

TEST(TamilAlmanac, YearAndYearNameChangeOnChitthiraiOne) {
    // 2024: the almanacs' Chitthirai 1 is April 14 (the arithmetic calendar
    // of the page starts its year 5125 on April 12).
    struct Case {
        CalendarTime date;
        int year, month, day;
    } cases[] = {
        {{0, 2024, 4, 13, 0, 0, 0}, 5124, 12, 31},
        {{0, 2024, 4, 14, 0, 0, 0}, 5125, 1, 1},
        {{0, 2025, 1, 14, 0, 0, 0}, 5125, 10, 1},  // Thai 1, Pongal
        {{0, 1990, 4, 20, 0, 0, 0}, 5091, 1, 7},   // the page says 5091 Chitthirai 7 too
        {{0, 2026, 12, 20, 12, 0, 0}, 5127, 9, 5},  // a time of day on the date changes nothing
    };
    for (const Case& c : cases) {
        const TamilAlmanacDate got = tamil_almanac_date(c.date, chennai);
        EXPECT_EQ(got.year, c.year) << c.date.year << "-" << c.date.month << "-" << c.date.day;
        EXPECT_EQ(got.month, c.month) << c.date.year << "-" << c.date.month << "-" << c.date.day;
        EXPECT_EQ(got.day, c.day) << c.date.year << "-" << c.date.month << "-" << c.date.day;
    }
    EXPECT_STREQ(year_names[static_cast<std::size_t>(year_name_index(5125))], "Krodhi");
}

TEST(TamilAlmanac, FarErasKeepTheYearNumbering) {
    // Two thousand years back the sidereal year starts a month earlier in the
    // Gregorian calendar; the year is still the page's year in force then.
    for (const CalendarTime date : {CalendarTime{0, 100, 8, 1, 0, 0, 0}, CalendarTime{0, -3000, 8, 1, 0, 0, 0},
                                    CalendarTime{0, 5000, 8, 1, 0, 0, 0}}) {
        const TamilAlmanacDate got = tamil_almanac_date(date, chennai);
        CalendarTime noon = date;
        noon.hour = 12;
        EXPECT_EQ(got.year, day_time_to_tamil(date_to_day_time(noon)).year) << date.year;
        EXPECT_GE(got.day, 1);
        EXPECT_LE(got.day, 32);
    }
}

}  // namespace
}  // namespace velor
