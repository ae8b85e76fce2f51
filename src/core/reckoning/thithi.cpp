#include "reckoning/thithi.h"

#include <cmath>
#include <cstdint>

#include "base/angles.h"
#include "ephemeris/moon.h"
#include "ephemeris/sun.h"

namespace velor {
namespace {

// Truncation toward zero of x, or of x - 1 when x is negative: the floor for
// every x that is not a negative whole number.
std::int32_t truncate_down(double x) {
    return x < 0 ? static_cast<std::int32_t>(x - 1) : static_cast<std::int32_t>(x);
}

struct Found {
    double k;        // its number
    double at;       // its instant, days
    double next_at;  // the instant of lunation k + 1, days
};

// Latest lunation of the kind whose numbers are whole plus offset (0 new,
// 0.5 full) not later than t, and the one after it.
//
// lunation_time increases with k over the admitted years (a test checks the
// spacing of every lunation), so exactly one k has
// lunation_time(k) <= d < lunation_time(k + 1), and the walk below stops only
// there, wherever it starts: the start decides how many lunations are
// evaluated, not which one is found. It starts at the mean lunation at or
// before d; the true one is at most a few days from the mean, so the walk
// mostly ends on the start or its neighbour after two evaluations, one of
// them the lunation after the answer. Every number is whole or a half, so
// k + 1 and k - 1 are exact and lunation k + 1 is the very call a search
// from k + 1's side would make.
Found latest_lunation(DayTime t, double offset) {
    const double d = t.day + t.seconds / 86400.0;
    double k = truncate_down((d - 0.75933) / 29.53058868 - offset);
    k = k + offset;
    double at = lunation_time(k);
    double next_at;
    if (at > d) {
        do {
            next_at = at;
            k = k - 1;
            at = lunation_time(k);
        } while (at > d);
    } else {
        next_at = lunation_time(k + 1);
        while (next_at <= d) {
            k = k + 1;
            at = next_at;
            next_at = lunation_time(k + 1);
        }
    }
    return {k, at, next_at};
}

DayTime last_lunation(DayTime t, double offset) {
    return lunation_day_time(latest_lunation(t, offset).at);
}

// Lunations are more than 29.2 and less than 34 days apart, so the latest
// one not later than the day 35 days after lunation k's day is k + 1; a test
// checks this for every lunation of the admitted years.
LunationPair lunations_around(DayTime t, double offset) {
    const Found latest = latest_lunation(t, offset);
    return {lunation_day_time(latest.at), lunation_day_time(latest.next_at)};
}

// The phase angle reads no parallax of the Moon.
double phase_angle_at(DayTime t) {
    return moon_phase_angle(sun_position(t), moon_position_without_parallax(t));
}

}  // namespace

double moon_phase_angle(BodyPosition sun, BodyPosition moon) {
    const double c = std::cos(moon.longitude - sun.longitude) * std::cos(moon.latitude);
    const double e = std::acos(c);
    const double q = ((0.1468 * std::sin(e)) * (1.0 - 0.0549 * std::sin(moon.mean_anomaly))) /
                     (1.0 - 0.0167 * std::sin(sun.mean_anomaly));
    return (pi - e) - deg_to_rad(q);
}

double lunation_time(double k) {
    const double big_t = k / 1236.85;
    const double t2 = big_t * big_t;
    const double a = (132.87 - 0.009173 * big_t) * big_t + 166.56;
    const double base = ((0.00058868 * k + (0.0001178 - 0.000000155 * big_t) * t2) +
                         0.00033 * std::sin(deg_to_rad(a))) +
                        0.75933;

    const double m = deg_to_rad((360.0 * unit_fraction(k / 12.36886) + 359.2242) -
                                (0.00000347 * big_t + 0.0000333) * t2);
    const double mp = deg_to_rad((360.0 * unit_fraction(k / 0.9330851) + 306.0253) +
                                 (0.00001236 * big_t + 0.0107306) * t2);
    const double f = deg_to_rad((360.0 * unit_fraction(k / 0.9214926) + 21.2964) -
                                (0.00000239 * big_t + 0.0016528) * t2);

    double w = (0.1734 - 0.000393 * big_t) * std::sin(m);
    w = w + 0.0021 * std::sin(2 * m);
    w = w - 0.4068 * std::sin(mp);
    w = w + 0.0161 * std::sin(2 * mp);
    w = w - 0.0004 * std::sin(3 * mp);
    w = w + 0.0104 * std::sin(2 * f);
    w = w - 0.0051 * std::sin(m + mp);
    w = w - 0.0074 * std::sin(m - mp);
    w = w + 0.0004 * std::sin(2 * f + m);
    w = w + 0.001 * std::sin(2 * f - mp);
    w = w + 0.0005 * std::sin(m + 2 * mp);

    return (29.53 * k + base) + w;
}

DayTime lunation_day_time(double t) {
    DayTime result;
    result.day = truncate_down(t);
    result.seconds = static_cast<std::int32_t>((t - result.day) * 86400.0);
    // A negative whole t would otherwise come out as the previous day with
    // 86400 seconds, outside the range of a DayTime.
    if (result.seconds >= 86400) {
        result.day = result.day + 1;
        result.seconds = result.seconds - 86400;
    }
    return result;
}

DayTime last_new_moon(DayTime t) { return last_lunation(t, 0.0); }

DayTime last_full_moon(DayTime t) { return last_lunation(t, 0.5); }

LunationPair new_moons_around(DayTime t) { return lunations_around(t, 0.0); }

LunationPair full_moons_around(DayTime t) { return lunations_around(t, 0.5); }

double thithi_value(double phase, DayTime n1, DayTime n2, DayTime f1, DayTime f2) {
    const bool waxing = n1.day > f1.day || (n1.day == f1.day && n1.seconds > f1.seconds);
    double v;
    if (waxing) {
        const double a = phase_angle_at(n1);
        const double b = phase_angle_at(f2);
        const double rate = (a - b) / 15.0;
        v = (a - phase) / rate;
    } else {
        const double a = phase_angle_at(f1);
        const double b = phase_angle_at(n2);
        const double rate = (b - a) / 15.0;
        v = -((phase - a) / rate);
    }
    // The last hundredth of a thithi before full moon counts as the waning half.
    if (v > 14.99) v = -0.001;
    return v;
}

}  // namespace velor
