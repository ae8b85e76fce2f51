/*
 * Checks sidereal_offset, the angle in radians that is added to UT to get sidereal time. Worked
 * values pin single instants, a second test pins the growth within one day, and a sweep compares
 * the years -6000 to 5998 with a separate quadratic. to_hours converts each result first, as the
 * reference values are in hours. The offset is not reduced to 0 to 24 hours, so the sweep drops
 * whole days before comparing.
 */
#include "calendar/sidereal_time.h"

#include <gtest/gtest.h>

#include "support/calendar_dates.h"

#include <cmath>
#include <cstdint>

#include "calendar/gregorian.h"

namespace velor {
namespace {

using test_support::date;

// The divisor is 2 pi to ten digits. Its relative error, about 1.3e-10, moves an offset of 17 h by
// some 2e-9 h, well inside the tolerance of 5e-8 h.
double to_hours(double radians) { return radians / 6.283185308 * 24.0; }

double ut_hours(const CalendarTime& d) { return (d.second / 60.0 + d.minute) / 60.0 + d.hour; }

TEST(SiderealOffset, WorkedValues) {
    struct Case {
        const char* source;
        CalendarTime date;
        double hours;
        double tolerance;
    } cases[] = {
        {"1980 April 22 14:36:51", date(1980, 4, 22, 14, 36, 51), -9.9462533, 5e-8},
        {"1980 April 22 0h", date(1980, 4, 22, 0, 0, 0), -9.9862656, 5e-8},
        {"2000 January 1 12h", date(2000, 1, 1, 12, 0, 0), -17.3026466, 5e-8},
        {"1900 January 1 0h", date(1900, 1, 1, 0, 0, 0), -17.3210795, 5e-8},
    };
    for (const Case& c : cases) {
        const double got = to_hours(sidereal_offset(c.date));
        EXPECT_NEAR(got, c.hours, c.tolerance)
            << c.source << ": expected " << c.hours << " h, got " << got << " h, difference "
            << got - c.hours;
    }
    const double radians = sidereal_offset(date(1980, 4, 22, 14, 36, 51));
    EXPECT_NEAR(radians, -2.60392304, 5e-9);
    // 14:36:51 is 14.6141667 h, and -9.9462533 h added to it gives the sidereal time, about
    // 4.66791 h.
    EXPECT_NEAR(to_hours(radians) + ut_hours(date(1980, 4, 22, 14, 36, 51)), 4.6679133, 5e-8);
    // A whole day below the quoted sidereal time, which is given within 0 to 24 hours.
    EXPECT_NEAR(to_hours(sidereal_offset(date(2000, 1, 1, 12, 0, 0))) + 12.0 + 24.0, 18.6973534, 5e-8);
}

TEST(SiderealOffset, GainsTheSiderealRateWithinADay) {
    const double morning = to_hours(sidereal_offset(date(1980, 4, 22, 0, 0, 0)));
    const double evening = to_hours(sidereal_offset(date(1980, 4, 22, 18, 0, 0)));
    // 18 hours are 0.75 of a day, so the gain is 0.0492824 h; the single hour below gains a 24th
    // of the daily rate.
    EXPECT_NEAR(evening - morning, 0.75 * 0.0657098, 1e-9);
    const double one_hour = to_hours(sidereal_offset(date(1980, 4, 22, 1, 0, 0))) - morning;
    EXPECT_NEAR(one_hour, 0.0027379, 5e-8);
}

// Over the whole range, modulo a day the result must agree with the
// sidereal time written as one quadratic in centuries at 0h on January 1 plus
// the daily gain; this holds also before the era, where the historical year
// number shifts the result by whole days.
TEST(SiderealOffset, SweepAgreesModuloOneDay) {
    int failures = 0;
    // The step of 7 shares no factor with 400, so leap and common years are both sampled.
    for (int year = -6000; year <= 6000 && failures < 10; year += 7) {
        if (year == 0) continue;
        const CalendarTime instants[] = {date(year, 1, 1, 0, 0, 0), date(year, 7, 19, 3, 25, 30),
                                         date(year, 12, 31, 23, 59, 30)};
        for (const CalendarTime& d : instants) {
            const double got = to_hours(sidereal_offset(d));
            const DayTime t = date_to_day_time(d);
            const DayTime t0 = date_to_day_time(date(year, 1, 1, 0, 0, 0));
            const double d0 = t0.day + t0.seconds / 86400.0;
            const double big_t0 = d0 / 36525.0;
            const double elapsed = (t.day + t.seconds / 86400.0) - d0;
            const double reference =
                6.6460656 + 2400.051262 * big_t0 + 2.581e-05 * big_t0 * big_t0 + elapsed * 0.0657098;
            // fmod keeps the sign of its first argument, so the two lines below fold the result
            // into -12 to 12: 23.9999999 becomes -0.0000001.
            double difference = std::fmod(got - reference, 24.0);
            if (difference > 12.0) difference -= 24.0;
            if (difference < -12.0) difference += 24.0;
            // NaN fails every comparison with >, so it needs the test of its own.
            if (!std::isfinite(got) || std::fabs(difference) > 1e-6 || std::fabs(got) > 48.0) {
                ADD_FAILURE() << "year " << year << " month " << d.month << ": got " << got
                              << " h, reference " << reference << " h, difference modulo a day "
                              << difference;
                ++failures;
            }
        }
    }
}

}  // namespace
}  // namespace velor
