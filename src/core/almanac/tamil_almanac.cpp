#include "almanac/tamil_almanac.h"

#include <algorithm>
#include <cmath>

#include "almanac/apparent_sun.h"
#include "almanac/instant.h"
#include "almanac/search.h"
#include "base/angles.h"
#include "calendar/gregorian.h"
#include "calendar/tamil.h"
#include "reckoning/zodiac_division.h"

namespace velor {
namespace {

constexpr std::int64_t day_seconds = 86400;
constexpr double sign_width = two_pi / 12.0;

int sign_of(double sidereal_longitude) {
    const double x = reduce_longitude(sidereal_longitude);
    const int sign = static_cast<int>(x / sign_width);
    return sign < 12 ? sign : 11;
}

// The search over whole days, for when the quick one below cannot vouch for
// its bracket.
std::int64_t sankranti_by_days(int sign, std::int64_t before, double longitude_before,
                               const AyanamsaChoice& choice) {
    const double edge = sign * sign_width;
    const auto past_edge = [&](std::int64_t s) {
        return wrap_half_turn(sun_sidereal_longitude(choice, day_time_of(s)) - edge) >= 0.0;
    };
    // The Sun's mean motion tells the entry to within a day (its true motion
    // stays within 3.5 per cent of the mean); two days either side bracket
    // it, and day steps back widen the bracket should they not.
    const double past = reduce_longitude(longitude_before - edge);
    const double days_past = past / (two_pi / 365.2422);
    std::int64_t after = before;
    const std::int64_t guess = before - std::llround(days_past * day_seconds);
    if (guess + 2 * day_seconds < before && past_edge(guess + 2 * day_seconds))
        after = guess + 2 * day_seconds;
    std::int64_t earlier = std::min(after - 1, guess - 2 * day_seconds);
    for (int day = 0; day < 400 && past_edge(earlier); ++day) {
        after = earlier;
        earlier -= day_seconds;
    }
    return first_second_reached(earlier, after, past_edge);
}

// The Sun's longitude as a mean motion and the first two terms of the
// equation of centre, in radians a day and radians: a model good to 0.01
// degree, for guesses only (the program's Sun adds small perturbations, the
// aberration and the ayanamsa, which move by under 0.006 degree in a month).
struct SunModel {
    double mean_rate;      // of the mean longitude
    double anomaly_rate;   // of the mean anomaly
    double first, second;  // the equation of centre's sin M and sin 2M terms
};

SunModel sun_model(std::int64_t s) {
    const double big_t = static_cast<double>(s) / day_seconds / 36525.0;
    const double e = 0.01675104 - big_t * 4.18e-05;
    return {two_pi * 100.0021359 / 36525.0, two_pi * 99.99736042 / 36525.0,
            2.0 * e - e * e * e / 4.0, 1.25 * e * e};
}

double mean_anomaly_at(std::int64_t s, const SunModel& m) {
    return 358.47583 * radians_per_degree + m.anomaly_rate * (static_cast<double>(s) / day_seconds);
}

// The model's rate (radians a day) at a mean anomaly.
double model_rate(const SunModel& m, double anomaly) {
    return m.mean_rate + m.anomaly_rate * (m.first * std::cos(anomaly) +
                                           2.0 * m.second * std::cos(2.0 * anomaly));
}

// The days before `before` at which the model's longitude stood `past`
// radians short of its value then: Newton steps from the mean motion's
// answer, which the true one lies within a day of; two leave under a
// second.
double model_days_back(std::int64_t before, double past, const SunModel& m) {
    const double anomaly_before = mean_anomaly_at(before, m);
    const auto centre = [&](double anomaly) {
        return m.first * std::sin(anomaly) + m.second * std::sin(2.0 * anomaly);
    };
    const double centre_before = centre(anomaly_before);
    double days = past / m.mean_rate;
    for (int step = 0; step < 2; ++step) {
        const double anomaly = anomaly_before - m.anomaly_rate * days;
        const double gap = m.mean_rate * days + centre_before - centre(anomaly) - past;
        days -= gap / model_rate(m, anomaly);
    }
    return days;
}

// The same second, found from the model's guess by one Newton step on the
// Sun's distance past the edge at the model's rate and a bracket of a few
// seconds round it that the predicate itself confirms: false at its start,
// true at its end. The predicate changes once in days about the entry, so
// the bisection of the confirmed bracket ends on the second the day-wide one
// does, whatever the guess; the model only makes the bracket narrow (its
// guess lies within minutes of the entry, and the step's error is that times
// the model's error in the rate, under 0.1 per cent).
std::int64_t sankranti_from(int sign, std::int64_t before, double longitude_before,
                            const AyanamsaChoice& choice) {
    const double edge = sign * sign_width;
    RecentSeconds<8> recent;
    const auto longitude = [&](std::int64_t s) {
        if (s == before) return longitude_before;
        return recent(s, [&](std::int64_t t) { return sun_sidereal_longitude(choice, day_time_of(t)); });
    };
    const auto distance = [&](std::int64_t s) { return wrap_half_turn(longitude(s) - edge); };
    const auto past_edge = [&](std::int64_t s) { return distance(s) >= 0.0; };

    const double past = reduce_longitude(longitude_before - edge);
    const double days_past = past / (two_pi / 365.2422);
    const std::int64_t guess = before - std::llround(days_past * day_seconds);
    const SunModel model = sun_model(before);
    const std::int64_t modelled =
        before - std::llround(model_days_back(before, past, model) * day_seconds);
    const double rate = model_rate(model, mean_anomaly_at(modelled, model)) / day_seconds;
    const std::int64_t near = modelled - std::llround(distance(modelled) / rate);

    // From three days before the guesses, which the entry lies well within,
    // to `before`; a bracket not confirmed at both ends falls back.
    const std::int64_t low = std::max(guess, near) - 3 * day_seconds;
    const std::int64_t high = before;
    const SecondBracket b = narrow_bracket(low, high, near, past_edge);
    if (b.before == low || b.after > before || !past_edge(b.after) || past_edge(b.before))
        return sankranti_by_days(sign, before, longitude_before, choice);
    return first_second_reached(b.before, b.after, past_edge);
}

}  // namespace

std::int64_t sankranti_before(int sign, std::int64_t before, const AyanamsaChoice& choice) {
    return sankranti_from(sign, before, sun_sidereal_longitude(choice, day_time_of(before)),
                          choice);
}

namespace {

// Whole days from one civil date to another.
std::int64_t days_between(CalendarTime from, CalendarTime to) {
    // Both at noon, where the DayTime's day begins, whatever time they carry.
    from.hour = to.hour = 12;
    from.minute = to.minute = 0;
    from.second = to.second = 0;
    return date_to_day_time(to).day - date_to_day_time(from).day;
}

}  // namespace

CalendarTime month_start_date(std::int64_t sankranti, const TamilAlmanacPlace& where) {
    const CalendarTime civil = local_date_at(sankranti, where.zone_minutes);
    const std::int64_t midnight = local_midnight(civil, where.zone_minutes);
    // Before the day's first sunset (or in a day without one) exactly when no
    // sunset falls from midnight to the sankranti: the search stops there.
    return sets_between(midnight, sankranti + 1, where.place, where.sunset) ? date_after(civil, 1)
                                                                             : civil;
}

TamilAlmanacDate tamil_almanac_date(CalendarTime date, const TamilAlmanacPlace& where) {
    const std::int64_t day_end = local_midnight(date, where.zone_minutes) + day_seconds;
    const double longitude = sun_sidereal_longitude(where.ayanamsa, day_time_of(day_end - 1));
    int sign = sign_of(longitude);
    std::int64_t sankranti = sankranti_from(sign, day_end - 1, longitude, where.ayanamsa);
    CalendarTime start = month_start_date(sankranti, where);
    if (days_between(start, date) < 0) {
        // The sankranti fell after this day's sunset: the month before runs on.
        sign = (sign + 11) % 12;
        sankranti = sankranti_before(sign, sankranti - day_seconds, where.ayanamsa);
        start = month_start_date(sankranti, where);
    }

    TamilAlmanacDate result;
    result.month = sign + 1;
    result.day = static_cast<int>(days_between(start, date)) + 1;
    result.sankranti = sankranti;
    result.month_start = start;
    // The year is the page's Tamil year in force half a year after this
    // year's Chitthirai 1: the two calendars' years begin within days of
    // each other now and drift apart by a day in some seventy years.
    const double mean_month_days = 365.25636 / 12.0;
    const std::int64_t year_middle =
        sankranti + std::llround((182.0 - (result.month - 1) * mean_month_days) * day_seconds);
    result.year = day_time_to_tamil(day_time_of(year_middle)).year;
    return result;
}

}  // namespace velor
