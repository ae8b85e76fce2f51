// The record one casting computes, read without any page.
#include "horoscope/horoscope.h"

#include <gtest/gtest.h>

#include "base/angles.h"
#include "calendar/gregorian.h"
#include "ephemeris/moon.h"
#include "ephemeris/sun.h"
#include "reckoning/ayanamsa.h"

namespace velor {
namespace {

// 1990 April 20, 10:30:30 UT at 80 deg 16 min E, 13 deg 5 min N.
Horoscope chennai_1990() {
    CalendarTime t;
    t.year = 1990;
    t.month = 4;
    t.day = 20;
    t.hour = 10;
    t.minute = 30;
    t.second = 30;
    // The minutes are joined first and divided by 60.0, since integer division would drop them: 80
    // * 60 + 16 is 4816, which gives 80.2667 degrees.
    return compute_horoscope(date_to_day_time(t),
                             Observer{deg_to_rad((80 * 60 + 16) / 60.0),
                                      deg_to_rad((13 * 60 + 5) / 60.0)});
}

TEST(ComputeHoroscope, KeepsTheValuesItComputed) {
    const Horoscope h = chennai_1990();
    // Recomputed from the record's own instant and compared exactly, so the record must keep the
    // positions unrounded and belong to the same second.
    const BodyPosition moon = moon_position(h.now);
    const BodyPosition sun = sun_position(h.now);
    EXPECT_EQ(h.moon.longitude, moon.longitude);
    EXPECT_EQ(h.moon.mean_anomaly, moon.mean_anomaly);
    EXPECT_EQ(h.sun.longitude, sun.longitude);
    EXPECT_EQ(h.sun.parallax, sun.parallax);
    EXPECT_EQ(h.gregorian.weekday, 5) << "a Friday";
    // Tamil date Velli 5091 Chitthirai 7, year "Promodooda" (checked by hand).
    EXPECT_EQ(h.tamil.year, 5091);
    EXPECT_EQ(h.tamil.month, 1);
    EXPECT_EQ(h.tamil.day, 7);
    EXPECT_EQ(h.tamil.weekday, 5);
    EXPECT_EQ(h.year_name_index, 3);
    // The lunations come in order around the instant, each pair a month apart.
    const auto days = [](DayTime t) { return t.day + t.seconds / 86400.0; };
    const double now = days(h.now);
    // The earlier one of a pair may fall on the instant itself, but the later one must lie
    // strictly after it.
    EXPECT_LE(days(h.n1), now);
    EXPECT_LE(days(h.f1), now);
    EXPECT_GT(days(h.n2), now);
    EXPECT_GT(days(h.f2), now);
    // Real lunations differ from the mean of 29.53 days by several hours, which half a day covers.
    EXPECT_NEAR(days(h.n2) - days(h.n1), 29.53, 0.5);
    EXPECT_NEAR(days(h.f2) - days(h.f1), 29.53, 0.5);
}

TEST(ComputeHoroscope, TheBodyTableOnEachSideOfTheSiderealPass) {
    const Horoscope h = chennai_1990();
    EXPECT_EQ(h.ayanamsa, ayanamsa(h.now));
    EXPECT_EQ(h.tropical[slot_moon].longitude, h.moon.longitude);
    EXPECT_EQ(h.tropical[slot_sun].longitude, h.sun.longitude);
    // Being unreduced, the sum can pass a full turn: Rahu at 4 radians puts Ketu at about 7.14.
    // Equality holds only with this rounded constant, not with pi to full precision.
    EXPECT_EQ(h.tropical[slot_ketu].longitude, h.tropical[slot_rahu].longitude + 3.141592654)
        << "Ketu is Rahu plus the ten-digit pi, unreduced";
    for (std::size_t slot = 0; slot < h.tropical.size(); ++slot) {
        // By default the Moon's slot follows the same rule as the others, with no separate
        // nutation term.
        EXPECT_EQ(h.sidereal[slot].longitude, sidereal_longitude(h.now, h.tropical[slot].longitude))
            << "slot " << slot;
        // The product is also left unreduced, so 1 radian becomes 9.
        EXPECT_EQ(h.navaamsam[slot].longitude, h.sidereal[slot].longitude * 9.0) << "slot " << slot;
    }
}

}  // namespace
}  // namespace velor
