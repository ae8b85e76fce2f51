// A coarse sweep over 6000 BC to AD 6000: every instant must give finite
// values in their stated ranges, and the lunation searches must end on the
// lunation at or just before the instant.
#include <gtest/gtest.h>

#include <cmath>

#include "base/angles.h"
#include "ephemeris/moon.h"
#include "ephemeris/nutation.h"
#include "ephemeris/sun.h"
#include "reckoning/thithi.h"

namespace velor {
namespace {

// Both limits fit the 32-bit day that the loop casts to.
constexpr int first_day = -2885050;  // 6000 BC
constexpr int last_day = 1497860;    // AD 6000
// Not a multiple of the lunar month of about 29.53 days: each step lands roughly 7.5 days further
// into the lunation, so the sweep meets many different phases.
constexpr int step_days = 37;

// Range checks alone would miss some bad values: the Moon's latitude has none below, and an
// infinite parallax would pass the test for being above zero.
bool finite(const BodyPosition& p) {
    return std::isfinite(p.longitude) && std::isfinite(p.latitude) &&
           std::isfinite(p.mean_anomaly) && std::isfinite(p.parallax);
}

// Checks one search result and returns the number of failures found.
int check_lunation(const char* kind, DayTime now, DayTime found) {
    const double d = day_time_days(now);
    const double at = day_time_days(found);
    // The found instant is cut to a whole second, which can only move it earlier, so at <= d must
    // hold even just after a lunation. A gap of 30 days or more would mean a later lunation was
    // passed over.
    const bool ok = found.seconds >= 0 && found.seconds <= 86399 && at <= d && d - at < 30.0;
    EXPECT_TRUE(ok) << kind << " for {" << now.day << ", " << now.seconds << "} is {"
                    << found.day << ", " << found.seconds << "}, " << d - at << " days before";
    return ok ? 0 : 1;
}

TEST(LunarSweep, SixThousandBCToAD6000) {
    int failures = 0;
    long instants = 0;
    // One pass can add up to five failures, so the count may end as high as 24 before the limit
    // stops the messages.
    for (long day = first_day, i = 0; day <= last_day && failures < 20; day += step_days, ++i) {
        // Vary the seconds so the whole day is visited.
        const DayTime now = {static_cast<std::int32_t>(day),
                             static_cast<std::int32_t>((i * 7919) % 86400)};
        ++instants;
        const BodyPosition sun = sun_position(now);
        const BodyPosition moon = moon_position(now);
        const double node = moon_mean_node(now);
        // The range check is made with nutation taken off again, so the longitude as returned may
        // lie slightly outside one turn. The -1e-12 allows for rounding in this subtraction.
        const double before_nutation = moon.longitude - nutation(now).longitude;

        const bool positions_ok = finite(sun) && finite(moon) && std::isfinite(node) &&
                                  sun.longitude >= 0.0 && sun.longitude < two_pi &&
                                  sun.latitude == 2.9089e-06 && sun.mean_anomaly > -pi &&
                                  sun.mean_anomaly <= pi && sun.parallax > 0.0 &&
                                  before_nutation > -1e-12 && before_nutation < two_pi &&
                                  moon.mean_anomaly > -pi && moon.mean_anomaly <= pi &&
                                  moon.parallax > 0.0 && node > -pi && node <= pi;
        EXPECT_TRUE(positions_ok) << "{" << now.day << ", " << now.seconds
                                  << "}: sun " << sun.longitude << " " << sun.mean_anomaly
                                  << " " << sun.parallax << ", moon " << moon.longitude << " "
                                  << moon.latitude << " " << moon.mean_anomaly << " "
                                  << moon.parallax << ", node " << node;
        failures += positions_ok ? 0 : 1;

        const double phase = moon_phase_angle(sun, moon);
        const DayTime n1 = last_new_moon(now);
        const DayTime f1 = last_full_moon(now);
        failures += check_lunation("new moon", now, n1);
        failures += check_lunation("full moon", now, f1);
        // Second 0 of the day 35 days on is more than 34 days after the lunation: past the next
        // one, but well short of the one after. From {36500, 37983} the search starts at {36535,
        // 0} and finds {36530, 22474}, 29.82 days on.
        const DayTime n2 = last_new_moon({n1.day + 35, 0});
        const DayTime f2 = last_full_moon({f1.day + 35, 0});
        const double month_n = day_time_days(n2) - day_time_days(n1);
        const double month_f = day_time_days(f2) - day_time_days(f1);
        const bool next_ok = month_n > 29.0 && month_n < 30.0 && month_f > 29.0 && month_f < 30.0;
        EXPECT_TRUE(next_ok) << "{" << now.day << ", " << now.seconds << "}: next lunations "
                             << month_n << " and " << month_f << " days on";
        failures += next_ok ? 0 : 1;

        const double v = thithi_value(phase, n1, n2, f1, f2);
        // Each half runs from 0 to 15, negative when waning. The margin covers instants next to a
        // lunation, where the phase angle can pass slightly beyond its value at the end of the
        // half.
        const bool thithi_ok = std::isfinite(phase) && std::isfinite(v) && std::fabs(v) <= 15.01;
        EXPECT_TRUE(thithi_ok) << "{" << now.day << ", " << now.seconds << "}: phase " << phase
                               << ", thithi " << v;
        failures += thithi_ok ? 0 : 1;
    }
    EXPECT_EQ(failures, 0);
    // A full run makes 118458 passes (4382910 / 37, rounded down, plus one).
    EXPECT_GT(instants, 100000) << "the sweep stopped early";
}

}  // namespace
}  // namespace velor
