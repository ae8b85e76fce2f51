/*
 * Checks the ascendant, the point of the ecliptic rising on the eastern horizon, and the
 * conversion from ecliptic to equatorial coordinates it is tested with. Besides worked values, a
 * result is checked by geometry: it is converted to right ascension and declination, then its
 * altitude must be zero and its hour angle eastern. That check needs no expected longitude, so it
 * can sweep thousands of years and both hemispheres. Latitudes near the poles are first held to 89
 * degrees 59 minutes.
 */
#include "reckoning/lagnam.h"

#include <gtest/gtest.h>

#include "support/calendar_dates.h"

#include <cmath>
#include <cstdint>

#include "calendar/gregorian.h"
#include "calendar/sidereal_time.h"
#include "base/angles.h"
#include "ephemeris/nutation.h"

namespace velor {
namespace {

constexpr double deg_per_rad = 57.2957795;

using test_support::date;

Observer place(double east_degrees, double north_degrees) {
    return Observer{deg_to_rad(east_degrees), deg_to_rad(north_degrees)};
}

// Local sidereal time as an angle, formed as the ascendant forms it.
double local_sidereal_angle(CalendarTime d, Observer o) {
    // The time of day becomes a fraction of a turn, so 12:00:00 gives half of 6.283185308. East
    // longitude is positive and adds to the angle. The sum is not reduced, which does not matter
    // to the sines and cosines taken of it.
    const double u = ((d.second / 60.0 + d.minute) / 60.0 + d.hour) / 24.0 * 6.283185308;
    return u + sidereal_offset(d) + o.longitude;
}

struct HorizonCheck {
    double sin_altitude;  // of the ecliptic point at the result; 0 on the horizon
    double sin_hour_angle;  // > 0 west of the meridian (setting)
};

HorizonCheck check_on_horizon(CalendarTime d, Observer o, double result) {
    const DayTime t = date_to_day_time(d);
    // The latitude is zero because the result is a point of the ecliptic itself.
    const Equatorial e = ecliptic_to_equatorial(t, result, 0.0);
    // 5399 minutes of arc are 89 degrees 59 minutes. The check must use the latitude that the
    // ascendant used; with the true pole the altitude would not come out as zero.
    const double limit = deg_to_rad(5399 / 60.0);
    const double phi = o.latitude > limit ? limit : (o.latitude < -limit ? -limit : o.latitude);
    const double h = local_sidereal_angle(d, o) - e.right_ascension;
    // The sine of the altitude is sin(dec) sin(lat) + cos(dec) cos(lat) cos(hour angle). It is
    // zero at both the rising and the setting point, so the sine of the hour angle is returned as
    // well to tell them apart.
    return HorizonCheck{std::sin(e.declination) * std::sin(phi) +
                            std::cos(e.declination) * std::cos(phi) * std::cos(h),
                        std::sin(h)};
}

TEST(EclipticToEquatorial, TrueObliquityRotation) {
    const DayTime t = date_to_day_time(date(1990, 4, 20, 10, 30, 30));
    // The rotation uses the true obliquity, that is the mean value plus its nutation.
    const double eps = mean_obliquity(t) + nutation(t).obliquity;
    struct Case {
        const char* source;
        double longitude;
        double latitude;
        double right_ascension;
        double declination;
    } cases[] = {
        {"equinox", 0.0, 0.0, 0.0, 0.0},
        {"solstice: declination is the obliquity", 1.570796327, 0.0, 1.570796327, eps},
        {"north of the equinox", 0.0, 0.5, std::atan2(-std::tan(0.5) * std::sin(eps), 1.0),
         std::asin(std::sin(0.5) * std::cos(eps))},
        {"30 degrees", 0.5235987756, 0.0, std::atan(std::tan(0.5235987756) * std::cos(eps)),
         std::asin(std::sin(eps) * 0.5)},
    };
    for (const Case& c : cases) {
        const Equatorial got = ecliptic_to_equatorial(t, c.longitude, c.latitude);
        EXPECT_NEAR(got.right_ascension, c.right_ascension, 1e-8)
            << c.source << ": right ascension expected " << c.right_ascension << ", got "
            << got.right_ascension;
        EXPECT_NEAR(got.declination, c.declination, 1e-8)
            << c.source << ": declination expected " << c.declination << ", got " << got.declination;
    }
    // The expected values above are built from eps, so its own size is checked separately.
    EXPECT_NEAR(eps * deg_per_rad, 23.44, 0.01);
}

TEST(LagnamLongitude, WorkedValues) {
    struct Case {
        const char* source;
        CalendarTime date;
        Observer observer;
        double degrees;
    } cases[] = {
        {"1990 April 20 10:30:30, 80.27 E 13.08 N", date(1990, 4, 20, 10, 30, 30), place(80.27, 13.08),
         176.184},
        {"1980 April 22 14:36:51, 64 W 40 N", date(1980, 4, 22, 14, 36, 51), place(-64.0, 40.0), 113.382},
        {"2000 January 1 12h, equator", date(2000, 1, 1, 12, 0, 0), place(0.0, 0.0), 11.377},
        {"2000 January 1 12h, 33.9 S", date(2000, 1, 1, 12, 0, 0), place(0.0, -33.9), 8.824},
        // Where the ecliptic meets the eastern horizon; a 21-pass iteration
        // would stop short at 21.580 degrees here.
        {"2000 January 1 12h, 51.5 N", date(2000, 1, 1, 12, 0, 0), place(0.0, 51.5), 24.294},
        {"2000 January 1 12h, 70 N", date(2000, 1, 1, 12, 0, 0), place(0.0, 70.0), 316.388},
        {"2000 January 1 12h, 80 S", date(2000, 1, 1, 12, 0, 0), place(0.0, -80.0), 3.290},
    };
    for (const Case& c : cases) {
        const double got = lagnam_longitude(c.date, c.observer) * deg_per_rad;
        EXPECT_NEAR(got, c.degrees, 0.0005) << c.source << ": expected " << c.degrees << ", got " << got
                                            << ", difference " << got - c.degrees;
    }
    // Shows the sidereal angle behind the first case, so a failure there can be traced to the time
    // or to the ascendant formula.
    double theta = local_sidereal_angle(date(1990, 4, 20, 10, 30, 30), place(80.27, 13.08));
    while (theta < 0) theta += 6.283185308;
    EXPECT_NEAR(theta * deg_per_rad, 86.145, 0.0005);
}

TEST(LagnamLongitude, PolesTakeTheLatitudeJustShortOfThem) {
    const CalendarTime instants[] = {date(2000, 1, 1, 12, 0, 0), date(1990, 4, 20, 10, 30, 30),
                                     date(-3000, 9, 5, 3, 17, 30)};
    const double limit = deg_to_rad(5399 / 60.0);
    for (const CalendarTime& d : instants) {
        for (double sign : {1.0, -1.0}) {
            const double at_limit = lagnam_longitude(d, {0.3, sign * limit});
            EXPECT_TRUE(at_limit >= 0.0 && at_limit < 6.283185308) << at_limit;
            // The middle value is half pi rounded to ten digits, slightly more than a right angle,
            // and the last lies 59 minutes past the pole. Each must give exactly the result at the
            // limit.
            const double beyond[] = {sign * deg_to_rad(90.0), sign * 1.570796327,
                                     sign * deg_to_rad(90.0 + 59 / 60.0)};
            for (double latitude : beyond) {
                EXPECT_EQ(lagnam_longitude(d, {0.3, latitude}), at_limit)
                    << "latitude " << latitude << " on " << d.year;
            }
            const HorizonCheck h = check_on_horizon(d, {0.3, sign * limit}, at_limit);
            EXPECT_NEAR(h.sin_altitude, 0.0, 1e-9);
            EXPECT_LE(h.sin_hour_angle, 0.0);
        }
    }
    // Just inside the limit the result moves only a little.
    const CalendarTime d = date(2000, 1, 1, 12, 0, 0);
    // 89.9 degrees is 89 degrees 54 minutes, five minutes short of the limit, so it must be used
    // as it stands.
    EXPECT_NE(lagnam_longitude(d, {0.3, deg_to_rad(89.9)}), lagnam_longitude(d, {0.3, limit}));
}

// For every latitude and instant the result must be a point of the ecliptic
// on the horizon, in the eastern half of it.
void expect_rising_points(int first_year, int last_year, int year_step, double first_latitude,
                          double last_latitude, double latitude_step) {
    int failures = 0;
    // The count is tested between years, so a failing year still runs to its end and may report
    // more than ten points.
    for (int year = first_year; year <= last_year && failures < 10; year += year_step) {
        if (year == 0) continue;
        for (int hour = 0; hour < 24; hour += 5) {
            // The date is varied without leaving the calendar: the month is at most 1 + 7 + 3 = 11
            // and the day at most 21, which exists in any month. A negative year is no exception,
            // as its low three bits still give 0 to 7.
            const CalendarTime d = date(year, 1 + (year & 7) + (hour & 3), 1 + hour, hour, 7 * hour % 60, 30);
            // The small allowance keeps the last latitude in the sweep if repeated adding rounds
            // slightly above it.
            for (double lat = first_latitude; lat <= last_latitude + 1e-9; lat += latitude_step) {
                // The remainder keeps the sign of the year, so year -6000 gives -240 - 179.5 =
                // -419.5 degrees, the same meridian as -59.5.
                const Observer o = place((year % 360) - 179.5, lat);
                const double got = lagnam_longitude(d, o);
                const HorizonCheck h = check_on_horizon(d, o, got);
                // The conditions are written as negated requirements so that a NaN, for which any
                // ordered comparison is false, counts as a failure.
                if (!(got >= 0.0 && got < 6.283185308) || !(std::fabs(h.sin_altitude) < 1e-9) ||
                    !(h.sin_hour_angle <= 0.0)) {
                    ADD_FAILURE() << "year " << year << " hour " << hour << " latitude " << lat
                                  << ": result " << got << ", sine of altitude " << h.sin_altitude
                                  << ", sine of hour angle " << h.sin_hour_angle;
                    ++failures;
                }
            }
        }
    }
}

TEST(LagnamLongitude, RisesInTheEastBeyondThePolarCircles) {
    // Beyond the polar circles the ecliptic can cross the horizon in the reverse sense, so picking
    // the wrong one of its two crossings shows up here first.
    expect_rising_points(1900, 2100, 1, 70.0, 89.0, 1.0);
    expect_rising_points(1900, 2100, 1, -89.0, -70.0, 1.0);
}

TEST(LagnamLongitude, SweepOverTheWholeRange) {
    // The odd step of 97 years varies the low bits of the year, and with them the month. The end
    // latitudes of 90 degrees exercise the limit near the poles.
    expect_rising_points(-6000, 6000, 97, -90.0, 90.0, 5.0);
}

}  // namespace
}  // namespace velor
