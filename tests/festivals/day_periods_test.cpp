#include "festivals/day_periods.h"

#include <gtest/gtest.h>

#include <random>

#include "almanac/panchangam.h"
#include "base/angles.h"

namespace velor {
namespace {

// The orders behind the tables (the calendar rules' checks, built here from
// the planets rather than read from the tables): 0 Sun, 1 Moon, 2 Mars,
// 3 Mercury, 4 Jupiter, 5 Venus, 6 Saturn, 7 Rahu.
int part_of_ruler(int vara, int ruler, const std::array<int, 8>& order) {
    int start = 0;
    while (order[static_cast<std::size_t>(start)] != vara) ++start;
    for (int k = 0; k < 8; ++k)
        if (order[static_cast<std::size_t>((start + k) % 8)] == ruler) return k + 1;
    return 0;
}

TEST(DayPeriods, EqualTheirRuleOnRandomDaysAndPlaces) {
    std::mt19937 rng(25);
    std::uniform_int_distribution<int> year(1900, 2100), month(1, 12), day(1, 28);
    std::uniform_real_distribution<double> longitude(-180.0, 180.0), latitude(-60.0, 60.0);
    // Rahu's order: Sun, Mars, Jupiter, Mercury, Venus, Saturn, Moon, Rahu.
    const std::array<int, 8> rahu_order = {0, 2, 4, 3, 5, 6, 1, 7};
    for (int n = 0; n < 200; ++n) {
        PanchangamRequest r;
        r.date.year = static_cast<std::int16_t>(year(rng));
        r.date.month = static_cast<std::int16_t>(month(rng));
        r.date.day = static_cast<std::int16_t>(day(rng));
        const double lon = longitude(rng);
        r.zone_minutes = static_cast<int>(std::lround(lon / 15.0)) * 60;
        r.place = Observer{deg_to_rad(lon), deg_to_rad(latitude(rng))};
        r.sunrise = n % 2 ? SunriseDefinition::visible : SunriseDefinition::hindu;
        const Panchangam p = panchangam(r);
        const std::optional<DayPeriods> periods = day_periods(p.solar, p.vara);
        ASSERT_TRUE(periods.has_value());
        const double sr = static_cast<double>(*p.solar.sunrise);
        const double ss = static_cast<double>(*p.solar.sunset);
        const double nsr = static_cast<double>(*p.solar.next_sunrise);
        const double eighth = (ss - sr) / 8.0, fifteenth = (ss - sr) / 15.0;
        const auto near = [&](std::int64_t got, double want, const char* what) {
            EXPECT_LE(std::fabs(static_cast<double>(got) - want), 1.0)
                << what << " on " << r.date.year << "-" << r.date.month << "-" << r.date.day
                << ": expected " << want << ", got " << got;
        };
        // The weekday's lord is its own planet (Sunday the Sun ... Saturday Saturn);
        // the run of a 7-planet order is taken without Rahu for Kuligai and Yama.
        const int rahu = part_of_ruler(p.vara, 7, rahu_order);
        const int kuligai = (6 - p.vara + 7) % 7 + 1;
        const int yama = (4 - p.vara + 7) % 7 + 1;
        near(periods->rahu_kalam.start, sr + (rahu - 1) * eighth, "Rahu kalam start");
        near(periods->rahu_kalam.end, sr + rahu * eighth, "Rahu kalam end");
        near(periods->kuligai.start, sr + (kuligai - 1) * eighth, "Kuligai start");
        near(periods->yamagandam.start, sr + (yama - 1) * eighth, "Yamagandam start");
        near(periods->abhijit.start, sr + 7 * fifteenth, "Abhijit start");
        near(periods->abhijit.end, sr + 8 * fifteenth, "Abhijit end");
        for (int k = 0; k < 8; ++k) {
            near(periods->gowri_day[static_cast<std::size_t>(k)].span.start, sr + k * eighth, "Gowri day");
            near(periods->gowri_night[static_cast<std::size_t>(k)].span.end,
                 ss + (k + 1) * (nsr - ss) / 8.0, "Gowri night");
        }
        // By day Visham is the Rahu kalam's part.
        EXPECT_EQ(periods->gowri_day[static_cast<std::size_t>(rahu - 1)].name, GowriName::visham);
    }
}

// The Gowri tables as the rules build them: the planets' qualities in
// weekday order from the day's lord (by night from the lord four days on),
// Visham at the Rahu part by day and at slots 4, 5, 3, 8, 2, 7, 6 by night.
TEST(DayPeriods, GowriTablesFollowThePlanetRuns) {
    const std::array<GowriName, 7> quality = {GowriName::udhyogam, GowriName::amirdham,
                                              GowriName::rogam,    GowriName::labam,
                                              GowriName::dhanam,   GowriName::sugam,
                                              GowriName::soram};
    const std::array<int, 7> night_visham = {4, 5, 3, 8, 2, 7, 6};
    const std::array<int, 7> rahu_part = {8, 2, 7, 5, 6, 4, 3};
    SolarDay solar;
    solar.sunrise = 0;
    solar.sunset = 43200;
    solar.next_sunrise = 86400;
    for (int vara = 0; vara < 7; ++vara) {
        const DayPeriods p = *day_periods(solar, vara);
        for (int night = 0; night < 2; ++night) {
            const auto& slots = night ? p.gowri_night : p.gowri_day;
            const int visham = night ? night_visham[static_cast<std::size_t>(vara)]
                                     : rahu_part[static_cast<std::size_t>(vara)];
            int planet = night ? (vara + 4) % 7 : vara;
            for (int k = 1; k <= 8; ++k) {
                const GowriName got = slots[static_cast<std::size_t>(k - 1)].name;
                if (k == visham) {
                    EXPECT_EQ(got, GowriName::visham) << "vara " << vara << " night " << night;
                    continue;
                }
                EXPECT_EQ(got, quality[static_cast<std::size_t>(planet)])
                    << "vara " << vara << " night " << night << " slot " << k;
                planet = (planet + 1) % 7;
            }
        }
        // On a 06:00-18:00 day (here 0 to 12 hours) the table's clock times.
        EXPECT_EQ(p.durmuhurtam_count, vara == 0 || vara == 3 ? 1 : 2);
    }
    // Tuesday's night durmuhurtam, the 7th night muhurta: 22:48-23:36 on a
    // 06:00-18:00-06:00 day, here 16:48 to 17:36 after sunrise.
    const DayPeriods tuesday = *day_periods(solar, 2);
    EXPECT_EQ(tuesday.durmuhurtam[1].start, (16 * 60 + 48) * 60);
    EXPECT_EQ(tuesday.durmuhurtam[1].end, (17 * 60 + 36) * 60);
}

TEST(DayPeriods, NoneWithoutSunriseOrSunset) {
    SolarDay polar;
    polar.kind = SolarDayKind::polar_day;
    EXPECT_FALSE(day_periods(polar, 1).has_value());
}

}  // namespace
}  // namespace velor
