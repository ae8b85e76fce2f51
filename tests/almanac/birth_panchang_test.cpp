/*
 * Checks the panchang of a birth against the panchangam of a whole day, over random instants and
 * places. The birth's own sunrise picks the day to ask for, and the day's lists are then read at
 * the birth instant. A last test covers the choice of zodiac.
 */
#include "almanac/birth_panchang.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "almanac/instant.h"
#include "almanac/panchangam.h"
#include "base/angles.h"
#include "calendar/instant_seconds.h"

namespace velor {
namespace {

// The number of the entry of a panchangam list in force at an instant: the
// first that ends after it.
int in_force(const LimbList& list, std::int64_t at) {
    for (int i = 0; i < list.count; ++i) {
        // The comparison is strict: at the very second an entry ends, the next one is in force.
        if (list.entries[static_cast<std::size_t>(i)].ends > at) {
            return list.entries[static_cast<std::size_t>(i)].number;
        }
    }
    return -1;
}

// The birth's panchang is the panchangam of its Hindu day read at the birth
// instant: the same limbs, the same weekday, sunrise and sunset.
TEST(BirthPanchang, EqualsThePanchangamOfItsDayAtTheInstant) {
    // A fixed seed repeats the same draws from run to run, so a failure can be reproduced.
    std::mt19937 draw(3);
    std::uniform_int_distribution<int> day(-20000, 80000), second(0, 86399);
    // The latitudes stay well short of the polar circles, where a day can pass without a sunrise.
    std::uniform_real_distribution<double> longitude(-180.0, 180.0), latitude(-55.0, 55.0);
    const AyanamsaChoice zodiac = lahiri_ayanamsa();
    for (int i = 0; i < 150; ++i) {
        const DayTime t{day(draw), second(draw)};
        const Observer place{deg_to_rad(longitude(draw)), deg_to_rad(latitude(draw))};
        const BirthPanchang p = birth_panchang(t, place, zodiac);
        ASSERT_TRUE(p.sunrise.has_value());
        const std::int64_t at = seconds_of(t);
        ASSERT_LE(*p.sunrise, at);

        // Four minutes of time to a degree: longitude 80.27 gives 321.08, rounded to 321 minutes.
        const int zone = static_cast<int>(std::lround(rad_to_deg(place.longitude) * 4.0));
        PanchangamRequest request;
        // The date comes from the sunrise, not the birth: someone born at three in the morning
        // still belongs to the day that began at the previous sunrise.
        request.date = local_date_at(*p.sunrise, zone);
        request.zone_minutes = zone;
        request.place = place;
        request.ayanamsa = zodiac;
        const Panchangam day_of = panchangam(request);
        ASSERT_TRUE(day_of.solar.sunrise.has_value());
        EXPECT_EQ(*day_of.solar.sunrise, *p.sunrise) << "day " << t.day;
        EXPECT_LT(at, day_of.span_end) << "the birth lies in the day that begins at that sunrise";
        EXPECT_EQ(p.vara, day_of.vara) << "day " << t.day;
        EXPECT_EQ(p.sunset, day_of.solar.sunset);
        EXPECT_EQ(p.thithi, in_force(day_of.thithi, at)) << "day " << t.day << " s " << t.seconds;
        EXPECT_EQ(p.nakshatra, in_force(day_of.nakshatra, at)) << "day " << t.day;
        EXPECT_EQ(p.yoga, in_force(day_of.yoga, at)) << "day " << t.day;
        EXPECT_EQ(p.karana, in_force(day_of.karana, at)) << "day " << t.day;
        // Thithis 1 to 15 are the waxing half, index 1; 16 to 30 are the waning half, index 0.
        EXPECT_EQ(p.paksha_index, p.thithi <= 15 ? 1 : 0);
    }
}

TEST(BirthPanchang, TheProgramsOwnZodiacReadsAsLahiri) {
    EXPECT_EQ(birth_panchang_zodiac(velor_ayanamsa()).model, lahiri_ayanamsa().model);
    const AyanamsaChoice raman = lahiri_ayanamsa();
    EXPECT_EQ(birth_panchang_zodiac(raman).model, raman.model);
}

}  // namespace
}  // namespace velor
